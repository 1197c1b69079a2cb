#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "skeleton/SkeletonData.h"

namespace skeleton {

// Reads the skeleton JSON format (docs/skeleton-format.md) into SkeletonData. Used by
// SkeletonData::Load; every failure comes back as a message, never as an exception.
class SkeletonJson {
  public:
    static SkeletonData::LoadResult Parse(std::string_view text, const std::filesystem::path& folder,
                                          const SkeletonData::TextureLoader& loader, std::string_view source);

    // Why a file name from the data may not be used (it could leave `folder`), or nothing when it may.
    static std::optional<std::string> RefusePath(std::string_view file, const std::filesystem::path& folder);

  private:
    class Reader;
};

}  // namespace skeleton
