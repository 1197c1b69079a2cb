/*
 * Puts pictures onto UI images and stage sprites, and keeps avatars and backgrounds by id. A
 * request that misses its map starts a routine on the host, which awaits the shared loader, sets
 * the sprite and runs a callback that stores it. Background preloading is held back until the
 * remote configuration has been handled, since that decides which file it reads for an id.
 * Routines and callbacks hold this object by plain pointer and targets by weak reference, so a
 * target may vanish during a load but the cache must not.
 */
#include "shell/PictureCache.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "foundation/GameServices.h"
#include "platform/Files.h"
#include "shell/BackgroundConfigJson.h"
#include "shell/GameResources.h"
#include "shell/StagePictureLoader.h"
#include "ui/Image.h"

namespace CoreUI {

namespace {

// Gives a loaded picture to whichever target asked, if it still exists.
void GiveSprite(ui::Image* target, engine::Sprite sprite) {
    target->sprite = std::move(sprite);
}
void GiveSprite(engine::SpriteRenderer* target, engine::Sprite sprite) {
    target->sprite = std::move(sprite);
}

// File, target and act are taken by value because the routine outlives the call; loader and scene
// are references and must last until the load ends. A failed load or a vanished target ends it
// without running act.
template <class Target>
engine::Routine LoadInto(StagePictureLoader& loader, engine::Scene& scene, std::filesystem::path file,
                         engine::Ref<Target> target, std::function<void()> act) {
    std::shared_ptr<engine::Texture> texture;
    co_await loader.LoadTexture(scene, file, &texture);
    // A target queued for destruction this frame counts as gone.
    if (!texture || !target || target->GetNode().IsDestroying())
        co_return;
    // Resource pictures join the shared cache, so a later synchronous look-up finds them.
    GameResources::Put(texture->Name(), texture);
    // The sprite goes in before act, with no wait between, because the id caches read it back from
    // the target inside act. Overlapping loads on one target therefore still cache the right
    // picture for each id.
    GiveSprite(target.Get(), engine::Sprite::Whole(texture));
    if (act)
        act();
}

}  // namespace

StagePictureLoader& PictureCache::PictureLoader() {
    if (!pictureLoader_)
        pictureLoader_ = std::make_shared<StagePictureLoader>();
    return *pictureLoader_;
}

void PictureCache::ShowBackground(ui::Image* target, int id) {
    if (!target)
        return;
    if (auto it = dicBackground.find(id); it != dicBackground.end()) {
        target->sprite = it->second;
        target->GetNode().SetActive(true);
        return;
    }
    LoadImageAssetFolder(target, "Background/" + std::to_string(id) + ".jpg",
                         [this, ref = engine::Ref<ui::Image>(target), id] {
                             if (!ref)
                                 return;
                             dicBackground[id] = ref->sprite;
                             ref->GetNode().SetActive(true);
                         });
}

// --- Pictures ---

void PictureCache::PreloadAvatar() {
    // Fills ids 1 to 8 within this call, so later requests for them need no routine; id 9 is
    // loaded when first asked for.
    for (int k = 1; k <= kPreloadedAvatarCount; ++k)
        dicAvatars[k] = GameResources::Sprite("Avatars/" + std::to_string(k));
}

// act runs once a picture is on the image, at once on a cache hit and after the load on a miss; a
// null image or a failed load never runs it.
void PictureCache::LoadCharacterAvatarVer2(ui::Image* img, int id, Action act) {
    if (!img)
        return;
    if (auto it = dicAvatars.find(id); it != dicAvatars.end()) {
        img->sprite = it->second;
        img->GetNode().SetActive(true);
        if (act)
            act();
        return;
    }
    LoadImageResources(img, "Avatars/" + std::to_string(id),
                       [this, ref = engine::Ref<ui::Image>(img), id, act = std::move(act)] {
                           if (ref)
                               dicAvatars[id] = ref->sprite;
                           if (act)
                               act();
                       });
}

void PictureCache::PreloadBackground() {
    // One preload for the whole run, however often this is asked for.
    if (backgroundPreloadStarted_)
        return;
    backgroundPreloadStarted_ = true;
    host_.StartRoutine(WaitBackgroundRemoteConfig());
}

engine::Routine PictureCache::WaitBackgroundRemoteConfig() {
    co_await engine::WaitUntil([this] { return isLoadBgConfigCompleted; });
    // Starts the ten routines without waiting for any, so backgrounds enter the map in whatever
    // order they finish.
    for (int id = 1; id <= kBackgroundCount; ++id) host_.StartRoutine(LoadBackgroundAssetFolderCorou(id));
}

engine::Routine PictureCache::LoadBackgroundAssetFolderCorou(int id) {
    std::string path = "Background/" + std::to_string(id) + ".jpg";
    // The first entry with this id and isReplace set wins: id 3 then comes from ReplaceBg/3.jpg
    // instead of Background/3.jpg.
    for (const BackgroundConfigData& entry : bgConfigData.data) {
        if (entry.id == id && entry.isReplace) {
            path = "ReplaceBg/" + std::to_string(id) + ".jpg";
            break;
        }
    }
    const std::string file = GetFileLocationAssetFolder(path);
    if (file.empty())
        co_return;
    std::shared_ptr<engine::Texture> texture;
    co_await PictureLoader().LoadTexture(host_.GetNode().GetScene(), file, &texture);
    // Nothing is stored on failure, so a later ShowBackground for this id tries again.
    if (!texture)
        co_return;
    dicBackground[id] = engine::Sprite::Whole(std::move(texture));
}

// The asset folder's picture at `path`, refused when the path would leave the folder.
template <class Target>
void PictureCache::LoadAsset(Target* target, const std::string& path, Action act) {
    const std::string file = GetFileLocationAssetFolder(path);
    if (!target || file.empty())
        return;
    host_.StartRoutine(LoadInto(PictureLoader(), host_.GetNode().GetScene(), file,
                                engine::Ref<Target>(target), std::move(act)));
}

// A built-in resource picture, named without its extension.
template <class Target>
void PictureCache::LoadResource(Target* target, const std::string& path, Action act) {
    if (!target)
        return;
    const auto file = GameResources::ResourceFile(path, {".png", ".jpg"});
    if (!file) {
        spdlog::warn("resources: no picture '{}'", path);
        return;
    }
    host_.StartRoutine(LoadInto(PictureLoader(), host_.GetNode().GetScene(), *file,
                                engine::Ref<Target>(target), std::move(act)));
}

// Plain overloads for the two target types: the template bodies are in this file, so other files
// could not instantiate them.
void PictureCache::LoadImageAssetFolder(ui::Image* target, const std::string& path, Action act) {
    LoadAsset(target, path, std::move(act));
}
void PictureCache::LoadImageAssetFolder(engine::SpriteRenderer* target, const std::string& path, Action act) {
    LoadAsset(target, path, std::move(act));
}
void PictureCache::LoadImageResources(ui::Image* target, const std::string& path, Action act) {
    LoadResource(target, path, std::move(act));
}
void PictureCache::LoadImageResources(engine::SpriteRenderer* target, const std::string& path, Action act) {
    LoadResource(target, path, std::move(act));
}

std::string PictureCache::GetFileLocationAssetFolder(const std::string& path) const {
    // Paths come from other screens and, through them, from remote data: never outside the folder.
    const auto file = platform::ResolveInside(Services().files.assetDir, path);
    return file ? file->string() : std::string{};
}

// --- Configuration ---

void PictureCache::BackgroundRemoteConfigHandle(const std::string& json) {
    // A JSON object needs at least its two braces, so anything shorter counts as no configuration.
    if (json.size() < 2) {
        spdlog::info("Background remote config null!!!");
    } else {
        const BackgroundConfigParse parsed = ParseBackgroundConfigJson(json);
        switch (parsed.status) {
            case BackgroundConfigParse::Status::Absent:
                break;
            case BackgroundConfigParse::Status::Failed:
                spdlog::error("Background remote config: {}", parsed.error);
                // Entries kept from an earlier call go too, so the preload falls back to the
                // Background files.
                bgConfigData = AllBackgroundConfigData{};
                break;
            case BackgroundConfigParse::Status::Parsed:
                // Matching entries are added to those already held, and appVersion must be set
                // before this runs or the comparison drops them.
                for (const BackgroundConfigData& entry : parsed.value.data)
                    if (entry.version == appVersion)
                        bgConfigData.data.push_back(entry);
                break;
        }
    }
    // Set on every path, even with no or broken configuration; otherwise
    // WaitBackgroundRemoteConfig would wait forever.
    isLoadBgConfigCompleted = true;
}

}  // namespace CoreUI
