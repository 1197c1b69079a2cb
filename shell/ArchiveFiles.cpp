/*
 * Keeps the player's saved looks as numbered picture files in the data folder, exports pictures to
 * the gallery, and converts between pictures, textures and files. Locate() turns a folder and a
 * file name into a path and refuses what falls outside the data folder. A save writes its picture
 * first and records the look in the database afterwards. The stored archive count decides which
 * looks are listed: an id above it is new. The routines report their result through ArchiveReply.
 */
#include "shell/ArchiveFiles.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <system_error>

#include "engine/ImageCodec.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "platform/Files.h"
#include "platform/GallerySaver.h"
#include "sdk/SDKManager.h"

namespace fs = std::filesystem;

namespace CoreUI {

ArchiveFiles ArchiveFiles::FromServices() {
    return ArchiveFiles(Services().files.dataDir);
}

// Id 7 gives screenshot_7.png. The extension does not tell the format: WriteJpeg() stores JPEG
// bytes under such names.
std::string ArchiveFiles::FileName(int id) {
    return "screenshot_" + std::to_string(id) + ".png";
}

// Nullopt means the folder or name was refused. Otherwise the folder is created as a side effect,
// also when the caller only wants to check or delete a file.
std::optional<fs::path> ArchiveFiles::Locate(std::string_view folder, std::string_view fileName) const {
    if (dataDir_.empty()) {
        spdlog::error("archive: no data folder for {}/{}", folder, fileName);
        return std::nullopt;
    }
    auto folderPath = platform::ResolveInside(dataDir_, folder);
    if (!folderPath) {
        spdlog::warn("archive: folder {:?} refused", folder);
        return std::nullopt;
    }
    // A plain name only: nothing below another folder of the data folder.
    if (fileName.find('/') != std::string_view::npos || fileName.find('\\') != std::string_view::npos) {
        spdlog::warn("archive: file name {:?} refused", fileName);
        return std::nullopt;
    }
    auto filePath = platform::ResolveInside(*folderPath, fileName);
    if (!filePath) {
        spdlog::warn("archive: file name {:?} refused", fileName);
        return std::nullopt;
    }
    std::error_code ec;
    // A failure here is only logged; the path is still returned, and the caller's own file access
    // then fails.
    fs::create_directories(*folderPath, ec);
    if (ec)
        spdlog::warn("archive: cannot create {}: {}", folderPath->string(), ec.message());
    return filePath;
}

// A refused path becomes an empty string, which WriteJpeg() turns down.
std::string ArchiveFiles::ThumbnailPath(int id) const {
    auto path = Locate(kThumbnails, FileName(id));
    return path ? path->string() : std::string();
}

std::string ArchiveFiles::ScreenshotPath(int id) const {
    auto path = Locate(kScreenshots, FileName(id));
    return path ? path->string() : std::string();
}

bool ArchiveFiles::Exists(std::string_view folder, std::string_view fileName) const {
    auto path = Locate(folder, fileName);
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    return path && fs::exists(*path, ec);
}

void ArchiveFiles::Delete(std::string_view folder, std::string_view fileName) const {
    auto path = Locate(folder, fileName);
    if (!path)
        return;
    std::error_code ec;
    // remove() also returns false when the file is already gone, so the warning needs an actual
    // error. The type check keeps folders from being deleted.
    if (fs::is_regular_file(*path, ec) && !fs::remove(*path, ec) && ec)
        spdlog::warn("archive: cannot delete {}: {}", path->string(), ec.message());
}

void ArchiveFiles::DeleteArchive(int id) const {
    Delete(kThumbnails, FileName(id));
    Delete(kScreenshots, FileName(id));
}

// Clears both pictures of the id and the temporary files of interrupted writes. Those are matched
// by the shape of their name and not by id, so leftovers of other saves go too.
void ArchiveFiles::RemoveLeftovers(int unrecordedId) const {
    DeleteArchive(unrecordedId);
    for (std::string_view folder : {kThumbnails, kScreenshots}) {
        // Needed only for its parent folder; the file itself need not exist.
        auto any = Locate(folder, FileName(unrecordedId));
        if (!any)
            continue;
        std::error_code ec;
        // A folder that cannot be opened gives an empty loop through the error code.
        for (const fs::directory_entry& entry : fs::directory_iterator(any->parent_path(), ec)) {
            // The atomic writer's temporary names: ".<name>.<pid>-<n>.tmp".
            const std::string name = entry.path().filename().string();
            if (name.starts_with('.') && name.ends_with(".tmp") && entry.is_regular_file(ec))
                fs::remove(entry.path(), ec);
        }
    }
}

// The path and the encoded bytes are checked before the disk is touched, so a bad picture leaves
// an existing file as it was.
bool ArchiveFiles::WriteJpeg(const std::string& path, const engine::Picture& picture) const {
    if (path.empty())
        return false;
    const std::vector<uint8_t> bytes = EncodeArchiveJpeg(picture);
    if (bytes.empty())
        return false;
    return platform::WriteFileAtomic(path, bytes);
}

engine::Sprite ArchiveFiles::LoadSprite(const std::string& path) const {
    std::error_code ec;
    // Both paths are made canonical first, so links and ".." are resolved before they are
    // compared; the file need not exist for this.
    const fs::path root = fs::weakly_canonical(dataDir_, ec);
    const fs::path full = fs::weakly_canonical(fs::path(path), ec);
    // A path elsewhere comes out with leading "..": from /data, /other/a.png gives ../other/a.png,
    // which is left to ResolveInside() to judge.
    const fs::path relative = full.lexically_relative(root);
    if (dataDir_.empty() || relative.empty() || !platform::ResolveInside(dataDir_, relative.string())) {
        spdlog::warn("archive: picture {:?} is not in the data folder", path);
        return {};
    }
    return LoadPictureFile(full);
}

std::vector<uint8_t> EncodeArchiveJpeg(const engine::Picture& picture) {
    // Three bytes per pixel with no row padding: 4x2 needs 24 bytes.
    const size_t expected = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3;
    // The sign checks matter because the product is unsigned: -1 by -1 would wrap round to 3
    // expected bytes.
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != expected) {
        spdlog::warn("archive: no picture to encode ({}x{}, {} bytes)", picture.width, picture.height,
                     picture.rgb.size());
        return {};
    }
    return engine::EncodeJpeg(picture.rgb.data(), picture.width, picture.height);
}

