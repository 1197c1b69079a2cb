/*
 * Breaks text into lines with SDL_ttf, renders them into one white texture with coverage in alpha,
 * and draws that as a tinted quad. EnsureLayout works in whole pixels, rebuilds only when an input
 * changed and raises a version. DrawUI watches that version to decide when to ask the shared cache
 * for a texture or render a new one. Measuring calls use the canvas's scale so that they and the
 * drawing share one layout. The cache and the list of live texts are static and take no lock.
 */
#include "ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <unordered_map>

#include "engine/ImageCodec.h"
#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Vec2;

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Moves at least one byte, so loops built on it end. From the start of a two-byte character at 0
// it returns 2.
size_t NextBoundary(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

// Holds what the pixels depend on. Colour is absent because it is applied when drawing; the
// renderer is present because an SDL texture belongs to the one that made it.
struct CacheKey {
    std::string text;
    SDL_Renderer* renderer = nullptr;
    int pixelSize = 0;
    int wrapPixels = 0;
    bool bold = false;
    Text::HorizontalAlign align = Text::HorizontalAlign::Left;

    bool operator==(const CacheKey&) const = default;
};

// Hashes what the pointer refers to, so a key built on the stack finds the equal one stored in the
// list.
struct KeyHash {
    size_t operator()(const CacheKey* k) const {
        size_t h = std::hash<std::string>{}(k->text);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<const void*>{}(k->renderer));
        mix(static_cast<size_t>(k->pixelSize));
        mix(static_cast<size_t>(k->wrapPixels));
        // Bold takes the lowest bit and the alignment those above it, so the two don't overlap.
        mix(static_cast<size_t>(k->bold) | (static_cast<size_t>(k->align) << 1));
        return h;
    }
};
// Compares contents as well: comparing addresses would never match a lookup key with a stored one.
struct KeyEqual {
    bool operator()(const CacheKey* a, const CacheKey* b) const { return *a == *b; }
};

// Least recently used first out. Entries hold shared textures, so evicting one a Text still draws
// only stops further sharing of it.
class TextTextureCache {
  public:
    std::shared_ptr<engine::Texture> Find(const CacheKey& key) {
        auto it = index_.find(&key);
        if (it == index_.end())
            return nullptr;
        // Splicing moves the node to the front without copying it, so the iterators and key
        // pointers in the index stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }

    // The key must not be in the cache yet, so call Find first. With a duplicate, the index would
    // keep pointing at the older entry's key.
    void Insert(CacheKey key, std::shared_ptr<engine::Texture> texture) {
        // Counted at four bytes a pixel: 200 by 30 comes to 24000.
        const size_t bytes =
            static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()) * 4;
        lru_.push_front(Entry{std::move(key), std::move(texture), bytes});
        // Points at the key inside the list node, whose address doesn't change, and not at the
        // parameter, which has been moved from.
        index_[&lru_.front().key] = lru_.begin();
        bytes_ += bytes;
        Trim();
    }

    void SetCapacity(size_t maxEntries, size_t maxBytes) {
        // A limit of 0 becomes 1, so a texture just inserted is never evicted by the entry count.
        maxEntries_ = std::max<size_t>(1, maxEntries);
        maxBytes_ = maxBytes;
        Trim();
    }

    void Clear() {
        // The index goes first, since its keys point into the list.
        index_.clear();
        lru_.clear();
        bytes_ = 0;
    }

    size_t Size() const { return lru_.size(); }
    size_t Bytes() const { return bytes_; }

  private:
    struct Entry {
        CacheKey key;
        std::shared_ptr<engine::Texture> texture;
        size_t bytes;
    };

    void Trim() {
        // The newest entry stays even when it alone is over the byte budget: it is about to be drawn.
        while (lru_.size() > maxEntries_ || (bytes_ > maxBytes_ && lru_.size() > 1)) {
            Entry& last = lru_.back();
            bytes_ -= last.bytes;
            // Must come before pop_back: erasing hashes and compares the key, which lives in that
            // entry.
            index_.erase(&last.key);
            lru_.pop_back();
        }
    }

    // Front is the most recently used. The list owns the keys that index_ points to.
    std::list<Entry> lru_;
    std::unordered_map<const CacheKey*, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;
    size_t bytes_ = 0;
    size_t maxEntries_ = Text::kDefaultCacheEntries;
    size_t maxBytes_ = Text::kDefaultCacheBytes;
};

