#pragma once
// The avatar and background pictures the stage and the screens show, decoded once and kept by id;
// the picture loads other screens ask for; the remote background configuration.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/Texture.h"
#include "shell/BackgroundConfigData.h"

namespace engine {
class Component;
class SpriteRenderer;
}  // namespace engine
namespace ui {
class Image;
}

namespace CoreUI {

class StagePictureLoader;

class PictureCache {
  public:
    using Action = std::function<void()>;

    static constexpr int kPreloadedAvatarCount = 8;
    static constexpr int kBackgroundCount = 10;

    explicit PictureCache(engine::Component& host) : host_(host) {}

    std::map<int, engine::Sprite> dicAvatars;
    std::map<int, engine::Sprite> dicBackground;
    bool isLoadBgConfigCompleted = false;
    AllBackgroundConfigData bgConfigData;
    // The version remote background entries are kept for.
    std::string appVersion;

    void PreloadAvatar();
    void LoadCharacterAvatarVer2(ui::Image* img, int id, Action act);
    // Once the background configuration has been handled, decodes the backgrounds on worker threads.
    void PreloadBackground();
    // Background `id` on `target`: from the cache, or loaded and then cached.
    void ShowBackground(ui::Image* target, int id);
    void LoadImageAssetFolder(ui::Image* target, const std::string& path, Action act);
    void LoadImageAssetFolder(engine::SpriteRenderer* target, const std::string& path, Action act);
    void LoadImageResources(ui::Image* target, const std::string& path, Action act);
    void LoadImageResources(engine::SpriteRenderer* target, const std::string& path, Action act);
    // Empty (logged) when path would leave the asset folder.
    std::string GetFileLocationAssetFolder(const std::string& path) const;
    void BackgroundRemoteConfigHandle(const std::string& json);

  private:
    engine::Routine WaitBackgroundRemoteConfig();
    engine::Routine LoadBackgroundAssetFolderCorou(int id);
    StagePictureLoader& PictureLoader();
    template <class Target>
    void LoadAsset(Target* target, const std::string& path, Action act);
    template <class Target>
    void LoadResource(Target* target, const std::string& path, Action act);

    engine::Component& host_;
    std::shared_ptr<StagePictureLoader> pictureLoader_;  // worker threads, started on first use
    bool backgroundPreloadStarted_ = false;
};

}  // namespace CoreUI