// Counts each save, edits included, and returns the id to store it under. An edit keeps its id; a
// new look gets the saved count plus one, so 5 after 4 saved looks. The saved count is not raised
// here but in WriteArchiveRoutine(), so until then another new look would get the same id.
int NumberArchiveSave(int editArchiveId) {
    auto* db = DataCore::DataBaseManager::Instance();
    if (!db)
        return editArchiveId;
    const int n = db->GetAmountCharacterCreated() + 1;
    db->SetAmountCharacterCreated(n);
    // The first saves are milestones for the attribution and analytics logs.
    constexpr int kLevelEventSaves = 20, kFinishDollEventSaves = 11;
    // Save 3 sends completed_level_3 and finish_doll_2; saves 12 to 20 send only the level event,
    // and later ones neither.
    if (n <= kLevelEventSaves) {
        TavrickSDK::SDKManager::PushAFEvent("completed_level_" + std::to_string(n));
        if (n <= kFinishDollEventSaves)
            TavrickSDK::SDKManager::AddTrackingEvent("finish_doll_" + std::to_string(n - 1));
    }
    return editArchiveId > 0 ? editArchiveId : db->GetAmountSavedArchives() + 1;
}

// The message goes out before the result; either callback may be unset.
void ArchiveReply::Fail(const std::string& toast) const {
    if (notify)
        notify(toast);
    if (act)
        act(false);
}

void ArchiveReply::Succeed(const std::string& toast) const {
    // An empty message shows nothing, so a success can be reported silently.
    if (notify && !toast.empty())
        notify(toast);
    if (act)
        act(true);
}

// The parameters are taken by value because the coroutine lives on across its waits, when
// references to the caller's objects could dangle.
engine::Routine WriteArchiveRoutine(ArchiveFiles files, int id, int bgId,
                                    std::optional<engine::Picture> picture, std::string outfit,
                                    ArchiveReply reply) {
    auto* db = DataCore::DataBaseManager::Instance();
    // An id above the saved count is listed by nothing yet, so whatever lies under it is left over.
    const bool isNew = db && id > db->GetAmountSavedArchives();
    if (isNew)
        files.RemoveLeftovers(id);
    // The file first, whole: the look is recorded only once its picture is in place.
    if (!picture || !files.WriteJpeg(files.ThumbnailPath(id), *picture)) {
        // A failed edit records nothing, so the earlier look stays listed with its old outfit and
        // background.
        spdlog::error("archive: look {} not saved", id);
        if (isNew)
            db->SetAmountSavedArchives(id);  // the id is used up, with nothing under it
        reply.Fail(kSaveUnsuccessful);
        co_return;
    }
    if (db) {
        // One commit: a look is listed with its outfit and background or not at all.
        db->Commit([&] {
            db->SetArchivesFullItem(id, outfit);
            db->SetArchivesBackgroundId(id, bgId);
            // Last: storing the count is what lists a new look.
            if (isNew)
                db->SetAmountSavedArchives(id);
        });
    }
    // The files and records are finished by now; success is reported two frame ends later, a
    // failure at once.
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitEndOfFrame{};
    reply.Succeed();
}

