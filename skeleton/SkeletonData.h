#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "skeleton/Animation.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skin.h"

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace skeleton {

// Setup pose of a bone, in its parent's space (skeleton pixels, y up, degrees counter-clockwise).
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone, so a forward walk visits parents first
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int index = 0;  // also the draw order: later slots draw on top
    int bone = 0;
    engine::Color color = engine::Color::White();
    NameId attachment = kNoName;  // the setup attachment's name
};

// Everything a skeleton file describes. Immutable once loaded except attachment colours (see
// Attachment); shared by the skeletons and animation states made from it.
class SkeletonData {
  public:
    // Gives the texture of an atlas page from its resolved path, or null when it cannot.
    using TextureLoader = std::function<std::shared_ptr<engine::Texture>(const std::filesystem::path&)>;

    struct LoadResult {
        std::shared_ptr<SkeletonData> data;  // null on failure
        std::string error;                   // what and where, when data is null
        explicit operator bool() const { return data != nullptr; }
    };

    // Reads a skeleton file; atlas pages are found next to it. Without a loader the pages get no
    // textures (enough for everything but drawing). Never throws.
    static LoadResult Load(const std::filesystem::path& file, const TextureLoader& loader = {});
    // The same from text; `folder` is where atlas pages are looked for and `source` names the text
    // in errors.
    static LoadResult LoadFromText(std::string_view json, const std::filesystem::path& folder,
                                   const TextureLoader& loader = {}, std::string_view source = "skeleton");
    // Pages through a texture cache (each file decoded once across skeletons).
    static TextureLoader CacheLoader(engine::TextureCache& cache);

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Animation>& Animations() const { return animations_; }
    const std::vector<AtlasPage>& Pages() const { return pages_; }
    // The page's texture, loading a pending page at its first use (the skeleton stays shared and
    // const); null when the page has none or cannot be loaded (logged once).
    const engine::Texture* PageTexture(int page) const;
    // Loads the first pending page: false when none is left. Lets the game spread the uploads
    // over frames before a skeleton is first drawn.
    bool LoadPendingPage() const;
    const std::vector<AtlasRegion>& Regions() const { return regions_; }

    int FindBoneIndex(std::string_view name) const;  // -1 when absent
    int FindSlotIndex(std::string_view name) const;  // -1 when absent
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return defaultSkin_ >= 0 ? &skins_[defaultSkin_] : nullptr; }
    const Animation* FindAnimation(std::string_view name) const;
    const AtlasRegion* FindRegion(std::string_view name) const;

    NameId FindAttachmentName(std::string_view name) const;  // kNoName when no skin or slot uses it
    const std::string& AttachmentName(NameId id) const;      // empty for kNoName

  private:
    friend class SkeletonJson;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

    static int Find(const NameIndex& index, std::string_view name);

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    void LoadPage(AtlasPage& page) const;

    // Pending pages fill in as they are first used.
    mutable std::vector<AtlasPage> pages_;
    TextureLoader pageLoader_;
    std::vector<AtlasRegion> regions_;
    std::vector<std::unique_ptr<Attachment>> attachments_;
    std::vector<std::string> attachmentNames_;
    int defaultSkin_ = -1;

    NameIndex boneIndex_, slotIndex_, skinIndex_, animationIndex_, regionIndex_, attachmentNameIndex_;
};

}  // namespace skeleton
