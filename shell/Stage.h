#pragma once
// The stage behind the screens: the background picture, the light, backdrop and spot light behind
// the doll, the home snow, and where each screen puts the player's doll.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {
class Node;
}
namespace ui {
class Image;
}
namespace SimpleDoll {
class CharacterController;
class UISkeletonController;
}  // namespace SimpleDoll

namespace CoreUI {

class GameScreenBase;
class PictureCache;
class SingleVFXController;

class Stage {
  public:
    // Every doll move and scale of the stage takes this long.
    static constexpr float kPlayerDuration = 0.5f;
    // A doll right of this is off stage; hiding parks it at kParkedX.
    static constexpr float kOffStageX = 15;
    static constexpr float kParkedX = kOffStageX + 1;

    explicit Stage(PictureCache& pictures) : pictures_(pictures) {}

    // Set on the scene.
    engine::Ref<ui::Image> gameBG;
    engine::Sprite homeBgSp;
    engine::Sprite pkCompletedSp;
    engine::Ref<SimpleDoll::CharacterController> player;
    engine::Ref<SimpleDoll::UISkeletonController> characterLight;
    engine::Ref<engine::Node> characterDark;
    engine::Ref<engine::Node> characterSpotLight;
    engine::Ref<SingleVFXController> snowVfx;

    void SetBG(const engine::Sprite& _sp);
    // The home and result backgrounds, uploaded on first use: they are not in the first frame (the
    // loading screen covers the stage), so the hub warms them up in the loading's later frames.
    const engine::Sprite& HomePicture();
    const engine::Sprite& ResultPicture();
    // Uploads the next of the doll's atlas pages: true while some are still to come. The pages are
    // not in the first frame; the loading screen shows the doll once they are up, one a frame.
    bool UploadDollPage();
    void SetHomeBG();
    void SetPKCompletedBG();
    // 0 or less: home's background with the backdrop; otherwise background `id`, cached.
    void SetChoosedBG(int id);
    engine::Sprite GetBG() const;
    void ShowCharacterDark();
    void HideCharacterDark();
    void ShowCharacterSpotLight();
    void HideCharacterSpotLight();
    void ShowSnow();
    void HideSnow();

    void ShowPlayer(bool isHome);
    void HidePlayer();
    void SetPlayerPosInFirstLoading();
    void SetPlayerPosInHome();
    void SetPlayerPosInBGSelection();
    // Zooms on the head when the dress-up screen asks for it (a screen that can zoom).
    void SetPlayerPosInGameUp(GameScreenBase* gameScreen);
    void SetPlayerPosInGameDown();
    // mulPosInBattle: how far apart the two dolls stand on this canvas shape.
    void SetPlayerPosInScoring(float mulPosInBattle);
    void SetPlayerPosInComplete();

  private:
    struct Placement {
        const char* layer;
        bool isHome;
        float scale;
        engine::Vec3 position;
    };
    static const Placement kFirstLoading, kHome, kBGSelection, kGameUpHead, kGameUpOther, kGameDown,
        kComplete;
    // Layer, show, then a fresh tween from wherever the doll is.
    void Place(const Placement& p);

    PictureCache& pictures_;
};

}  // namespace CoreUI
