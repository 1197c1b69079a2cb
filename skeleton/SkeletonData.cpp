/*
 * Loads skeleton data from a file or from text, then answers lookups by name and supplies atlas
 * textures. Both load routes end in the JSON parser, and a file that cannot be read comes back as
 * an error text in the result. A pending page waits until PageTexture asks for it or
 * LoadPendingPage works ahead; both go through LoadPage, which changes the page although the data
 * is const. The name lookups share Find, whose -1 becomes null where a pointer is returned.
 */
#include "skeleton/SkeletonData.h"

#include <fmt/format.h>
#include <fmt/std.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "skeleton/SkeletonJson.h"

namespace skeleton {

SkeletonData::LoadResult SkeletonData::Load(const std::filesystem::path& file, const TextureLoader& loader) {
    const std::string source = file.generic_string();
    // The error_code overload does not throw, and a path that does not exist falls through to the
    // open below, which words the error.
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) {
        LoadResult result;
        result.error = fmt::format("{}: is a folder, not a skeleton file", source);
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LoadResult result;
        result.error = fmt::format("{}: cannot be read: {}", source, std::strerror(errno));
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        LoadResult result;
        result.error = fmt::format("{}: reading failed", source);
        return result;
    }
    return SkeletonJson::Parse(text.view(), file.parent_path(), loader, source);
}

SkeletonData::LoadResult SkeletonData::LoadFromText(std::string_view json,
                                                    const std::filesystem::path& folder,
                                                    const TextureLoader& loader, std::string_view source) {
    return SkeletonJson::Parse(json, folder, loader, source);
}

SkeletonData::TextureLoader SkeletonData::CacheLoader(engine::TextureCache& cache) {
    // The cache is captured by reference, so it must outlive each copy of this loader that may
    // still be called.
    return [&cache](const std::filesystem::path& path) { return cache.Load(path); };
}

const engine::Texture* SkeletonData::PageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size())
        return nullptr;
    AtlasPage& p = pages_[page];
    if (p.pending)
        LoadPage(p);
    return p.texture.get();
}

bool SkeletonData::LoadPendingPage() const {
    for (AtlasPage& page : pages_)
        if (page.pending) {
            // True means a page was tried, even if it got no texture; a caller looping until false
            // still finishes, because LoadPage clears the flag each time.
            LoadPage(page);
            return true;
        }
    return false;
}

void SkeletonData::LoadPage(AtlasPage& page) const {
    // Cleared before the attempt, so a page that fails is not tried and logged again at each draw.
    page.pending = false;
    std::shared_ptr<engine::Texture> texture = pageLoader_ ? pageLoader_(page.path) : nullptr;
    if (!texture) {
        spdlog::error(
            "skeleton: atlas page {:?}: no texture could be loaded from {:?}; its parts are not drawn",
            page.file, page.path.generic_string());
        return;
    }
    // The regions' texture coordinates were worked out from the stated size.
    if (texture->Width() != page.width || texture->Height() != page.height) {
        spdlog::error(
            "skeleton: atlas page {:?} is {}x{}, the skeleton file says {}x{}; its parts are not drawn",
            page.file, texture->Width(), texture->Height(), page.width, page.height);
        return;
    }
    page.texture = std::move(texture);
}

int SkeletonData::Find(const NameIndex& index, std::string_view name) {
    auto it = index.find(name);
    return it != index.end() ? it->second : -1;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return Find(boneIndex_, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return Find(slotIndex_, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int i = Find(skinIndex_, name);
    return i >= 0 ? &skins_[i] : nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int i = Find(animationIndex_, name);
    return i >= 0 ? &animations_[i] : nullptr;
}

const AtlasRegion* SkeletonData::FindRegion(std::string_view name) const {
    const int i = Find(regionIndex_, name);
    return i >= 0 ? &regions_[i] : nullptr;
}

NameId SkeletonData::FindAttachmentName(std::string_view name) const {
    // The -1 that Find gives for an unknown name is also the value of kNoName.
    return Find(attachmentNameIndex_, name);
}

const std::string& SkeletonData::AttachmentName(NameId id) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string kEmpty;
    return id >= 0 && static_cast<size_t>(id) < attachmentNames_.size() ? attachmentNames_[id] : kEmpty;
}

}  // namespace skeleton
