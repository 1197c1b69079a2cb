#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

// A bone's current local pose and the world transform computed from it (skeleton space).
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    engine::Affine2 world;  // valid after Skeleton::UpdateWorldTransform

    void SetToSetupPose();
    engine::Vec2 WorldPosition() const { return {world.tx, world.ty}; }
    float WorldRotation() const;  // degrees of the bone's x axis
    engine::Vec2 LocalToWorld(engine::Vec2 p) const { return world.Apply(p); }
};

// A slot's current colour and attachment (null: draws nothing).
struct Slot {
    const SlotData* data = nullptr;
    engine::Color color = engine::Color::White();
    Attachment* attachment = nullptr;
};

// One posable instance of SkeletonData. Skeleton space is in pixels with y up; the skeleton's own
// position, scale and flip place its root bones in it.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    std::span<Bone> Bones() { return bones_; }
    std::span<const Bone> Bones() const { return bones_; }
    std::span<Slot> Slots() { return slots_; }  // in draw order
    std::span<const Slot> Slots() const { return slots_; }

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

    // Bones' world transforms, parents first. Call after posing and before drawing.
    void UpdateWorldTransform();

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colour and setup attachment of every slot, the attachment looked up through the current
    // skin and then the data's default skin; a slot neither fills shows nothing.
    void SetSlotsToSetupPose();

    // The skin is not copied: it must outlive its use here (a composed skin may keep changing).
    // Slots showing an attachment switch to the same-named one of the new skin, or to nothing.
    void SetSkin(const Skin* skin);
    bool SetSkin(std::string_view name);  // false (and nothing changes) for an unknown name
    const Skin* GetSkin() const { return skin_; }

    // Through the current skin, then the default skin.
    Attachment* GetAttachment(int slotIndex, NameId name) const;
    Attachment* GetAttachment(int slotIndex, std::string_view name) const;
    // An empty attachment name clears the slot; false when the slot or attachment is unknown.
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    // False for an unknown slot.
    bool SetSlotColor(std::string_view slot, engine::Color color);
    engine::Color SlotColor(std::string_view slot) const;  // white for an unknown slot

    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }

    engine::Vec2 Position() const { return position_; }
    void SetPosition(engine::Vec2 position) { position_ = position; }
    engine::Vec2 Scale() const { return scale_; }
    void SetScale(engine::Vec2 scale) { scale_ = scale; }
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlip(bool flipX, bool flipY) {
        flipX_ = flipX;
        flipY_ = flipY;
    }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    engine::Color color_ = engine::Color::White();
    engine::Vec2 position_{};
    engine::Vec2 scale_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace skeleton
