#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class GallerySaver {
  public:
    virtual ~GallerySaver() = default;
    // True only once the picture is in the gallery.
    virtual bool SaveJpeg(std::string_view album, std::string_view fileName,
                          std::span<const uint8_t> jpegBytes) = 0;
};

// What the pictures folder is found from; empty means unset.
struct UserEnvironment {
    std::string home;
    std::string xdgConfigHome;

    static UserEnvironment FromProcess();
};

// XDG_PICTURES_DIR from `user-dirs.dirs` in the configuration folder, else `$HOME/Pictures`;
// nullopt without a home folder.
std::optional<std::filesystem::path> PicturesDir(const UserEnvironment& environment);

// Saves into `<pictures>/<album>/<fileName>`, creating the folders.
class XdgGallerySaver final : public GallerySaver {
  public:
    explicit XdgGallerySaver(UserEnvironment environment = UserEnvironment::FromProcess())
        : environment_(std::move(environment)) {}
    bool SaveJpeg(std::string_view album, std::string_view fileName,
                  std::span<const uint8_t> jpegBytes) override;

  private:
    UserEnvironment environment_;
};

}  // namespace platform
