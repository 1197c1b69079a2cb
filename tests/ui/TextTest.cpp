/*
 * Checks text by drawing it with SDL's software renderer and reading the pixels back, and by
 * asking Text for its line count, preferred size and cached texture. Stage owns the surface, the
 * renderer and the scene; a test adds Texts, changes their fields, calls Draw and then inspects
 * the surface or the textures. The font folder, the open fonts and the texture cache are shared by
 * the whole process, so Stage sets the folder when it is built and clears the rest when it goes.
 * Two Stages should therefore not be alive at once.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ImageCodec.h"
#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Color;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {

// Falls back to the system's DejaVu folder unless the build directory is set and really holds the
// regular font file. Testing for the file and not just the folder keeps a build without its fonts
// from hiding the fallback.
void UseBuildFonts() {
    fs::path folder = "/usr/share/fonts/truetype/dejavu";
    if (const char* build = std::getenv("VELMORA_BUILD_DIR");
        build && fs::exists(fs::path(build) / "assets/fonts" / Fonts::kRegularFile))
        folder = fs::path(build) / "assets/fonts";
    Fonts::SetFolder(folder);
}

// The bounds are inclusive, so a width in pixels is right - left + 1. Check Any() first: with no
// ink the centres come out as -1, which looks like a position.
struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive pixel bounds; -1 when none
    bool Any() const { return left >= 0; }
    float CentreX() const { return (left + right) / 2.0f; }
    float CentreY() const { return (top + bottom) / 2.0f; }
};

// A canvas drawn by the software renderer into a surface that the test reads back.
struct Stage {
    engine::SurfacePtr surface;
    // The deleter is part of the type, so the pointer starts out null with SDL_DestroyRenderer
    // attached and gets its renderer in the constructor. Declared after the surface, it is
    // destroyed before the surface it draws into.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    engine::Scene scene;  // after the renderer: its Texts go first
    Canvas* canvas = nullptr;
    int width, height;

    Stage(int w, int h) : width(w), height(h) {
        UseBuildFonts();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(w, h);
    }
    // This body runs before any member is destroyed, so the cached textures are released while
    // their renderer still exists. The capacity is put back because some tests shrink it and the
    // setting would carry over into the next test.
    ~Stage() {
        Text::ClearCache();
        Text::SetCacheCapacity(Text::kDefaultCacheEntries, Text::kDefaultCacheBytes);
        Fonts::Shutdown();
    }

    // The position is the offset from the default anchor, and y grows upward. The Text belongs to
    // the scene; the pointer is only for changing and inspecting it.
    Text* AddText(const std::string& s, Vec2 size, Vec2 position = {}, float fontSize = 60) {
        Text* t = CreateUiElement<Text>(scene, "text", canvas->Root());
        t->GetRectTransform()->SetSizeDelta(size);
        t->GetRectTransform()->SetAnchoredPosition(position);
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }

    // Repaints the whole surface, so ink from an earlier call does not add to the next
    // measurement. The canvas is drawn directly, without stepping the scene; a test that needs
    // component updates has to call Step itself.
    void Draw(Color background = Color::Black()) {
        const engine::Color32 b = engine::ToColor32(background);
        SDL_SetRenderDrawColor(renderer.get(), b.r, b.g, b.b, b.a);
        SDL_RenderClear(renderer.get());
        engine::RenderContext context(renderer.get());
        context.BeginPass(nullptr, engine::Affine2{}, width, height);
        canvas->Draw(context);
        context.Flush();
        // SDL may hold draw commands back in a batch. Without this flush the surface could still
        // show the previous picture when a test reads it.
        SDL_RenderFlush(renderer.get());
    }

    // RGBA32 stores the bytes as R, G, B, A on any machine, so index 0 is red. The row offset uses
    // the pitch because rows may be padded. Coordinates are not checked and must lie inside the
    // surface.
    const uint8_t* PixelAt(int x, int y) const {
        return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    }

    // Pixels whose red channel is over `threshold` (white or red ink on black).
    Ink InkBounds(int threshold = 128) const {
        Ink ink;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (PixelAt(x, y)[0] <= threshold)
                    continue;
                if (!ink.Any()) {
                    ink = {x, y, x, y};
                    continue;
                }
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    }

    // The brightest value of one channel over the whole surface. It shows a colour or an opacity
    // without knowing where the glyphs fell, as long as the background is dark in that channel.
    uint8_t MaxChannel(int channel) const {
        uint8_t m = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) m = std::max(m, PixelAt(x, y)[channel]);
        return m;
    }
};

}  // namespace

// ---- Alignment and scale: where the ink lands ----

struct AlignCase {
    const char* name;
    Text::HorizontalAlign h;
    Text::VerticalAlign v;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PutsTheInkWhereTheAlignmentSays) {
    const AlignCase& c = GetParam();
    Stage stage(1080, 1920);  // one canvas unit per pixel
    // Rect 600 x 300 centred: pixels x 240..840, y 810..1110.
    Text* t = stage.AddText("Hello", {600, 300}, {}, 60);
    t->horizontalAlign = c.h;
    t->verticalAlign = c.v;
    stage.Draw();
    const Ink ink = stage.InkBounds();
    ASSERT_TRUE(ink.Any());
    EXPECT_GT(ink.right - ink.left, 100) << "five letters at 60 px";
    // The tolerances are fractions of the font size. At 60 the left case accepts ink from 240 to
    // 249, which allows for the blank margin beside a glyph; the top case accepts 810 to 837,
    // which allows for the space above capitals.
    const float em = 60;
    switch (c.h) {
        case Text::HorizontalAlign::Left:
            EXPECT_GE(ink.left, 240);
            EXPECT_LE(ink.left, 240 + 0.15f * em);
            break;
        case Text::HorizontalAlign::Center:
            EXPECT_NEAR(ink.CentreX(), 540, 3);
            break;
        case Text::HorizontalAlign::Right:
            EXPECT_LE(ink.right, 840);
            EXPECT_GE(ink.right, 840 - 0.15f * em);
            break;
    }
    // "Hello" has no descender: its ink ends on the baseline, about a quarter em above the line box.
    switch (c.v) {
        case Text::VerticalAlign::Top:
            EXPECT_GE(ink.top, 810);
            EXPECT_LE(ink.top, 810 + 0.45f * em);
            break;
        case Text::VerticalAlign::Middle:
            // The line box is centred, not the ink in it, so the ink may sit up to 12 pixels from
            // the middle.
            EXPECT_NEAR(ink.CentreY(), 960, 0.2f * em);
            break;
        case Text::VerticalAlign::Bottom:
            EXPECT_LE(ink.bottom, 1110);
            EXPECT_GE(ink.bottom, 1110 - 0.45f * em);
            break;
    }
}

// Six of the nine combinations, covering each horizontal and each vertical choice twice. The last
// argument turns the case's name into the suffix of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rect, TextAlignment,
    ::testing::Values(AlignCase{"TopLeft", Text::HorizontalAlign::Left, Text::VerticalAlign::Top},
                      AlignCase{"MiddleCentre", Text::HorizontalAlign::Center, Text::VerticalAlign::Middle},
                      AlignCase{"BottomRight", Text::HorizontalAlign::Right, Text::VerticalAlign::Bottom},
                      AlignCase{"TopRight", Text::HorizontalAlign::Right, Text::VerticalAlign::Top},
                      AlignCase{"BottomLeft", Text::HorizontalAlign::Left, Text::VerticalAlign::Bottom},
                      AlignCase{"MiddleLeft", Text::HorizontalAlign::Left, Text::VerticalAlign::Middle}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextDraw, EachLineOfAParagraphIsAlignedOnItsOwn) {
    Stage stage(1080, 1920);
    Text* t = stage.AddText("a\nwide line", {900, 400}, {}, 60);
    t->horizontalAlign = Text::HorizontalAlign::Right;
    stage.Draw();
    const Ink all = stage.InkBounds();
    ASSERT_TRUE(all.Any());
    // The short first line ends at the right edge too, not at the left of the wide one.
    Ink first;
    // Forty rows from the topmost ink take in the first line only. If the paragraph were aligned
    // as one block, 'a' would start level with the wide line, far to the left of 930.
    for (int y = all.top; y < all.top + 40; ++y)
        for (int x = 0; x < 1080; ++x)
            if (stage.PixelAt(x, y)[0] > 128)
                first.left = first.left < 0 ? x : std::min(first.left, x);
    EXPECT_GT(first.left, 990 - 60) << "'a' sits against the right edge (x 990)";
}

TEST(TextDraw, RendersAtTheCanvasPixelScaleAndTakesColourAndGroupAlpha) {
    // Each call builds and destroys its own Stage, so the second size starts with an empty cache
    // and cannot be handed the texture made for the first.
    auto inkHeight = [](int width, int height, float* textureHeight) {
        Stage stage(width, height);
        Text* t = stage.AddText("H", {400, 200}, {}, 100);
        stage.Draw();
        *textureHeight = static_cast<float>(t->RenderedTexture()->Height());
        const Ink ink = stage.InkBounds();
        return ink.bottom - ink.top + 1;
    };
    float texFull = 0, texHalf = 0;
    const int full = inkHeight(1080, 1920, &texFull);
    // At 540 x 960 a unit is half a pixel, so the 100-unit font is rendered at 50 pixels. Had the
    // large texture been scaled down instead, the ink would halve but the texture height would
    // not.
    const int half = inkHeight(540, 960, &texHalf);
    // Glyphs are rendered for the target's pixels, not scaled from the reference size.
    EXPECT_NEAR(texHalf, texFull / 2, 2);
    EXPECT_NEAR(half, full / 2.0, 1.5);
    EXPECT_GT(full, 65) << "a 100-unit capital H is about 73 px tall";

    Stage stage(1080, 1920);
    Text* t = stage.AddText("H", {400, 200}, {}, 100);
    t->color = Color{1, 0, 0, 1};
    stage.Draw();
    EXPECT_GE(stage.MaxChannel(0), 250);
    EXPECT_EQ(stage.MaxChannel(1), 0) << "white glyphs times a red colour";
    stage.canvas->GetNode().AddComponent<CanvasGroup>()->alpha = 0.5f;
    stage.Draw();
    // Half of 255 is 127.5; the margin covers rounding. The group sits on the canvas node, so its
    // alpha has to reach the Text below it.
    EXPECT_NEAR(stage.MaxChannel(0), 128, 3);
}

TEST(TextDraw, DrawsTexelForTexelAtOneToOne) {
    // At one pixel a unit, with the rect's corner on a whole pixel, the target gets SDL_ttf's
    // coverage unchanged: no resampling blur and no seam between the quad's triangles.
    Stage stage(1080, 1920);
    Text* t = stage.AddText("Wardrobe & vanity", {800, 200}, {0, 0}, 48);  // top-left at pixel (140, 860)
    stage.Draw();
    // Rendered at 48 because one unit is one pixel here, so this is the same font size the Text
    // uses. The surface belongs to the caller, hence the owning pointer below.
    SDL_Surface* reference =
        TTF_RenderUTF8_Blended(Fonts::Get(48, false), t->text.c_str(), {255, 255, 255, 255});
    ASSERT_TRUE(reference);
    engine::SurfacePtr owned(reference);
    ASSERT_EQ(reference->format->format, SDL_PIXELFORMAT_ARGB8888);
    int differing = 0;
    for (int y = 0; y < reference->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(reference->pixels) +
                                                            y * reference->pitch);
        for (int x = 0; x < reference->w; ++x) {
            // In ARGB8888 the top byte is alpha, which for white blended text is the coverage.
            // White drawn over black with that alpha leaves the same number in the red channel. A
            // difference of up to 2 passes as blend rounding.
            const int expected = static_cast<int>(row[x] >> 24);
            differing += std::abs(stage.PixelAt(140 + x, 860 + y)[0] - expected) > 2;
        }
    }
    EXPECT_EQ(differing, 0);
}

// ---- Layout: lines and preferred size ----

TEST(TextLayout, LineBreaksFollowNewlinesAndTheWrapWidth) {
    // Widths are given in multiples of the measured word, so the expected line counts do not hang
    // on exact glyph sizes. Nothing is drawn: the layout queries answer from the current text,
    // wrap flag and rect, which is why one probe can serve all cases.
    Stage stage(1080, 1920);
    Text* probe = stage.AddText("aaaa", {2000, 200});
    const float word = probe->PreferredSize().x;
    ASSERT_GT(word, 60);
    const float lineHeight = probe->LineHeight();

    struct Case {
        const char* text;
        bool wrap;
        float width;  // in words of "aaaa"
        size_t lines;
    };
    const Case cases[] = {
        {"one\ntwo\nthree", false, 10, 3}, {"a\n\nb", false, 10, 3},  // an empty line keeps its place
        {"trailing\n", false, 10, 2},      {"aaaa aaaa aaaa", false, 1.5f, 1},  // no wrap: one long line
        {"aaaa aaaa aaaa", true, 10, 1},   {"aaaa aaaa aaaa", true, 2.5f, 2},
        {"aaaa aaaa aaaa", true, 1.5f, 3}, {"aaaa aaaa\naaaa", true, 1.5f, 3},
        {"aaaaaaaaaaaa", true, 1.4f, 3},  // one long word breaks by characters
        {"ééééééééé", true, 1.0f, 3},     // two-byte characters break whole
    };
    // In a rect 2.5 words wide, two words and a space fit and the third wraps, giving 2 lines.
    // Twelve letters at 1.4 words have room for 5 a line, so they split 5, 5, 2. Nine accented
    // letters give 3 lines whether 3 or 4 fit on one.
    for (const Case& c : cases) {
        probe->text = c.text;
        probe->wrap = c.wrap;
        probe->GetRectTransform()->SetSizeDelta({c.width * word, 200});
        EXPECT_EQ(probe->LineCount(), c.lines) << c.text << " in " << c.width;
        const Vec2 size = probe->PreferredSize();
        // An empty line adds its full height, so "a\n\nb" must measure about three line heights.
        // The factor 0.99 leaves room for rounding.
        EXPECT_GE(size.y, (c.lines - 1) * lineHeight + lineHeight * 0.99f) << c.text;
        if (c.wrap) {
            EXPECT_LE(size.x, c.width * word + 0.5f) << c.text << ": no line is wider than the rect";
        }
    }
}

TEST(TextLayout, ANarrowerRectWrapsIntoMoreLinesAndATallerPreferredSize) {
    Stage stage(1080, 1920);
    Text* t = stage.AddText(
        "Pick a dress, a pair of shoes and a hat, then show your look to the judges of the contest.",
        {900, 200}, {}, 50);
    t->wrap = true;
    const Vec2 wide = t->PreferredSize();
    const size_t wideLines = t->LineCount();
    t->GetRectTransform()->SetSizeDelta({400, 200});
    // Read after the rect has changed and without a draw in between, so a size remembered from the
    // 900-unit layout would fail the checks that follow.
    const Vec2 narrow = t->PreferredSize();
    EXPECT_GT(t->LineCount(), wideLines);
    EXPECT_GT(narrow.y, wide.y);
    EXPECT_LE(narrow.x, 400);
    EXPECT_GE(wideLines, 2u);

    // What is drawn is what was measured.
    t->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    stage.Draw();
    const Ink ink = stage.InkBounds();
    ASSERT_TRUE(ink.Any());
    EXPECT_LE(ink.right - ink.left + 1, 400);
    // The ink is a little shorter than the preferred height, because the first line has space
    // above its letters and the last has space below. Below 80 percent, lines would be missing.
    EXPECT_GT(ink.bottom - ink.top, narrow.y * 0.8f);
    EXPECT_LE(ink.bottom - ink.top, narrow.y);
}

// ---- The texture cache ----

TEST(TextCache, ReusesSharesAndRemakesTexturesByContentAndStyle) {
    // Text, size and weight decide which texture is used; position, colour and, for a single line,
    // alignment do not.
    Stage stage(1080, 1920);
    Text* a = stage.AddText("Velmora", {600, 100}, {0, 200});
    Text* b = stage.AddText("Velmora", {600, 100}, {0, -200});
    b->horizontalAlign = Text::HorizontalAlign::Center;  // one line: alignment does not change its pixels
    stage.Draw();
    // Holding a strong pointer keeps this texture alive through the test, so a new texture cannot
    // take its address and look equal by chance. The pointer is declared after the stage and so is
    // released before the renderer.
    const std::shared_ptr<engine::Texture> first = a->RenderedTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(b->RenderedTexture(), first) << "equal texts share one texture";
    EXPECT_EQ(Text::CacheSize(), 1u);

    stage.Draw();
    EXPECT_EQ(a->RenderedTexture(), first) << "unchanged text keeps its texture";
    EXPECT_EQ(Text::CacheSize(), 1u);

    struct Change {
        const char* name;
        void (*apply)(Text&);
        void (*undo)(Text&);
    };
    const Change changes[] = {
        {"text", [](Text& t) { t.text = "Velmora!"; }, [](Text& t) { t.text = "Velmora"; }},
        {"size", [](Text& t) { t.fontSize = 61; }, [](Text& t) { t.fontSize = 60; }},
        {"bold", [](Text& t) { t.bold = true; }, [](Text& t) { t.bold = false; }},
    };
    // Only `a` changes, so `b` shows that the shared texture is replaced for one Text and not
    // altered in place. The undo step has to find the old texture by its content, since `a` itself
    // has moved on to another.
    for (const Change& c : changes) {
        c.apply(*a);
        stage.Draw();
        ASSERT_TRUE(a->RenderedTexture()) << c.name;
        EXPECT_NE(a->RenderedTexture(), first) << c.name << " makes a new texture";
        EXPECT_EQ(b->RenderedTexture(), first) << c.name;
        c.undo(*a);
        stage.Draw();
        EXPECT_EQ(a->RenderedTexture(), first) << c.name << " undone finds the cached one";
    }
    // Colour is a vertex colour: no new texture.
    a->color = Color{0.3f, 0.6f, 0.9f, 0.5f};
    stage.Draw();
    EXPECT_EQ(a->RenderedTexture(), first);
}

TEST(TextCache, EvictsTheLeastRecentlyUsedAtTheCap) {
    Stage stage(1080, 1920);
    Text::SetCacheCapacity(3);
    Text* writer = stage.AddText("", {600, 100}, {0, 300});
    // Weak pointers watch the textures without keeping them alive. Expired therefore means that
    // neither the cache nor a Text holds the texture any more.
    std::weak_ptr<engine::Texture> made[5];
    const char* words[] = {"zero", "one", "two", "three", "four"};
    for (int i = 0; i < 3; ++i) {
        writer->text = words[i];
        stage.Draw();
        made[i] = writer->RenderedTexture();
    }
    // Using "zero" again makes "one" the oldest.
    Text* reader = stage.AddText("zero", {600, 100}, {0, -300});
    stage.Draw();
    EXPECT_EQ(reader->RenderedTexture(), made[0].lock());

    // The cache holds "zero", "one" and "two", and this fourth text forces one out. The writer
    // also lets go of "two" here, so from now on only the cache keeps that one alive.
    writer->text = words[3];
    stage.Draw();
    EXPECT_EQ(Text::CacheSize(), 3u);
    EXPECT_TRUE(made[1].expired()) << "'one' was the least recently used";
    EXPECT_FALSE(made[2].expired()) << "only the cache holds 'two'";
    Text* probe = stage.AddText("zero", {600, 100});
    stage.Draw();
    EXPECT_EQ(probe->RenderedTexture(), made[0].lock()) << "'zero' is still cached";

    // A texture a Text still draws survives eviction; it is only no longer shared.
    made[3] = writer->RenderedTexture();
    // Three new texts fill all three places, so nothing older keeps its place in the cache.
    // "three" lives on through the writer, while "two" has no other holder and is freed.
    for (const char* w : {"five", "six", "seven"}) {
        reader->text = w;
        stage.Draw();
    }
    EXPECT_EQ(Text::CacheSize(), 3u);
    EXPECT_FALSE(made[3].expired()) << "held by writer";
    EXPECT_TRUE(made[2].expired());
}

TEST(TextCache, TextChangingEveryFrameStaysWithinTheCapsAndClearReleasesEverything) {
    Stage stage(1080, 1920);
    // At most 16 textures and 1 MiB. Both limits are checked after each draw, so a cache that
    // outgrew them for a moment and was trimmed later would fail.
    Text::SetCacheCapacity(16, size_t{1} << 20);
    Text* counter = stage.AddText("", {800, 100}, {}, 80);
    std::weak_ptr<engine::Texture> firstFrame;
    for (int frame = 0; frame < 600; ++frame) {
        // Multiplying by a constant gives 600 different strings of varying length, so no frame can
        // reuse an earlier frame's texture.
        counter->text = "Score " + std::to_string(frame * 7919);
        stage.Draw();
        if (frame == 0)
            firstFrame = counter->RenderedTexture();
        ASSERT_LE(Text::CacheSize(), 16u);
        ASSERT_LE(Text::CacheBytes(), size_t{1} << 20);
    }
    EXPECT_TRUE(firstFrame.expired()) << "old frames' textures are freed";

    // A byte budget smaller than one texture still keeps the newest.
    Text::SetCacheCapacity(16, 1);
    EXPECT_EQ(Text::CacheSize(), 1u);

    // The counter still holds this texture when the cache is cleared. Emptying the cache alone
    // would leave it alive, so expiry proves that the Text gave up its own pointer as well.
    std::weak_ptr<engine::Texture> held = counter->RenderedTexture();
    Text::ClearCache();
    EXPECT_EQ(Text::CacheSize(), 0u);
    EXPECT_TRUE(held.expired()) << "texts let go too, so the renderer can be destroyed after";
    stage.Draw();
    EXPECT_TRUE(counter->RenderedTexture()) << "and the next draw renders it again";
}

TEST(Fonts, AMissingFontFolderGivesNullAndDrawsNothing) {
    Stage stage(1080, 1920);
    // Set after the Stage is built, because its constructor selects a working folder.
    Fonts::SetFolder(fs::path(testing::TempDir()) / "no-fonts-here");
    EXPECT_EQ(Fonts::Get(40, false), nullptr);
    Text* t = stage.AddText("Hello", {600, 100});
    stage.Draw();
    EXPECT_FALSE(t->RenderedTexture());
    EXPECT_FALSE(stage.InkBounds().Any());
    UseBuildFonts();
    // Asks for the same size and weight that failed above, so an earlier failure must not be
    // remembered once the folder is right.
    EXPECT_NE(Fonts::Get(40, false), nullptr);
    EXPECT_NE(Fonts::Get(40, true), Fonts::Get(40, false));
    EXPECT_EQ(Fonts::Get(40, true), Fonts::Get(40, true)) << "opened once";
}

// ---- A picture to look at ----

TEST(TextDraw, GalleryPicture) {
    // Lays out samples from top to bottom, with `y` as the running position in canvas units, saves
    // the picture and then checks one thing in it by pixel: the caret.
    Stage stage(540, 960);  // the default window: half a pixel per canvas unit
    RectTransform* root = stage.canvas->Root();
    Image* bg = CreateUiElement<Image>(stage.scene, "bg", root);
    bg->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bg->color = Color::FromBytes(250, 240, 245);
    bg->raycastTarget = false;

    const Color ink = Color::FromBytes(60, 30, 70);
    float y = 820;
    for (float size : {28.0f, 40.0f, 60.0f, 90.0f}) {
        Text* t = stage.AddText("Velmora dress-up " + std::to_string(static_cast<int>(size)),
                                {1000, size * 1.3f}, {0, y}, size);
        t->color = ink;
        // Moves down by the height of the line plus a gap of 20. From 820 the four sizes lead to
        // 763.6, 691.6, 593.6 and 456.6, where the bold title goes.
        y -= size * 1.3f + 20;
    }
    Text* boldTitle = stage.AddText("Bold and centred", {1000, 90}, {0, y}, 70);
    boldTitle->bold = true;
    boldTitle->horizontalAlign = Text::HorizontalAlign::Center;
    boldTitle->color = Color::FromBytes(200, 40, 120);
    y -= 120;
    const char* aligns[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        Image* box = CreateUiElement<Image>(stage.scene, "box", root);
        box->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {900, 70});
        box->color = Color::FromBytes(230, 215, 230);
        Text* t = stage.AddText(aligns[i], {900, 70}, {0, y}, 48);
        // The cast relies on the enumerators having the values 0, 1, 2 in the order of the labels
        // above.
        t->horizontalAlign = static_cast<Text::HorizontalAlign>(i);
        t->verticalAlign = Text::VerticalAlign::Middle;
        t->color = ink;
        y -= 90;
    }
    Image* paragraphBox = CreateUiElement<Image>(stage.scene, "para-box", root);
    // The pivot is on the top edge, so `y` is the top of this box and not its middle as for the
    // boxes above. That is why 500 is taken off afterwards: 420 for the box and 80 for the gap.
    paragraphBox->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, y}, {700, 420});
    paragraphBox->color = Color::FromBytes(255, 255, 255);
    Text* paragraph = CreateUiElement<Text>(stage.scene, "para", paragraphBox->GetRectTransform());
    // Stretched to the box with a size delta of -40, which leaves a margin of 20 on each side: a
    // text area of 660 x 380.
    paragraph->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    paragraph->text =
        "Wrapped paragraph: pick a dress, a pair of shoes and a hat, then walk on stage.\n"
        "A new line starts here. Überlange Wörter, café, naïve.";
    paragraph->fontSize = 40;
    paragraph->wrap = true;
    paragraph->horizontalAlign = Text::HorizontalAlign::Center;
    paragraph->color = ink;
    y -= 500;

    InputField* field = InputField::Create(stage.scene, "name", root, {700, 110}, 52, "Your name");
    field->GetRectTransform()->SetAnchoredPosition({0, y});
    field->GetNode().GetComponent<Image>()->color = Color::FromBytes(255, 255, 255);
    InputField* empty = InputField::Create(stage.scene, "empty", root, {700, 110}, 52, "Your name");
    empty->GetRectTransform()->SetAnchoredPosition({0, y - 140});
    empty->GetNode().GetComponent<Image>()->color = Color::FromBytes(255, 255, 255);
    stage.scene.Step(1.0 / 60);  // Start
    // Text and focus are given after the first step has run Start; the caret needs the second step
    // to reach its place.
    field->SetText("Amélie");
    field->ActivateInputField();
    stage.scene.Step(1.0 / 60);  // places the caret
    // SDL's text input mode belongs to the process and not to the scene, so it would outlast this
    // test if left on.
    SDL_StopTextInput();
    stage.Draw();

    // Without a build directory in the environment, the picture goes to the test framework's
    // temporary folder.
    const fs::path out = std::getenv("VELMORA_BUILD_DIR")
                             ? fs::path(std::getenv("VELMORA_BUILD_DIR")) / "test-output"
                             : fs::path(testing::TempDir());
    fs::create_directories(out);
    EXPECT_TRUE(engine::SavePng(stage.surface.get(), out / "ui_text_gallery.png"));

    // The caret stands just after the last character of the focused field.
    const Vec2 caretCanvas = field->textComponent->GetRectTransform()->GetNode().WorldMatrix().Apply(
        field->textComponent->CaretPosition(field->text().size()));
    const Vec2 caretPixel = stage.canvas->CanvasToPixels().Apply(caretCanvas);
    const int cx = static_cast<int>(std::lround(caretPixel.x));
    // Pixel y grows downward, so this samples 12 pixels, or 24 canvas units, above the caret
    // point, within the height of the bar.
    const int cy = static_cast<int>(std::lround(caretPixel.y)) - 12;
    const uint8_t* caret = stage.PixelAt(cx, cy);
    EXPECT_LT(caret[0], 100) << "a dark caret at " << cx << "," << cy;
    // Eight pixels to the right is clear of the bar but still inside the field. Together the two
    // samples tell a thin caret from a dark area.
    const uint8_t* pastCaret = stage.PixelAt(cx + 8, cy);
    EXPECT_GT(pastCaret[0], 200) << "white field after it";
}
