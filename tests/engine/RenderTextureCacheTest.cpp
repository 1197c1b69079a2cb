/*
 * Checks that a texture cache decodes a picture file once, remembers what it found, and hands out
 * the same shared texture afterwards. The fixture gives a test its own temporary directory, an
 * in-memory surface with a renderer drawing to it, and a cache bound to that renderer. PNG files
 * are written into the directory, loaded through the cache and then often deleted, so that a later
 * hit can only have come from memory. Further tests feed the cache from a background prefetch, or
 * load before a renderer is attached, where textures stay pending until a draw or an explicit
 * upload call.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/PicturePrefetch.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Holds what a test needs, built afresh in SetUp. Textures a test keeps in local variables are
// released when its body ends, which is before TearDown drops the renderer they were made with.
class RenderTextureCacheTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Set before the video subsystem starts, because SDL reads the variable when it picks a
        // driver. The dummy driver needs no display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    // SDL counts subsystem starts, so this balances the one start in SetUpTestSuite.
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep test processes running at the same time
        // out of each other's files.
        dir_ = fs::temp_directory_path() /
               ("velmora-textures-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(dir_);
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_ = Renderer::CreateForSurface(surface_.get());
        // A fatal failure here skips the test body but not TearDown, which copes with a null cache
        // and renderer because it only resets pointers and removes the directory.
        ASSERT_TRUE(renderer_);
        cache_ = std::make_unique<TextureCache>(renderer_->Sdl());
    }
    void TearDown() override {
        // The cache goes before the renderer, since the textures it holds belong to that renderer.
        // The surface outlives both, as the renderer draws into it.
        cache_.reset();
        renderer_.reset();
        fs::remove_all(dir_);
    }

    // A flat 30x20 PNG of one colour.
    fs::path WritePng(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgb;
        // 600 pixels of three bytes, 1800 bytes in all, with no padding between rows.
        for (int i = 0; i < 30 * 20; ++i) rgb.insert(rgb.end(), {r, g, b});
        const fs::path path = dir_ / name;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed save the path is still returned.
        EXPECT_TRUE(SavePngRGB24(rgb.data(), 30, 20, path));
        return path;
    }

    // Draws the texture whole at the screen's centre and reads back the centre pixel's colour.
    std::vector<int> DrawnCentre(const std::shared_ptr<Texture>& texture) {
        {
            // The scene lives in an inner block, so it is gone before the pixels are read back.
            Scene scene;
            // Half the view's height is 1 unit and half the surface's height is 100 pixels.
            scene.CreateNode("camera")->AddComponent<Camera>()->orthographicSize = 1;  // 100 pixels a unit
            scene.CreateNode("swatch")->AddComponent<SpriteRenderer>(Sprite::Whole(texture));
            renderer_->RenderScene(scene);
        }
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        // An unreadable target gives an empty vector, which fails the caller's comparison with
        // three channels instead of indexing past the end.
        if (!renderer_->ReadPixelsRGB24(pixels, w, h))
            return {};
        // Row 100, column 100, three bytes a pixel: at a width of 200 this is byte 60300.
        const size_t centre = (static_cast<size_t>(100) * w + 100) * 3;
        return {pixels[centre], pixels[centre + 1], pixels[centre + 2]};
    }

    fs::path dir_;
    // Declared before the renderer so that it is also destroyed after it, as members go in reverse
    // order.
    SurfacePtr surface_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> cache_;
};

}  // namespace

TEST_F(RenderTextureCacheTest, DecodesAFileOnceWhateverTheSpelling) {
    const fs::path file = WritePng("dress.png", 200, 30, 90);
    const std::shared_ptr<Texture> first = cache_->Load(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 30);
    EXPECT_EQ(first->Height(), 20);
    EXPECT_EQ(cache_->Size(), 1u);

    fs::remove(file);  // a second decode would now fail
    EXPECT_EQ(cache_->Load(file), first);
    // The sub directory is never created and the file is already gone, so this hit rests on the
    // path being normalised into the same key, not on the disk.
    EXPECT_EQ(cache_->Load(dir_ / "." / "sub" / ".." / "dress.png"), first);
    // KeyOf gives the key that Load files a texture under, so Get reaches it without a load.
    EXPECT_EQ(cache_->Get(TextureCache::KeyOf(file)), first);
    EXPECT_EQ(cache_->Size(), 1u);
}

// The first load fails because the file is absent. Writing the file afterwards changes nothing
// until Clear, which forgets failures as well as textures.
TEST_F(RenderTextureCacheTest, RemembersAFailureUntilCleared) {
    const fs::path file = dir_ / "late.png";
    EXPECT_FALSE(cache_->Load(file));
    WritePng("late.png", 0, 0, 255);
    EXPECT_FALSE(cache_->Load(file)) << "not decoded a second time";
    // A remembered failure is not counted as an entry.
    EXPECT_EQ(cache_->Size(), 0u);

    cache_->Clear();
    EXPECT_TRUE(cache_->Load(file));
}

TEST_F(RenderTextureCacheTest, PutGetAndClear) {
    const std::shared_ptr<Texture> a = cache_->Load(WritePng("a.png", 1, 2, 3));
    const std::shared_ptr<Texture> b = cache_->Load(WritePng("b.png", 4, 5, 6));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(cache_->Get("snapshot"));

    cache_->Put("snapshot", a);
    EXPECT_EQ(cache_->Get("snapshot"), a);
    // Putting under a key in use replaces its texture, so the count stays at two loaded files plus
    // one snapshot.
    cache_->Put("snapshot", b);
    EXPECT_EQ(cache_->Get("snapshot"), b);
    EXPECT_EQ(cache_->Size(), 3u);
    // Putting null removes the entry: Get finds nothing and the size falls from 3 to 2.
    cache_->Put("snapshot", nullptr);
    EXPECT_FALSE(cache_->Get("snapshot"));
    EXPECT_EQ(cache_->Size(), 2u);

    // A remembered failure gives way to a texture put under its key.
    const fs::path missing = dir_ / "missing.png";
    EXPECT_FALSE(cache_->Load(missing));
    cache_->Put(TextureCache::KeyOf(missing), a);
    EXPECT_EQ(cache_->Load(missing), a);

    cache_->Clear();
    EXPECT_EQ(cache_->Size(), 0u);
    EXPECT_EQ(a->Width(), 30) << "textures still held elsewhere stay usable";
}

// Follows a picture from file to screen. The three channel values differ, so a swapped channel
// order would show.
TEST_F(RenderTextureCacheTest, LoadedTextureDrawsTheFilesColours) {
    const std::shared_ptr<Texture> texture = cache_->Load(WritePng("swatch.png", 200, 30, 90));
    ASSERT_TRUE(texture);
    EXPECT_EQ(DrawnCentre(texture), (std::vector<int>{200, 30, 90}));
}

TEST_F(RenderTextureCacheTest, APrefetchedPictureIsTakenOnceByTheCacheWithoutReadingTheFileAgain) {
    const fs::path ahead = WritePng("ahead.png", 10, 200, 30);
    const fs::path missing = dir_ / "missing.png";
    const fs::path other = WritePng("other.png", 1, 2, 3);
    auto prefetch = std::make_shared<PicturePrefetch>(std::vector<fs::path>{ahead, missing}, 2);

    // Off the list: the caller decodes it itself. A file that does not decode answers with no pixels.
    EXPECT_FALSE(prefetch->Take(other).has_value());
    // Asked under another spelling, yet matched to the listed path. The answer holds a value with
    // null pixels, which tells a listed file that failed from one that was never listed.
    std::optional<PreparedPicture> failed = prefetch->Take(dir_ / "." / "missing.png");
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->rgba);

    cache_->UsePrefetch(prefetch);
    // Waits for the worker, whatever the machine's load; the file itself is no longer needed.
    fs::remove(ahead);
    std::shared_ptr<Texture> texture = cache_->Load(ahead);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 30);
    // Taken once: a second ask of the prefetch finds nothing, the cache still has it.
    EXPECT_FALSE(prefetch->Take(ahead).has_value());
    EXPECT_EQ(cache_->Load(ahead), texture);
}

TEST_F(RenderTextureCacheTest, APrefetchedLargePictureIsScannedOnItsWorkerAsAnUploadedOneIs) {
    // 300 x 300 with alpha: the right half clear, so some cells show and some do not.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(picture);
    for (int y = 0; y < 300; ++y) {
        // Steps by the surface's pitch, since a row may be longer than 300 times 4 bytes.
        auto* row = static_cast<uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        for (int x = 0; x < 300; ++x) {
            // RGBA32 means red, green, blue, alpha in memory order on either byte order. Columns 0
            // to 149 are opaque, 150 to 299 clear.
            const uint8_t texel[4] = {200, 30, 90, static_cast<uint8_t>(x < 150 ? 255 : 0)};
            std::copy(std::begin(texel), std::end(texel), row + x * 4);
        }
    }
    const fs::path file = dir_ / "half.png";
    ASSERT_TRUE(SavePng(picture.get(), file));
    // The reference: the same pixels turned into a texture directly, without file, cache or
    // prefetch.
    const std::shared_ptr<Texture> direct = Texture::FromSurface(renderer_->Sdl(), picture.get(), "direct");
    ASSERT_TRUE(direct && direct->Coverage());

    cache_->UsePrefetch(std::make_shared<PicturePrefetch>(std::vector<fs::path>{file}, 1));
    const std::shared_ptr<Texture> prefetched = cache_->Load(file);
    ASSERT_TRUE(prefetched && prefetched->Coverage());
    EXPECT_TRUE(prefetched->Coverage()->partial);
    EXPECT_FALSE(prefetched->Opaque());
    // The worker's scan must mark the same cells as the direct one.
    EXPECT_EQ(prefetched->Coverage()->filled, direct->Coverage()->filled);
    EXPECT_EQ(prefetched->Width(), 300);
}

TEST_F(RenderTextureCacheTest, PicturesLoadedBeforeTheRendererUploadWhenDrawnOrAskedOnceItIsAttached) {
    // Being local, it is destroyed when the body ends, while the fixture's renderer still exists.
    TextureCache early;  // as start-up makes it: the renderer comes after the scene
    const fs::path drawnFile = WritePng("drawn.png", 200, 30, 90);
    const fs::path laterFile = WritePng("later.png", 10, 20, 30);
    const fs::path aheadFile = WritePng("ahead.png", 40, 50, 60);
    early.UsePrefetch(std::make_shared<PicturePrefetch>(std::vector<fs::path>{aheadFile}, 1));

    const std::shared_ptr<Texture> drawn = early.Load(drawnFile);
    const std::shared_ptr<Texture> later = early.Load(laterFile);
    const std::shared_ptr<Texture> ahead = early.Load(aheadFile);
    ASSERT_TRUE(drawn && later && ahead);
    // Sized and scanned at once; nothing to upload to yet, so nothing is, however often asked.
    EXPECT_EQ(drawn->Width(), 30);
    EXPECT_EQ(drawn->Height(), 20);
    EXPECT_TRUE(drawn->Opaque());
    EXPECT_EQ(drawn->Sdl(), nullptr);
    // False means nothing was uploaded; the textures stay pending.
    EXPECT_FALSE(early.UploadDeferred());
    EXPECT_TRUE(drawn->Pending() && later->Pending() && ahead->Pending());
    // Asking again returns the same pending texture, not a second decode.
    EXPECT_EQ(early.Load(drawnFile), drawn);
    EXPECT_FALSE(early.Load(dir_ / "missing.png"));

    // Attaching makes uploads possible; the textures handed out earlier are the ones that get
    // uploaded.
    early.AttachRenderer(renderer_->Sdl());
    // The first draw uploads what it draws, with the file's colours.
    EXPECT_EQ(DrawnCentre(drawn), (std::vector<int>{200, 30, 90}));
    EXPECT_FALSE(drawn->Pending());
    EXPECT_NE(drawn->Sdl(), nullptr);

    // The rest one a call, then none; loads from now on upload at once.
    EXPECT_TRUE(early.UploadDeferred());
    // Two differing flags mean exactly one of the pair was uploaded, without fixing which goes
    // first.
    EXPECT_NE(later->Pending(), ahead->Pending());
    EXPECT_TRUE(early.UploadDeferred());
    EXPECT_FALSE(later->Pending() || ahead->Pending());
    EXPECT_NE(later->Sdl(), nullptr);
    EXPECT_NE(ahead->Sdl(), nullptr);
    EXPECT_FALSE(early.UploadDeferred());
    const std::shared_ptr<Texture> after = early.Load(WritePng("after.png", 1, 2, 3));
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->Pending());
    EXPECT_NE(after->Sdl(), nullptr);
}