TextTextureCache& Cache() {
    static TextTextureCache cache;
    return cache;
}

}  // namespace

// Every live Text, so clearing the cache also lets go of the textures they hold.
struct TextRegistry {
    // Created by the first Text's constructor, before that constructor finishes, so it also
    // outlives a Text with static storage.
    static std::vector<Text*>& Live() {
        static std::vector<Text*> live;
        return live;
    }
    static void Add(Text* t) {
        t->registryIndex_ = Live().size();
        Live().push_back(t);
    }
    // Takes constant time: the last Text moves into the freed slot and learns its new index, so
    // the order isn't kept. Removing index 1 of four puts the one from index 3 there. Removing the
    // last one itself works the same way.
    static void Remove(Text* t) {
        auto& live = Live();
        Text* last = live.back();
        live[t->registryIndex_] = last;
        last->registryIndex_ = t->registryIndex_;
        live.pop_back();
    }
    static void DropTextures() {
        for (Text* t : Live()) {
            t->texture_.reset();
            t->textureRenderer_ = nullptr;
            // Makes the next DrawUI look for a texture again, even though the layout hasn't
            // changed.
            t->textureCurrent_ = false;
        }
    }
};

Text::Text() {
    TextRegistry::Add(this);
}

Text::~Text() {
    TextRegistry::Remove(this);
}

void Text::SetCacheCapacity(size_t maxEntries, size_t maxBytes) {
    Cache().SetCapacity(maxEntries, maxBytes);
}

size_t Text::CacheSize() {
    return Cache().Size();
}

size_t Text::CacheBytes() {
    return Cache().Bytes();
}

// Both steps are needed: textures are shared, and one is freed only when the cache and the Texts
// holding it have let go.
void Text::ClearCache() {
    Cache().Clear();
    TextRegistry::DropTextures();
}

// The nearest canvas counts, starting with this node. Without one, the last layout's scale is
// reused, so measuring doesn't throw that layout away.
float Text::PixelsPerUnitForLayout() const {
    for (const engine::Node* n = &GetNode(); n; n = n->Parent()) {
        if (const auto* canvas = n->GetComponent<Canvas>())
            return canvas->PixelsPerUnit();
    }
    return layout_.pixelsPerUnit;
}

// Measures the run as a whole, because kerning makes the sum of single widths differ. SDL_ttf
// needs a terminated string, hence the copy into scratch_, which the next call overwrites. An
// empty run or a failure counts as 0.
int Text::MeasurePixels(TTF_Font* font, size_t begin, size_t end) const {
    if (end <= begin)
        return 0;
    scratch_.assign(layout_.text, begin, end - begin);
    int w = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, nullptr) != 0)
        return 0;
    return w;
}

// Appends byte ranges into layout_.text, so the caller must have stored the text and emptied the
// lines. A wrapPixels of 0 or less means no wrapping.
void Text::BreakLines(TTF_Font* font, int wrapPixels) const {
    const std::string& s = layout_.text;
    std::vector<Line>& lines = layout_.lines;
    // Takes the spaces before a word along with it: in "ab cd", starting from 2 gives 5. The gap
    // between words is thus part of the measured width.
    auto wordEnd = [&s](size_t from, size_t end) {
        while (from < end && s[from] == ' ') ++from;
        while (from < end && s[from] != ' ') ++from;
        return from;
    };
    auto paragraph = [&](size_t pb, size_t pe) {
        if (wrapPixels <= 0 || pb == pe) {
            // An empty paragraph still adds a line, so blank lines keep their height.
            lines.push_back({pb, pe, MeasurePixels(font, pb, pe)});
            return;
        }
        size_t pos = pb;
        // With letters and spaces 10 wide and a limit of 50, "aaa bb cccccccc" becomes "aaa",
        // "bb", "ccccc" and "ccc": "aaa bb" would need 60, and the last word is split because it
        // is too wide on its own.
        while (pos < pe) {
            size_t lineEnd = pos;
            int lineWidth = 0;
            // As many whole words as fit.
            for (size_t scan = pos; scan < pe;) {
                const size_t w = wordEnd(scan, pe);
                const int width = MeasurePixels(font, pos, w);
                if (width > wrapPixels)
                    break;
                lineEnd = scan = w;
                lineWidth = width;
            }
            if (lineEnd == pos) {
                // A word wider than the line: as many characters as fit, at least one.
                const size_t end = wordEnd(pos, pe);
                // The first character is taken even when it is too wide. Otherwise pos would stand
                // still and the loop would never end.
                lineEnd = NextBoundary(s, pos);
                lineWidth = MeasurePixels(font, pos, lineEnd);
                while (lineEnd < end) {
                    const size_t next = NextBoundary(s, lineEnd);
                    const int width = MeasurePixels(font, pos, next);
                    if (width > wrapPixels)
                        break;
                    lineEnd = next;
                    lineWidth = width;
                }
            }
            lines.push_back({pos, lineEnd, lineWidth});
            pos = lineEnd;
            while (pos < pe && s[pos] == ' ') ++pos;  // the break swallows the spaces
        }
    };
    // Runs at least once, so empty text has one line, and text ending in a line break has an empty
    // last line.
    for (size_t pb = 0;;) {
        size_t pe = s.find('\n', pb);
        const bool last = pe == std::string::npos;
        if (last)
            pe = s.size();
        // Drops the carriage return of a Windows line ending. The check against pb keeps an empty
        // paragraph from looking at the byte before it.
        paragraph(pb, pe > pb && s[pe - 1] == '\r' ? pe - 1 : pe);
        if (last)
            break;
        pb = pe + 1;
    }
}

