#pragma once
// The rating popup, offered once per install: five stars, and the fifth sends the player to the
// app's store page. Lower ratings only close it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
}

class RateView : public CoreUI::RateViewBase {
  public:
    static constexpr int kStarCount = 5;
    static constexpr int kStoreStar = 4;  // the fifth star, counted from 0

    // No main button: the stars are the player's own rating, never a key's.
    static constexpr const char* kDefaultPackageId = "com.velmora.dressup";

    // Set on the template.
    std::vector<engine::Ref<engine::Node>> _stars;  // highlights, first star first
    std::vector<engine::Ref<ui::Button>> starBtns;  // star i calls OnClickStars(i)
    engine::Ref<engine::Node> _androidLayout, _iosLayout;
    std::string packageId = kDefaultPackageId;  // the app's identifier on its store

    bool _isAndroid = false;

    void Awake() override;

    void Show() override;
    void SetInfoRateView();
    void OnClickClose();
    void UpdateStars(int curStarIndex);
    void OnClickStars(int star);
    void DirectStore();

    // Whether a platform (as SDL names it) shows the Android layout: Android itself and the desktops
    // the game is developed on.
    static bool IsAndroidLayoutPlatform(std::string_view platform);
    // The store page of `package` as that platform opens it; none when `package` is not a valid
    // application identifier (dotted names of letters, digits and underscores).
    static std::optional<std::string> StoreUrl(std::string_view platform, std::string_view package);

  private:
    bool wired_ = false;
};

namespace CoreUI {

// The template: the popup under `parent` (the popups' container), inactive.
::RateView* BuildRateView(engine::Node* parent);

}  // namespace CoreUI
