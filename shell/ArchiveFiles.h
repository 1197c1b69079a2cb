#pragma once
// The archive's picture files and saved-look numbering, and the gallery hand-over, kept apart from
// the hub so each step can be driven on its own. UIManagerArchive.cpp wires them to the doll and the
// toast.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

namespace platform {
class GallerySaver;
}

namespace CoreUI {

// Folders and names of the archive pictures under the data folder. Ids become names only through
// FileName, so no outside text reaches a path.
class ArchiveFiles {
  public:
    static constexpr std::string_view kThumbnails = "Thumbnails";
    static constexpr std::string_view kScreenshots = "Screenshots";

    explicit ArchiveFiles(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    static ArchiveFiles FromServices();

    // "screenshot_<id>.png" in both folders; the content is JPEG all the same.
    static std::string FileName(int id);

    // dataDir/folder/fileName with the folder created; nullopt (logged) without a data folder or
    // when either name would lead outside it.
    std::optional<std::filesystem::path> Locate(std::string_view folder, std::string_view fileName) const;
    // Empty when there is no data folder to put it in.
    std::string ThumbnailPath(int id) const;
    std::string ScreenshotPath(int id) const;

    bool Exists(std::string_view folder, std::string_view fileName) const;
    void Delete(std::string_view folder, std::string_view fileName) const;
    // Both pictures of a look, each only if present.
    void DeleteArchive(int id) const;
    // What a save cut short may have left: half-written temporary files, and the pictures of an id
    // that was never recorded (so a new look given that id starts clean).
    void RemoveLeftovers(int unrecordedId) const;

    // Encodes and replaces the file; false (logged) when nothing could be encoded or written.
    bool WriteJpeg(const std::string& path, const engine::Picture& picture) const;
    // The picture file at `path` when it lies inside the data folder; an empty sprite (logged) else.
    engine::Sprite LoadSprite(const std::string& path) const;

    const std::filesystem::path& DataDir() const { return dataDir_; }

  private:
    std::filesystem::path dataDir_;
};

std::vector<uint8_t> EncodeArchiveJpeg(const engine::Picture& picture);

// Counts the look (with its attribution and analytics events) and picks its id: a new one unless an
// archived look is being edited. Nothing of the look is stored yet (WriteArchiveRoutine does).
int NumberArchiveSave(int editArchiveId);

// What a save reports through: the toast and the caller's answer.
struct ArchiveReply {
    std::function<void(const std::string&)> notify;
    std::function<void(bool)> act;

    void Fail(const std::string& toast) const;
    void Succeed(const std::string& toast = {}) const;
};

inline constexpr const char* kSaveUnsuccessful = "Save Unsuccessful";
inline constexpr const char* kUnableToSave = "Unable To Save";
inline constexpr const char* kSavedToLibrary = "Saved To Library";
inline constexpr const char* kGalleryAlbum = "Velmora";

// Writes the thumbnail of look `id` in full (a temporary file renamed into place), and only then
// records the look: outfit, background and, for a new id, the saved count, which lists it. Answers
// true after two frame ends. A save stopped at any point before the count is stored lists nothing.
// A look without a picture, or a file that cannot be written, answers false with "Save Unsuccessful"
// and leaves an edited look's file and values as they were; a new look's id is used up all the
// same, with nothing recorded under it.
engine::Routine WriteArchiveRoutine(ArchiveFiles files, int id, int bgId,
                                    std::optional<engine::Picture> picture, std::string outfit,
                                    ArchiveReply reply);

// Hands the picture to the gallery and waits for its answer: only a picture really saved takes the
// next gallery number and answers true (two frame ends later, with "Saved To Library"); anything
// else answers false with "Unable To Save".
engine::Routine GalleryRoutine(platform::GallerySaver* saver, std::optional<engine::Picture> picture,
                               ArchiveReply reply);

// The gallery saves go to: the one set by the app (or a test), else this machine's pictures folder.
platform::GallerySaver& CurrentGallerySaver();
void SetGallerySaver(platform::GallerySaver* saver);  // null: back to the machine's

// A texture's pixels drawn at targetX x targetY and read back; nullopt without a renderer.
std::optional<engine::Picture> ResizeToPicture(const std::shared_ptr<engine::Texture>& texture, int targetX,
                                               int targetY);
// An uploaded copy of the picture; null without a renderer.
std::shared_ptr<engine::Texture> UploadPicture(const engine::Picture& picture);
// A picture file (JPEG or PNG) read afresh, not cached, since an edited look rewrites its file.
engine::Sprite LoadPictureFile(const std::filesystem::path& path);

}  // namespace CoreUI
