#pragma once
// The animated "LOADING" caption: cycles one, two, three dots and none while active.
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Text;
}

namespace CoreUI {

class LoadingText : public engine::Component {
  public:
    static constexpr std::array<std::string_view, 4> kFrames{"LOADING", "LOADING.", "LOADING..",
                                                             "LOADING..."};
    static constexpr double kStepSeconds = 0.2;

    engine::Ref<ui::Text> loadingTxt;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine WaitingCorou();
};

}  // namespace CoreUI
