/*
 * Keeps the changing pose of one skeleton on top of data it shares with others. The constructor
 * ties each bone and slot to its entry in the shared data, takes the setup pose and computes the
 * world transforms once. After that, posing writes local bone values and slot contents, and
 * UpdateWorldTransform must run before the world transforms reflect new bone values or a new
 * position, scale or flip. Attachments are resolved by name through one lookup that tries the
 * current skin first, then the default skin.
 */
#include "skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

float Bone::WorldRotation() const {
    // The angle is wrapped to -180..180, so a world rotation of 270 degrees reads as -90.
    return std::atan2(world.b, world.a) * engine::kRadToDeg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->Bones().size());
    // These pointers lead into vectors owned by the shared data, which data_ keeps alive as long
    // as the skeleton.
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->Bones()[i];
    slots_.resize(data_->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->Slots()[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBoneIndex(name);
    return i >= 0 ? &bones_[i] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlotIndex(name);
    return i >= 0 ? &slots_[i] : nullptr;
}

void Skeleton::UpdateWorldTransform() {
    const engine::Affine2 root =
        engine::Affine2::TRS(position_, 0, {flipX_ ? -scale_.x : scale_.x, flipY_ ? -scale_.y : scale_.y});
    for (Bone& bone : bones_) {
        const engine::Affine2 local =
            engine::Affine2::TRS({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        const int parent = bone.data->parent;
        // The parent comes earlier in the list, so its world transform is already up to date here;
        // only bones without a parent take the skeleton's own placement directly.
        bone.world = (parent >= 0 ? bones_[parent].world : root) * local;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.attachment = GetAttachment(static_cast<int>(i), slot.data->attachment);
    }
}

void Skeleton::SetSkin(const Skin* skin) {
    skin_ = skin;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // The name is read from the attachment being shown, so a slot left empty by one skin stays
        // empty under the next until something sets it again.
        if (slot.attachment)
            slot.attachment = GetAttachment(static_cast<int>(i), slot.attachment->nameId);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin)
        return false;
    SetSkin(skin);
    return true;
}

Attachment* Skeleton::GetAttachment(int slotIndex, NameId name) const {
    if (name == kNoName)
        return nullptr;
    if (skin_) {
        if (Attachment* a = skin_->GetAttachment(slotIndex, name))
            return a;
    }
    const Skin* fallback = data_->DefaultSkin();
    // When the current skin is the default one, it has already been searched above.
    return fallback && fallback != skin_ ? fallback->GetAttachment(slotIndex, name) : nullptr;
}

Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    return GetAttachment(slotIndex, data_->FindAttachmentName(name));
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = data_->FindSlotIndex(slot);
    if (index < 0)
        return false;
    if (attachment.empty()) {
        slots_[index].attachment = nullptr;
        return true;
    }
    Attachment* found = GetAttachment(index, attachment);
    if (!found)
        return false;
    slots_[index].attachment = found;
    return true;
}

bool Skeleton::SetSlotColor(std::string_view slot, engine::Color color) {
    Slot* s = FindSlot(slot);
    if (!s)
        return false;
    s->color = color;
    return true;
}

engine::Color Skeleton::SlotColor(std::string_view slot) const {
    const int i = data_->FindSlotIndex(slot);
    return i >= 0 ? slots_[i].color : engine::Color::White();
}

}  // namespace skeleton