const Text::Layout& Text::EnsureLayout(float pixelsPerUnit) const {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(pixelsPerUnit > 0))
        pixelsPerUnit = 1;
    // Size 16 at 1.5 pixels per unit gives a 24 pixel font.
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, Fonts::kMaxPixelSize);
    int wrapPixels = 0;
    if (wrap) {
        const float width = GetRectTransform() ? GetRectTransform()->Size().x : 0;
        // The small addition keeps a width such as 99.995, a rounding error short of 100, from
        // losing a pixel. At least 1, because 0 would turn wrapping off.
        wrapPixels = std::max(1, static_cast<int>(std::floor(width * pixelsPerUnit + 0.01f)));
    }
    Layout& l = layout_;
    // The scale is compared exactly, so callers that differ in the last bit would rebuild the
    // layout in turn. The text, the costliest to compare, comes last.
    if (l.valid && l.pixelSize == pixelSize && l.wrapPixels == wrapPixels && l.bold == bold &&
        l.pixelsPerUnit == pixelsPerUnit && l.text == text)
        return l;

    l.text = text;
    l.pixelSize = pixelSize;
    l.wrapPixels = wrapPixels;
    l.bold = bold;
    l.pixelsPerUnit = pixelsPerUnit;
    // Set before the font is fetched: when that fails, the empty layout stands until one of the
    // inputs changes.
    l.valid = true;
    ++l.version;
    l.lines.clear();
    l.width = l.height = l.lineSkip = l.fontHeight = 0;
    TTF_Font* font = Fonts::Get(pixelSize, bold);
    if (!font)
        return l;
    l.lineSkip = TTF_FontLineSkip(font);
    l.fontHeight = TTF_FontHeight(font);
    BreakLines(font, wrapPixels);
    for (const Line& line : l.lines) l.width = std::max(l.width, line.width);
    // Three lines with a skip of 20 and a font height of 22 take 2 * 20 + 22 = 62. BreakLines has
    // added at least one line, so the subtraction can't wrap around.
    l.height = static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.fontHeight;
    return l;
}

Vec2 Text::PreferredSize() const {
    const Layout& l = EnsureLayout(PixelsPerUnitForLayout());
    return {static_cast<float>(l.width) / l.pixelsPerUnit, static_cast<float>(l.height) / l.pixelsPerUnit};
}

// Zero when the font couldn't be had, otherwise at least one.
size_t Text::LineCount() const {
    return EnsureLayout(PixelsPerUnitForLayout()).lines.size();
}

float Text::LineHeight() const {
    const Layout& l = EnsureLayout(PixelsPerUnitForLayout());
    return static_cast<float>(l.fontHeight) / l.pixelsPerUnit;
}

