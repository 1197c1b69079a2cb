#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "ui/Font.h"
#include "ui/Graphic.h"

struct SDL_Renderer;

namespace ui {

// A run of UTF-8 text in DejaVu Sans, laid out in its rectangle and drawn as one textured quad.
// Glyphs are rendered white at the canvas's pixel scale, so colour, tint and group alpha come from
// the vertex colour and the text stays sharp at any window size. Textures are shared through a
// process-wide cache keyed by content and style.
class Text : public Graphic {
  public:
    enum class HorizontalAlign : uint8_t { Left, Center, Right };
    enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

    std::string text;     // UTF-8; "\n" starts a new line
    float fontSize = 40;  // canvas units
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = false;  // break lines at the rectangle's width (words, then characters)

    Text();
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    void DrawUI(UiDrawContext& context) override;

    // Size of the laid-out text in canvas units (wrapped at the rect width when wrap is on).
    engine::Vec2 PreferredSize() const;
    size_t LineCount() const;
    float LineHeight() const;  // canvas units: the font's height at this size
    // The foot of a caret standing before byte `byteOffset` of `text` (the bottom of its line box),
    // in the node's local space like RectTransform::LocalRect.
    engine::Vec2 CaretPosition(size_t byteOffset) const;

    // What the last draw used; null before the first draw or when nothing shows.
    const std::shared_ptr<engine::Texture>& RenderedTexture() const { return texture_; }

    // The shared texture cache: least recently used entries go first once either cap is passed.
    static constexpr size_t kDefaultCacheEntries = 256;
    static constexpr size_t kDefaultCacheBytes = size_t{32} << 20;
    static void SetCacheCapacity(size_t maxEntries, size_t maxBytes = kDefaultCacheBytes);
    static size_t CacheSize();
    static size_t CacheBytes();
    // Drops every text texture, cached or held by a Text: call before destroying the renderer.
    static void ClearCache();

  private:
    struct Line {
        size_t begin = 0, end = 0;  // bytes of `text`
        int width = 0;              // pixels
    };
    struct Layout {
        std::string text;
        int pixelSize = 0;
        int wrapPixels = 0;  // 0: no wrapping
        bool bold = false;
        bool valid = false;
        uint32_t version = 0;
        std::vector<Line> lines;
        int width = 0, height = 0;  // pixels of the whole block
        int lineSkip = 0, fontHeight = 0;
        float pixelsPerUnit = 1;
    };

    float PixelsPerUnitForLayout() const;
    // Lays the text out again when its content, size or wrap width changed.
    const Layout& EnsureLayout(float pixelsPerUnit) const;
    void BreakLines(TTF_Font* font, int wrapPixels) const;
    int MeasurePixels(TTF_Font* font, size_t begin, size_t end) const;
    // Top-left of the text block in local space.
    engine::Vec2 BlockOrigin(const Layout& layout) const;
    int LineOffsetPixels(const Layout& layout, const Line& line) const;
    std::shared_ptr<engine::Texture> RenderTexture(SDL_Renderer* renderer) const;

    mutable Layout layout_;
    mutable std::string scratch_;  // null-terminated pieces for SDL_ttf
    std::shared_ptr<engine::Texture> texture_;
    uint32_t textureVersion_ = 0;  // layout version the texture was made from
    bool textureCurrent_ = false;  // texture_ (null included) matches the layout and renderer
    HorizontalAlign textureAlign_ = HorizontalAlign::Left;
    SDL_Renderer* textureRenderer_ = nullptr;
    size_t registryIndex_ = 0;

    friend struct TextRegistry;
};

}  // namespace ui
