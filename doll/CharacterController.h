#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "doll/CatalogRecords.h"
#include "doll/CharacterEffect.h"
#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "skeleton/Skin.h"

namespace engine {
class Camera;
class RenderTarget;
}  // namespace engine
namespace skeleton {
class SkeletonRenderer;
class TrackEntry;
struct Attachment;
}  // namespace skeleton
namespace ui {
class Canvas;
class Image;
}  // namespace ui

namespace SimpleDoll {

// The doll: what it wears (the outfit, one entry per category position), the rules that keep an
// outfit sensible, the composed skin, its colours, animations, effects and snapshots.
class CharacterController : public engine::Component {
  public:
    // Category numbers: outfit position k holds what is worn in category k.
    static constexpr int POSE = 1, HAIR = 2, HAIR_COLOR = 3, EYE_BROW = 4, EYES = 5, MOUTH = 6, DRESS = 7,
                         TSHIRT = 8, JACKET = 9, SKIRT = 10, PANT = 11, SOCK = 12, SHOE = 13, HEAD_ACC = 14,
                         GLASSES = 15, BAG = 16, BACK = 17, SKIN = 18, HAIR_UP = 19, HAIR_DOWN = 20;
    // Part skins are worn from HAIR to BACK; SKIN, HAIR_UP and HAIR_DOWN hold colour references.
    static constexpr int FIRST_PART = HAIR, LAST_PART = BACK;
    // Outfit length: the doll needs a position for every number up to HAIR_DOWN. A default outfit
    // has one per catalog category plus the hair-colour references past SKIN, the last category;
    // a random one is CONFIG::AMOUNT_BODY_TYPE long, the extra entries "default".
    static constexpr int OUTFIT_POSITIONS = HAIR_DOWN;
    static constexpr int HAIR_COLOR_REFERENCES = HAIR_DOWN - SKIN;
    // A square snapshot (the archive's picture) is this many pixels a side.
    static constexpr int ARCHIVE_SNAPSHOT_SIZE = 400;

    // Settings
    std::vector<std::string> combinedSkins;  // the outfit
    std::array<std::string, 6> listPoseException{"Ai01",   "Anya01",   "Hermione01",
                                                 "Miku01", "Sakura01", "Kaori01"};
    bool isGetDataMain = false;
    CharacterEffect* _characterEffect = nullptr;
    std::vector<std::string> tracks;  // animation names: 0 idle, k pose held, k + 3 pose looped/returning
    engine::Camera* _cameraScreenShootAva = nullptr;
    engine::Camera* _cameraScreenShootFull = nullptr;
    ui::Canvas* _bgCanvas = nullptr;
    ui::Image* _bgImg = nullptr;

    void Start() override;

    // Outfit
    void ChangeItem(const Tool::ItemData& item);
    void RemoveItem(const Tool::ItemData& item);
    std::vector<Tool::ItemPtr> GetItemUse(std::string_view categoryName) const;
    void RandomAllItem();
    void ResetItem();
    void ReloadItem();
    void QuickSetItem(const std::string& itemData);
    void SaveDataMain();
    std::string GetDataAllItem() const;
    static std::string GetDataDefault();
    // Whether a stored outfit string can be worn: at least 20 comma-separated entries, each "default"
    // or a skin name ("NN_Category/item").
    static bool IsOutfitString(std::string_view text);

    // Colours
    void ChangeColorSkinBase(engine::Color color);
    void ChangeColorSkinSD(engine::Color color);
    void ChangeColorHairUp(engine::Color color);
    void ChangeColorHairDown(engine::Color color);
    void ChangeColorSkinBase(const std::string* colorString);
    void ChangeColorSkinSD(const std::string* colorString);
    void ChangeColorHairUp(const std::string* colorString);
    void ChangeColorHairDown(const std::string* colorString);
    void ChangeColorItem(std::string_view slotName, engine::Color color);
    void ChangeColorItemQuick(std::string_view slotName, engine::Color color) {
        ChangeColorItem(slotName, color);
    }
    static void ChangeAttachmentColor(skeleton::Attachment* attachment, engine::Color color);
    engine::Routine ChangeColorItemProgress(std::string slotName, engine::Color color);

    // Animation and effects
    void ChangeAnimation(int index, bool backToIdle, bool isLoop);
    void OnAnimationComplete(skeleton::TrackEntry& trackEntry);
    void PlayEffect(EFFECT_CHARACTER effectType);
    bool IsBackIdle() const { return _isBackIdle; }

    // Snapshots: exactly one callback runs, at the end of the frame after the request.
    using PictureCallback = std::function<void(engine::Picture)>;
    void ScreenShoot(PictureCallback successCallBack, std::function<void()> failCallBack);
    void ScreenShootFullBody(PictureCallback successCallBack, std::function<void()> failCallBack);
    engine::Camera* CameraClone() const { return _cameraClone; }

    skeleton::SkeletonRenderer* Renderer() const { return renderer_; }
    const skeleton::Skin& CombinedSkin() const { return _combinedSkin; }

    static const std::array<const char*, 19> kSkinBaseSlots;
    static const std::array<const char*, 7> kSkinShadingSlots;
    static const std::array<const char*, 6> kHairUpSlots;
    static const std::array<const char*, 9> kHairDownSlots;

  private:
    void ChangeItemProcess(const Tool::ItemData& item);
    void AddItem(const std::string& itemName);
    void ProcessRemoveItem(const Tool::ItemData& item);
    void RandomAllItemProcess();
    void ResetItemProcess();
    void SaveDataToMain();
    void OnChangeSkin();
    // Outfit position k (1-based); throws OutfitFault past the end.
    size_t IndexOf(int position) const;
    std::string& At(int position);
    const std::string& At(int position) const;
    void SetOutfitString(const std::string& text);
    // The stored home outfit, or the default one when none is stored or it does not parse.
    std::string StoredOrDefaultOutfit();
    template <size_t N>
    void Tint(const std::array<const char*, N>& slots, engine::Color color);

    void SetBgToShoot();
    engine::Routine ScreenShootProcessVer3(std::shared_ptr<engine::RenderTarget> rTex, engine::Camera* camera,
                                           PictureCallback successCallBack, std::function<void()> endCallBack,
                                           std::function<void()> fallCallBack);

    skeleton::SkeletonRenderer* renderer_ = nullptr;
    skeleton::Skin _combinedSkin{"Character"};
    bool _isBackIdle = false;
    engine::Camera* _cameraClone = nullptr;
};

}  // namespace SimpleDoll
