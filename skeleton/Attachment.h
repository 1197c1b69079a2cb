#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Texture;
}

namespace skeleton {

// Attachment names are interned per SkeletonData so skins and timelines compare integers.
using NameId = int32_t;
inline constexpr NameId kNoName = -1;

// One picture of an atlas. `texture` is null when the data was loaded without textures. A page
// whose size the skeleton file states is loaded at its first use instead (`pending` until then;
// SkeletonData::PageTexture).
struct AtlasPage {
    std::string file;  // as written in the skeleton file, relative to its folder
    std::shared_ptr<engine::Texture> texture;
    std::filesystem::path path;  // resolved, for a pending page
    int width = 0, height = 0;   // the stated size of a pending page
    bool pending = false;
};

// A named rectangle of a page, in the page's pixels (origin top-left).
struct AtlasRegion {
    std::string name;
    int page = 0;
    engine::Rect rect;
};

enum class AttachmentType { Region };

// What a slot shows. Attachments belong to their SkeletonData and are shared by every skeleton made
// from it, so tinting one (`color`) tints it everywhere.
struct Attachment {
    explicit Attachment(AttachmentType t) : type(t) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const AttachmentType type;
    std::string name;
    NameId nameId = kNoName;
    engine::Color color = engine::Color::White();
};

// A textured quad placed in its bone's space (skeleton pixels, y up).
struct RegionAttachment final : Attachment {
    RegionAttachment() : Attachment(AttachmentType::Region) {}

    int page = 0;
    engine::Rect region;  // pixels of the page
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;

    // Filled by UpdateQuad: corners top-left, top-right, bottom-right, bottom-left.
    engine::Vec2 corners[4];
    engine::Vec2 uvs[4];

    // Recomputes corners and uvs after the placement or region changed; page size 0 leaves uvs 0..1.
    void UpdateQuad(int pageWidth, int pageHeight);
};

}  // namespace skeleton
