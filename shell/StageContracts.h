#pragma once
// What the stage asks of the dress-up screen: its zoom flag and its current wish. The dress-up
// screen derives from this beside GameScreenBase; the hub finds it on gameScr.
namespace CoreUI {

class StageZoomScreen {
  public:
    virtual ~StageZoomScreen() = default;
    // Whether the doll is shown zoomed on the head; the screen sets the opposite of its wish on open.
    bool isScaleUp = false;
    // True for the head tabs.
    virtual bool IsScaleUpCharacter() const = 0;
};

}  // namespace CoreUI