// The top left corner of the text block in local space, y up. Text larger than the rectangle
// sticks out on the sides its alignment leaves open.
Vec2 Text::BlockOrigin(const Layout& l) const {
    const engine::Rect r = GetRectTransform() ? GetRectTransform()->LocalRect() : engine::Rect{};
    const float w = static_cast<float>(l.width) / l.pixelsPerUnit;
    const float h = static_cast<float>(l.height) / l.pixelsPerUnit;
    Vec2 o;
    switch (horizontalAlign) {
        case HorizontalAlign::Left:
            o.x = r.x;
            break;
        case HorizontalAlign::Center:
            o.x = r.x + (r.width - w) / 2;
            break;
        case HorizontalAlign::Right:
            o.x = r.xMax() - w;
            break;
    }
    switch (verticalAlign) {
        case VerticalAlign::Top:
            o.y = r.yMax();
            break;
        case VerticalAlign::Middle:
            // With the rectangle from -50 to 50 and a block 20 high, the top is at -50 + 60 = 10
            // and the bottom at -10.
            o.y = r.y + (r.height + h) / 2;
            break;
        case VerticalAlign::Bottom:
            o.y = r.y + h;
            break;
    }
    return o;
}

// Relative to the widest line, since BlockOrigin places the block as a whole. Whole pixels keep
// the glyphs from being resampled.
int Text::LineOffsetPixels(const Layout& l, const Line& line) const {
    switch (horizontalAlign) {
        case HorizontalAlign::Left:
            return 0;
        case HorizontalAlign::Center:
            return (l.width - line.width) / 2;
        case HorizontalAlign::Right:
            return l.width - line.width;
    }
    return 0;
}

Vec2 Text::CaretPosition(size_t byteOffset) const {
    const Layout& l = EnsureLayout(PixelsPerUnitForLayout());
    const Vec2 origin = BlockOrigin(l);
    TTF_Font* font = Fonts::Get(l.pixelSize, l.bold);
    if (l.lines.empty() || !font)
        return origin;
    // An offset past the end of the text means its end.
    byteOffset = std::min(byteOffset, l.text.size());
    // Finds the last line that begins at or before the offset, so an offset on a wrap belongs to
    // the start of the following line.
    size_t i = 0;
    while (i + 1 < l.lines.size() && l.lines[i + 1].begin <= byteOffset) ++i;
    const Line& line = l.lines[i];
    // An offset among the spaces swallowed by a break is held at the end of its line.
    const size_t end = std::clamp(byteOffset, line.begin, line.end);
    const int x = LineOffsetPixels(l, line) + MeasurePixels(font, line.begin, end);
    // The bottom edge of the line, counted down from the top of the block.
    const int y = static_cast<int>(i) * l.lineSkip + l.fontHeight;
    return {origin.x + static_cast<float>(x) / l.pixelsPerUnit,
            origin.y - static_cast<float>(y) / l.pixelsPerUnit};
}

// Uses layout_ as it stands, so EnsureLayout must have run. Null when there is no font, no area or
// no surface.
std::shared_ptr<engine::Texture> Text::RenderTexture(SDL_Renderer* renderer) const {
    const Layout& l = layout_;
    TTF_Font* font = Fonts::Get(l.pixelSize, l.bold);
    if (!font || l.width <= 0 || l.height <= 0)
        return nullptr;
    engine::SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, l.width, l.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!block) {
        spdlog::error("text: no {}x{} surface: {}", l.width, l.height, SDL_GetError());
        return nullptr;
    }
    // White everywhere, coverage in alpha: the vertex colour does the rest.
    for (int y = 0; y < l.height; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        auto* row = static_cast<uint8_t*>(block->pixels) + static_cast<ptrdiff_t>(y) * block->pitch;
        for (int x = 0; x < l.width; ++x) {
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = 0;
        }
    }
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const Line& line = l.lines[i];
        if (line.end <= line.begin)
            continue;
        scratch_.assign(l.text, line.begin, line.end - line.begin);
        engine::SurfacePtr glyphs(
            TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}));
        // The copy below reads alpha from the top eight bits of a pixel, which holds only in this
        // format.
        if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!glyphs)
            continue;  // a line of nothing but spaces has no ink
        const int x0 = LineOffsetPixels(l, line);
        const int y0 = static_cast<int>(i) * l.lineSkip;
        // A glyph surface may be larger than the measured size, and the excess would be written
        // past the row or the block.
        const int w = std::min(glyphs->w, l.width - x0);
        const int h = std::min(glyphs->h, l.height - y0);
        // Lines may overlap by a pixel of descent: keep the stronger coverage.
        for (int y = 0; y < h; ++y) {
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                                static_cast<ptrdiff_t>(y) * glyphs->pitch);
            auto* dst = static_cast<uint8_t*>(block->pixels) + static_cast<ptrdiff_t>(y0 + y) * block->pitch;
            for (int x = 0; x < w; ++x) {
                const auto a = static_cast<uint8_t>(src[x] >> 24);
                // RGBA32 is defined by byte order, so alpha is the fourth byte on any machine.
                uint8_t& d = dst[(x0 + x) * 4 + 3];
                d = std::max(d, a);
            }
        }
    }
    // The name is for logs only: the start of the text, cut at a character boundary.
    size_t cut = 0;
    while (cut < l.text.size() && cut < 24) cut = NextBoundary(l.text, cut);
    auto texture = engine::Texture::FromSurface(renderer, block.get(), "text:" + l.text.substr(0, cut));
    if (texture)
        SDL_SetTextureScaleMode(texture->Sdl(), SDL_ScaleModeLinear);  // smooth when a tween scales it
    return texture;
}

