#pragma once
// The connectivity watch: after every frame's updates it reads the device's reachability and keeps
// the no-internet popup active exactly while the device is offline (so a popup closed while offline
// comes back the next frame). Also carries a developer frame-rate label.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/InstanceSlot.h"

namespace engine {
class Node;
}
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class SystemCheck : public engine::Component {
  public:
    // The live watch, if any (one per run; forgotten by the global reset).
    static SystemCheck* Instance() { return InstanceSlot<SystemCheck>::Held(); }

    std::string platformDevice;  // as SDL names it, from the last IsMobileDevice
    float _frequency = 1;        // seconds between frame-rate samples
    std::string _fps;
    bool _showFPS = false;
    engine::Ref<engine::Node> _internetDailog;  // the no-internet popup; none: only the flags follow
    engine::Ref<ui::Text> fpsLabel;             // where the frame rate shows while _showFPS is on

    bool IsConnectInternet() const { return _isConnectInternet; }
    bool IsShowInternetDailog() const { return _isShowInternetDailog; }
    bool IsMobileDevice();
    void GoToWifiSetting();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Samples the frame rate every _frequency real seconds into _fps; started while _showFPS is on.
    engine::Routine FPS();

  private:
    bool _isConnectInternet = true;
    bool _isShowInternetDailog = false;
    engine::RoutineHandle fpsRoutine_{};
    bool sampling_ = false;
};

namespace CoreUI {

// The watch on a node of its own and the no-internet popup with the frame-rate label under
// `parent` (a full-screen rectangle of the topmost canvas). A child of `parent` named "Touch" (the
// touch feedback) is kept above them.
::SystemCheck* BuildSystemCheck(ui::RectTransform& parent);

}  // namespace CoreUI
