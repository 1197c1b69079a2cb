// Archive files and the gallery: the doll's snapshots become archived looks and gallery pictures.
#include <spdlog/spdlog.h>

#include "doll/CharacterController.h"
#include "shell/ArchiveFiles.h"
#include "shell/UIManager.h"

namespace CoreUI {

namespace {

constexpr float kToastSeconds = 0.75f;

// The toast half holds a Ref and tests it at each call, so a toast asked for after the hub is gone
// is dropped. The act half is passed on as it came, without such a test.
ArchiveReply ReplyOf(UIManager& manager, std::function<void(bool)> act) {
    engine::Ref<UIManager> self(&manager);
    return ArchiveReply{[self](const std::string& toast) {
                            if (self)
                                self->ShowNotification(toast, kToastSeconds);
                        },
                        std::move(act)};
}

// The look's picture: the snapshot when there is one, else the scene's fallback picture.
void SavedToArchives(UIManager& manager, std::optional<engine::Picture> picture,
                     std::function<void(bool)> act, int bgId) {
    // Settled once, before any writing, so the whole save works under one id.
    const int id = NumberArchiveSave(manager.editArchiveId);
    // The fallback is converted at its own width and height, so its size stays as it is. Without a
    // fallback, or when the conversion gives nothing, picture stays empty and the routine still
    // starts.
    if (!picture && manager.defaultArchiveTex)
        picture = ResizeToPicture(manager.defaultArchiveTex, manager.defaultArchiveTex->Width(),
                                  manager.defaultArchiveTex->Height());
    // Must stay ahead of the routine, which takes the picture by move. With no picture the
    // previous thumbnailTexture remains.
    if (picture)
        manager.thumbnailTexture = UploadPicture(*picture);
    // The outfit string is read here, so after a snapshot it is the outfit worn when the picture
    // arrives, not the one at the call of SaveToArchives.
    manager.StartRoutine(WriteArchiveRoutine(ArchiveFiles::FromServices(), id, bgId, std::move(picture),
                                             manager.GetDataAllItem(), ReplyOf(manager, std::move(act))));
}

}  // namespace

void UIManager::SaveToArchives(std::function<void(bool)> act, int bgId) {
    engine::Ref<UIManager> self(this);
    if (player) {
        // Exactly one of the two runs.
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(act));
        // Both callbacks reach the same act through shared, and the one that runs moves it out. If
        // the hub is gone by then, nothing is saved and act is not called.
        player->ScreenShoot(
            [self, shared, bgId](engine::Picture picture) {
                if (self)
                    SavedToArchives(*self, std::move(picture), std::move(*shared), bgId);
            },
            [self, shared, bgId] {
                if (self)
                    SavedToArchives(*self, std::nullopt, std::move(*shared), bgId);
            });
    } else {
        // With no doll there is no snapshot to wait for, so the save starts within this call.
        SavedToArchives(*this, std::nullopt, std::move(act), bgId);
    }
    // The favourite-item events go out as the look is asked for, not when its picture arrives.
    if (self && gameScr)
        gameScr->TrackingFavouriteItem();
}

// Unlike an archive save, this has no fallback picture: without a doll or a snapshot the routine
// is started with none and has to answer done itself.
void UIManager::SaveToGallery(std::function<void(bool)> act) {
    engine::Ref<UIManager> self(this);
    // The picture goes straight into the routine, or none does: no empty optional is moved along.
    auto start = [self](engine::Picture* picture, std::function<void(bool)> done) {
        if (!self)
            return;
        ArchiveReply reply = ReplyOf(*self, std::move(done));
        // The pointer leads to the snapshot callback's own parameter, so the picture has to be
        // moved out here, before that callback returns.
        self->StartRoutine(picture
                               ? GalleryRoutine(&CurrentGallerySaver(), std::move(*picture), std::move(reply))
                               : GalleryRoutine(&CurrentGallerySaver(), std::nullopt, std::move(reply)));
    };
    if (!player) {
        start(nullptr, std::move(act));
        return;
    }
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(act));
    // Here act is copied out of shared, not moved, so it stays intact for either callback.
    player->ScreenShootFullBody([start, shared](engine::Picture picture) { start(&picture, *shared); },
                                [start, shared] { start(nullptr, *shared); });
}

std::string UIManager::GetScreenshotPath(int id) const {
    return ArchiveFiles::FromServices().ScreenshotPath(id);
}

std::string UIManager::GetThumbnailPath(int id) const {
    return ArchiveFiles::FromServices().ThumbnailPath(id);
}

void UIManager::DeleteArchiveFile(int id) {
    ArchiveFiles::FromServices().DeleteArchive(id);
}

engine::Sprite UIManager::LoadSpriteByPath(const std::string& path) {
    return ArchiveFiles::FromServices().LoadSprite(path);
}

bool UIManager::CheckFileExist(const std::string& folder, const std::string& fileName) const {
    return ArchiveFiles::FromServices().Exists(folder, fileName);
}

void UIManager::DeleteFile(const std::string& folder, const std::string& fileName) {
    ArchiveFiles::FromServices().Delete(folder, fileName);
}

bool UIManager::SaveTexturesToJpg(const std::shared_ptr<engine::Texture>& texture, int id) {
    if (!texture)
        return false;
    auto picture = ResizeToPicture(texture, texture->Width(), texture->Height());
    if (!picture)
        return false;
    // The file goes to the same path that GetScreenshotPath gives for this id.
    const ArchiveFiles files = ArchiveFiles::FromServices();
    return files.WriteJpeg(files.ScreenshotPath(id), *picture);
}

}  // namespace CoreUI
