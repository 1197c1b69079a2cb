#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/Attachment.h"

namespace skeleton {

// Attachments keyed by (slot index, attachment name). Entries sit in one vector sorted by key, so
// adding a skin is a merge and a composed skin that is cleared and rebuilt reuses its memory.
class Skin {
  public:
    struct Entry {
        uint64_t key;
        Attachment* attachment;
        int SlotIndex() const { return static_cast<int>(key >> 32); }
    };

    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Keyed by the attachment's own name; replaces what the slot had under that name.
    void SetAttachment(int slotIndex, Attachment* attachment);
    Attachment* GetAttachment(int slotIndex, NameId name) const;
    Attachment* GetAttachment(int slotIndex, std::string_view name) const;
    bool RemoveAttachment(int slotIndex, NameId name);

    // Copies every entry of `other`; where both have a key, other's wins.
    void AddSkin(const Skin& other);
    // Empties the skin and keeps its memory.
    void Clear() { entries_.clear(); }

    std::span<const Entry> Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    static constexpr uint64_t KeyOf(int slotIndex, NameId name) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(slotIndex)) << 32) | static_cast<uint32_t>(name);
    }

  private:
    std::string name_;
    std::vector<Entry> entries_;
    std::vector<Entry> merged_;  // scratch for AddSkin, swapped with entries_
};

}  // namespace skeleton