void Text::DrawUI(UiDrawContext& context) {
    // Invisible text skips layout and rendering altogether.
    if (color.a * tint.a * context.alpha <= 0)
        return;
    const engine::Affine2& m = context.canvasToPixels;
    // The canvas's own scale, bit for bit, so layout asked for outside a draw matches this one.
    const Layout& l = EnsureLayout(m.b == 0 ? std::abs(m.a) : std::hypot(m.a, m.b));
    SDL_Renderer* renderer = context.render.Sdl();
    // A changed layout, alignment or renderer calls for another lookup. Otherwise the held texture
    // is used without touching the cache.
    if (!textureCurrent_ || textureVersion_ != l.version || textureAlign_ != horizontalAlign ||
        textureRenderer_ != renderer) {
        // One line looks the same whatever its alignment, so those share a texture.
        CacheKey key{l.text,      renderer,
                     l.pixelSize, l.lines.size() > 1 ? l.wrapPixels : 0,
                     l.bold,      l.lines.size() > 1 ? horizontalAlign : HorizontalAlign::Left};
        // Holding a share keeps the texture usable after the cache has evicted it.
        texture_ = Cache().Find(key);
        if (!texture_ && l.width > 0) {
            texture_ = RenderTexture(renderer);
            if (texture_)
                Cache().Insert(std::move(key), texture_);
        }
        // Set even when no texture came out, so a failed rendering isn't tried again on each draw.
        textureCurrent_ = true;
        textureVersion_ = l.version;
        textureAlign_ = horizontalAlign;
        textureRenderer_ = renderer;
    }
    if (!texture_)
        return;

    const Vec2 origin = BlockOrigin(l);
    // The quad takes its size from the texture, so at the layout's scale one texel covers one
    // pixel.
    const float w = static_cast<float>(texture_->Width()) / l.pixelsPerUnit;
    const float h = static_cast<float>(texture_->Height()) / l.pixelsPerUnit;
    Vec2 p[4];
    CornersToPixels(context, {origin.x, origin.y - h, w, h}, p);
    // Upright and unrotated: put texels on whole pixels so the glyphs stay crisp.
    if (std::abs(p[0].x - p[1].x) < 1e-3f && std::abs(p[1].y - p[2].y) < 1e-3f) {
        // Rounds the top left corner and moves the others by the same amount, so the size stays:
        // 10.4 shifts the quad by -0.4.
        const Vec2 shift{std::round(p[1].x) - p[1].x, std::round(p[1].y) - p[1].y};
        for (Vec2& corner : p) corner += shift;
    }
    const engine::Color32 c = DrawColor(context);
    // The corners run bottom left, top left, top right, bottom right, and texture y starts at the
    // top.
    const engine::Vertex v[4] = {{p[0], c, {0, 1}}, {p[1], c, {0, 0}}, {p[2], c, {1, 0}}, {p[3], c, {1, 1}}};
    // Split along the top-left to bottom-right diagonal: SDL's software renderer then sees a
    // rectangle and copies it exactly; split the other way its triangles disagree by a texel.
    static constexpr int kIndices[6] = {1, 2, 3, 1, 3, 0};
    context.render.DrawTriangles(texture_.get(), v, kIndices);
}

}  // namespace ui
