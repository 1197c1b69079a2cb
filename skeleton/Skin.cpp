/*
 * Keeps attachments in a vector sorted by a 64-bit key that has the slot in its upper half and the
 * name in its lower half, with one entry per key. Lookups, insertions and removals find their
 * place by binary search, so every change has to preserve the order. Merging another skin appends
 * its entries when they sort last; otherwise it builds the union in a scratch vector and swaps
 * that in.
 */
#include "skeleton/Skin.h"

#include <algorithm>

namespace skeleton {

namespace {

bool KeyLess(const Skin::Entry& e, uint64_t key) {
    return e.key < key;
}

}  // namespace

void Skin::SetAttachment(int slotIndex, Attachment* attachment) {
    if (!attachment || slotIndex < 0 || attachment->nameId < 0)
        return;
    const uint64_t key = KeyOf(slotIndex, attachment->nameId);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyLess);
    // lower_bound gives the first key not below the wanted one, so the same iterator is either the
    // match or the insertion point that keeps the order.
    if (it != entries_.end() && it->key == key)
        it->attachment = attachment;
    else
        entries_.insert(it, {key, attachment});
}

Attachment* Skin::GetAttachment(int slotIndex, NameId name) const {
    if (slotIndex < 0 || name < 0)
        return nullptr;
    const uint64_t key = KeyOf(slotIndex, name);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyLess);
    return it != entries_.end() && it->key == key ? it->attachment : nullptr;
}

Attachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
    if (slotIndex < 0)
        return nullptr;
    // A slot has few entries: scan its run instead of needing the data's name table.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), KeyOf(slotIndex, 0), KeyLess);
    // The search began at name 0, the slot's lowest key, so the run ends at the first entry of
    // another slot.
    for (; it != entries_.end() && it->SlotIndex() == slotIndex; ++it) {
        if (it->attachment->name == name)
            return it->attachment;
    }
    return nullptr;
}

bool Skin::RemoveAttachment(int slotIndex, NameId name) {
    if (slotIndex < 0 || name < 0)
        return false;
    const uint64_t key = KeyOf(slotIndex, name);
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, KeyLess);
    if (it == entries_.end() || it->key != key)
        return false;
    entries_.erase(it);
    return true;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this || other.entries_.empty())
        return;
    // Part skins usually fill slots of their own, so appending in order is the common case.
    if (entries_.empty() || entries_.back().key < other.entries_.front().key) {
        entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
        return;
    }
    merged_.clear();
    merged_.reserve(entries_.size() + other.entries_.size());
    auto a = entries_.begin();
    auto b = other.entries_.begin();
    while (a != entries_.end() && b != other.entries_.end()) {
        if (a->key < b->key) {
            merged_.push_back(*a++);
        } else {
            // On a tie the own entry is skipped: keys 1, 3 merged with 2, 3 give 1, 2 and the
            // other skin's 3.
            if (a->key == b->key)
                ++a;
            merged_.push_back(*b++);
        }
    }
    merged_.insert(merged_.end(), a, entries_.end());
    merged_.insert(merged_.end(), b, other.entries_.end());
    // The old entries stay behind in merged_ until the next merge clears them.
    entries_.swap(merged_);
}

}  // namespace skeleton