// The saver is not owned here; a null saver or a missing picture ends as a failed save.
engine::Routine GalleryRoutine(platform::GallerySaver* saver, std::optional<engine::Picture> picture,
                               ArchiveReply reply) {
    bool saved = false;
    if (picture && saver) {
        try {
            const std::vector<uint8_t> bytes = EncodeArchiveJpeg(*picture);
            if (!bytes.empty()) {
                auto* db = DataCore::DataBaseManager::Instance();
                // The number is stored only after a successful save: with 6 stored, this picture
                // is number 7, and a failed try leaves 7 for the next.
                const int n = (db ? db->GetGalleryId() : 0) + 1;
                const std::string fileName = "VelmoraSS" + std::to_string(n) + ".jpg";
                saved = saver->SaveJpeg(kGalleryAlbum, fileName, bytes);
                if (saved && db)
                    db->SetGalleryId(n);
                if (!saved)
                    spdlog::error("error save to gallery: {} was not saved", fileName);
            }
        } catch (const std::exception& e) {
            spdlog::error("error save to gallery:{}", e.what());
            // An exception while the number is being stored would come after saved had become
            // true, so it is reset.
            saved = false;
        }
    }
    if (!saved) {
        reply.Fail(kUnableToSave);
        co_return;
    }
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitEndOfFrame{};
    reply.Succeed(kSavedToLibrary);
}

namespace {
platform::GallerySaver* gallerySaver = nullptr;
}

// The machine's saver is built on the first call that finds no replacement set, and then kept.
platform::GallerySaver& CurrentGallerySaver() {
    if (gallerySaver)
        return *gallerySaver;
    static platform::XdgGallerySaver machine;
    return machine;
}

// The pointer is not owned, so the saver must outlive its use here; null goes back to the
// machine's saver.
void SetGallerySaver(platform::GallerySaver* saver) {
    gallerySaver = saver;
}

std::optional<engine::Picture> ResizeToPicture(const std::shared_ptr<engine::Texture>& texture, int targetX,
                                               int targetY) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!texture || !texture->Sdl() || !renderer || targetX <= 0 || targetY <= 0)
        return std::nullopt;
    auto target = engine::RenderTarget::Create(renderer->Sdl(), targetX, targetY);
    if (!target)
        return std::nullopt;
    SDL_Renderer* sdl = renderer->Sdl();
    // The renderer has one current target, so the earlier one is kept and put back before
    // returning to the caller's drawing.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target->Texture()->Sdl());
    // The picture has no alpha channel, so the target starts as opaque black rather than undefined
    // content.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Null rectangles stretch the whole texture over the whole target: 200x100 into 100x100 is
    // squeezed to half its width.
    SDL_RenderCopy(sdl, texture->Sdl(), nullptr, nullptr);
    SDL_SetRenderTarget(sdl, previous);
    engine::Picture picture;
    picture.width = targetX;
    picture.height = targetY;
    if (!target->ReadPixelsRGB24(picture.rgb))
        return std::nullopt;
    return picture;
}

// Returns null unless the pixel buffer matches the size exactly, as SDL would otherwise read past
// its end.
std::shared_ptr<engine::Texture> UploadPicture(const engine::Picture& picture) {
    engine::Renderer* renderer = engine::Renderer::Current();
    const size_t expected = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3;
    if (!renderer || picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != expected)
        return nullptr;
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. Rows are tightly packed: a width of 100 gives a pitch of 300 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgb.data()), picture.width,
                                           picture.height, 24, picture.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface)
        return nullptr;
    auto texture = engine::Texture::FromSurface(renderer->Sdl(), surface, "archive thumbnail");
    // Frees only the surface; the borrowed pixels still belong to the picture.
    SDL_FreeSurface(surface);
    return texture;
}

// Gives an empty sprite without a renderer, or when the file cannot be decoded or uploaded. It
// does not check the folder; LoadSprite() does that before calling.
engine::Sprite LoadPictureFile(const fs::path& path) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer)
        return {};
    engine::SurfacePtr surface(engine::LoadImageFile(path));
    if (!surface)
        return {};
    auto texture = engine::Texture::FromSurface(renderer->Sdl(), surface.get(), path.filename().string());
    if (!texture)
        return {};
    return engine::Sprite::Whole(std::move(texture));
}

}  // namespace CoreUI
