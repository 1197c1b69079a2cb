// Item thumbnails, "Thumbnails/" + item key + ".png" in the built-in resource folder: each item's own
// doll pieces on a soft card (face parts and head accessories on the doll's head, so they read), and
// swatches for the colour items.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "ArtCore.h"
#include "DollAtlas.h"
#include "DollBody.h"
#include "DollRig.h"
#include "Generators.h"
#include "WardrobeItems.h"

namespace fs = std::filesystem;

namespace assetgen::wardrobe {
namespace {

using namespace doll;
using art::Picture;

// Side of each square thumbnail, in pixels; the card, the clip and the centring are all worked out
// from it.
constexpr int kSize = 256;
// Length in pixels that the tighter side of a view box is scaled to. It leaves (256 - 204) / 2 =
// 26 pixels on each side, 20 of them inside the card's edge, which lies 6 pixels in.
constexpr double kFit = 204;

// One rendered doll piece waiting to be composed. The position is its top-left corner, and one
// picture pixel counts as one art unit, which is why Bounds can add the picture's size straight to
// it.
struct Placed {
    Picture picture;
    double x = 0, y = 0;  // art space
    int order = 0;        // draw order (slot index)
};

// Position of a slot in Slots(), used as the draw order. A name that isn't in the list gives 0,
// the same as the first slot, so such a piece sorts to the back without any error.
int SlotIndex(const std::string& slot) {
    const auto& s = Slots();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].name == slot)
            return static_cast<int>(i);
    return 0;
}

// Multiplies a picture by a colour, as a slot tint does.
void Tint(Picture& p, Rgb c) {
    // Cairo may still hold pending drawing, so it is flushed before the pixels are touched
    // directly; the matching mark_dirty call below tells cairo that they changed.
    cairo_surface_flush(p.Surface());
    unsigned char* data = cairo_image_surface_get_data(p.Surface());
    const int stride = cairo_image_surface_get_stride(p.Surface());
    // Channels become factors of 0 to 255. They must start within 0..1, since a larger factor
    // could push a product past 8 bits and into the neighbouring channel.
    const uint32_t mr = static_cast<uint32_t>(std::lround(c.r * 255)), mg = static_cast<uint32_t>(std::lround(c.g * 255)),
                   mb = static_cast<uint32_t>(std::lround(c.b * 255));
    for (int y = 0; y < p.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < p.Width(); ++x) {
            const uint32_t v = row[x];
            const uint32_t a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
            // Alpha stays as it is. Cairo's colours are premultiplied, and scaling them by at most
            // 1 keeps each one no larger than alpha, so the pixel stays valid. For example, a red
            // of 200 with a factor of 128 becomes 200 * 128 / 255 = 100.
            row[x] = (a << 24) | ((r * mr / 255) << 16) | ((g * mg / 255) << 8) | (b * mb / 255);
        }
    }
    cairo_surface_mark_dirty(p.Surface());
}

// Finds a colour by item name when one is given, otherwise from the category's default item. Items
// with too few colours are passed over. The white fallback leaves a picture unchanged in Tint,
// because v * 255 / 255 is v.
Rgb DefaultColour(const char* category, size_t index, const char* name = nullptr) {
    for (const Item* i : ItemsOf(category))
        if ((name ? i->name == name : i->isDefault) && i->colors.size() > index)
            return ColorOf(i->colors[index]);
    return {1, 1, 1};
}

// True for slots of either hair group, upper or lower; Add gives both the same colour.
bool IsHairSlot(const std::string& slot) {
    for (const auto* group : {&HairUpSlots(), &HairDownSlots()})
        if (std::find(group->begin(), group->end(), slot) != group->end())
            return true;
    return false;
}

// Renders the pieces, tints them by slot and appends them to the list, keeping what is already
// there. ItemThumbnail counts on that appending to tell an item's own pieces from the head beneath
// them.
void Add(std::vector<Placed>& out, const std::vector<Piece>& pieces) {
    const Rgb skin = DefaultColour("18_SkinColor", 0), shade = DefaultColour("18_SkinColor", 1);
    // The hair colour is looked up by the name "00_L", not through the default flag as the skin
    // colours are.
    const Rgb hair = DefaultColour("03_HairColor", 0, "00_L");
    for (const Piece& piece : pieces) {
        Placed p;
        // The position goes in as zero and comes back as the place of the rendered picture in art
        // space.
        p.picture = RenderPiece(piece.paint, p.x, p.y);
        // A piece that rendered to nothing is dropped here, so it can't affect the bounds or the
        // drawing.
        if (!p.picture.Valid())
            continue;
        p.order = SlotIndex(piece.slot);
        const auto& base = SkinBaseSlots();
        const auto& sd = SkinShadeSlots();
        // The first matching group wins, so a picture is tinted at most once. Slots in none of the
        // groups keep their painted colours.
        if (std::find(base.begin(), base.end(), piece.slot) != base.end())
            Tint(p.picture, skin);
        else if (std::find(sd.begin(), sd.end(), piece.slot) != sd.end())
            Tint(p.picture, shade);
        else if (IsHairSlot(piece.slot))
            Tint(p.picture, hair);
        out.push_back(std::move(p));
    }
}

// Keeps the pieces whose slot is listed, in the order of the pieces and not of the list. Listed
// slots without a piece are simply ignored.
std::vector<Piece> Only(const std::vector<Piece>& pieces, std::initializer_list<const char*> slots) {
    std::vector<Piece> out;
    for (const Piece& p : pieces)
        for (const char* s : slots)
            if (p.slot == s)
                out.push_back(p);
    return out;
}

// Pieces of the first default item in a category. Without a default the result is empty, and Add
// then adds nothing.
std::vector<Piece> DefaultOf(const char* category) {
    for (const Item* i : ItemsOf(category))
        if (i->isDefault)
            return ItemPieces(*i);
    return {};
}

// A rectangle in art space given by its corners, with y growing downwards; the head therefore sits
// at large negative y values.
struct Box {
    double x0, y0, x1, y1;
};

Box Bounds(const std::vector<Placed>& placed) {
    // Starts inside out, so the first piece replaces all four sides. An empty list returns this
    // inverted box.
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const Placed& p : placed) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x + p.picture.Width());
        b.y1 = std::max(b.y1, p.y + p.picture.Height());
    }
    return b;
}

// Paints the background: a rounded card that is lighter at the top, a rim, and a white glow a
// little above the centre. The `true` keeps the path after the fill so that the stroke can follow
// the same edge.
void Card(cairo_t* cr, Rgb tint) {
    art::RoundedRectPath(cr, 6, 6, kSize - 12, kSize - 12, 40);
    art::FillLinear(cr, 0, 6, 0, kSize - 6, {{0, art::Lighter(tint, 0.86)}, {1, art::Lighter(tint, 0.62)}}, true);
    art::Stroke(cr, 4, art::Lighter(tint, 0.35));
    art::Glow(cr, kSize * 0.5, kSize * 0.42, kSize * 0.42, {1, 1, 1}, 0.7);
}

// Groups related categories under one card colour. Categories not named here, poses among them,
// get lilac.
Rgb CardTint(const Item& item) {
    const std::string& c = item.category;
    if (c == "02_Hair" || c == "03_HairColor")
        return palette::kPeach;
    if (c == "04_Eyebrows" || c == "05_Eyes" || c == "06_Mouth" || c == "18_SkinColor")
        return palette::kPink;
    if (c == "14_HeadAccs" || c == "15_Glasses" || c == "16_Bag" || c == "17_Back")
        return art::tone::kMint;
    if (c == "12_Socks" || c == "13_Shoes")
        return art::tone::kSky;
    return palette::kLilac;
}

// Draws the pieces over a card so that the view box is centred and fits within kFit. The view only
// sets scale and position; pieces that reach beyond it are still drawn, up to the card's edge.
Picture Compose(std::vector<Placed> placed, Box view, Rgb tint) {
    // The sort is stable, so pieces that share a slot index keep the order in which they were
    // added.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });
    const double w = view.x1 - view.x0, h = view.y1 - view.y0;
    // The smaller ratio keeps both sides within the limit. A view of 400 x 300 gives min(0.51,
    // 0.68) = 0.51, so it is drawn 204 pixels wide and 153 high.
    const double scale = std::min(kFit / w, kFit / h);
    return art::Render(kSize, kSize, false, [&](cairo_t* cr) {
        Card(cr, tint);
        cairo_save(cr);
        // Clips to the same shape as the card, since close-ups of the face draw a head much larger
        // than the view.
        art::RoundedRectPath(cr, 6, 6, kSize - 12, kSize - 12, 40);
        cairo_clip(cr);
        cairo_translate(cr, kSize / 2.0, kSize / 2.0);
        cairo_scale(cr, scale, scale);
        // Cairo applies the last transform to the points first: the view's centre moves to the
        // origin, is scaled there, and lands at (128, 128).
        cairo_translate(cr, -(view.x0 + view.x1) / 2, -(view.y0 + view.y1) / 2);
        for (const Placed& p : placed) {
            cairo_set_source_surface(cr, p.picture.Surface(), p.x, p.y);
            // The filter belongs to the source pattern, and each set_source_surface call makes a
            // new one, so it has to be set again for every piece.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    });
}

Box Square(double cx, double cy, double size) {
    return {cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2};
}

// Widens the box on all four sides, so its width and height each grow by twice `by`.
Box Grow(Box b, double by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

// Chooses by category what is drawn around the item: the body for poses, the head for hair,
// accessories and face parts, and nothing for the rest.
Picture ItemThumbnail(const Item& item) {
    const std::string& c = item.category;
    const std::vector<Piece> body = BodyPieces();
    // Pose items get their pieces from PosePieces: the name "02" selects pose 2 and every other
    // name pose 1.
    const std::vector<Piece> own = c == "01_Pose" ? PosePieces(item.name == "02" ? 2 : 1) : ItemPieces(item);
    std::vector<Placed> placed;
    const Rgb tint = CardTint(item);
    if (c == "01_Pose") {
        Add(placed, body);
        Add(placed, Only(own, {"SHOULDER_R", "FOREARM_R", "SHOULDER_L1", "FOREARM_L1", "SHOULDER_L2", "FOREARM_L2",
                              "HAND_Pose01_01_R", "HAND_Pose01_01_L1", "HAND_Pose02_R", "HAND_Pose02_L2"}));
        return Compose(std::move(placed), Grow(Bounds(placed), 20), tint);
    }
    if (c == "02_Hair" || c == "14_HeadAccs") {
        // The head and default face go in first so that the item has something to sit on. Default
        // hair is added for accessories only, as a hair item brings its own.
        Add(placed, Only(body, {"HEAD", "Blush"}));
        Add(placed, DefaultOf("05_Eyes"));
        Add(placed, DefaultOf("04_Eyebrows"));
        Add(placed, DefaultOf("06_Mouth"));
        if (c == "14_HeadAccs")
            Add(placed, DefaultOf("02_Hair"));
        // Index of the item's first own piece, which lets the loop below measure the accessory
        // without the head and hair. It has to be taken before the item is added.
        const size_t first = placed.size();
        Add(placed, own);
        Box b = Bounds(placed);
        if (c == "14_HeadAccs") {
            // Frame the accessory with some of the head under it.
            Box a{1e9, 1e9, -1e9, -1e9};
            for (size_t i = first; i < placed.size(); ++i) {
                a.x0 = std::min(a.x0, placed[i].x);
                a.y0 = std::min(a.y0, placed[i].y);
                a.x1 = std::max(a.x1, placed[i].x + placed[i].picture.Width());
                a.y1 = std::max(a.y1, placed[i].y + placed[i].picture.Height());
            }
            // The frame covers at least x -140..140 and y -880..-700, and grows where the
            // accessory reaches further. One spanning x -60..60 and y -930..-860 gives x -140..140
            // and y -930..-700.
            b = {std::min(a.x0, -140.0), std::min(a.y0, -880.0), std::max(a.x1, 140.0), std::max(a.y1, -700.0)};
        } else {
            b.y1 = std::min(b.y1, -560.0);  // long hair is framed down to the shoulders
        }
        return Compose(std::move(placed), Grow(b, 12), tint);
    }
    if (c == "04_Eyebrows" || c == "05_Eyes" || c == "06_Mouth" || c == "15_Glasses") {
        Add(placed, Only(body, {"HEAD", "Blush"}));
        // Default eyes give the other face parts a point of reference; an eye item would otherwise
        // be drawn together with a second pair.
        if (c != "05_Eyes")
            Add(placed, DefaultOf("05_Eyes"));
        Add(placed, own);
        // Fixed squares give all items of a category the same framing and scale, whatever their
        // size. The mouth is enlarged by 204 / 130, about 1.57, while glasses shrink to 204 / 240
        // = 0.85.
        const Box view = c == "06_Mouth" ? Square(0, -660, 130)
                         : c == "04_Eyebrows" ? Square(0, -712, 170)
                         : c == "05_Eyes"     ? Square(0, -686, 150)
                                              : Square(0, -690, 240);
        return Compose(std::move(placed), view, tint);
    }
    Add(placed, own);
    return Compose(std::move(placed), Grow(Bounds(placed), 10), tint);
}

// Draws a colour item: a lock for hair, a shaded ball for the rest. Hair items need at least one
// colour, the others two, since the entries are read without a check.
Picture Swatch(const Item& item) {
    const Rgb main = ColorOf(item.colors[0]);
    const Rgb tint = CardTint(item);
    return art::Render(kSize, kSize, false, [&](cairo_t* cr) {
        Card(cr, tint);
        if (item.category == "03_HairColor") {
            // A glossy lock of hair, its tip toward the half it colours.
            cairo_save(cr);
            cairo_translate(cr, kSize / 2.0, kSize / 2.0);
            // The origin is already at the card's centre, so the negative scale mirrors the lock
            // in place.
            if (item.cell == Cell::kRight)
                cairo_scale(cr, -1, 1);
            SmoothPath(cr, {{-34, -86}, {30, -92}, {58, -30}, {40, 40}, {2, 92, true}, {8, 30}, {-20, -20}, {-52, -50}});
            art::FillLinear(cr, 0, -92, 0, 92, {{0, art::Lighter(main, 0.3)}, {0.6, main}, {1, art::Darker(main, 0.2)}},
                            true);
            art::Stroke(cr, 5, palette::kPlum);
            cairo_new_path(cr);
            cairo_move_to(cr, -20, -70);
            cairo_curve_to(cr, 10, -60, 30, -20, 26, 20);
            art::Stroke(cr, 8, {1, 1, 1}, 0.6);
            cairo_restore(cr);
        } else {
            const Rgb shade = ColorOf(item.colors[1]);
            art::CirclePath(cr, kSize / 2.0, kSize / 2.0, 78);
            art::FillRadial(cr, kSize / 2.0 - 20, kSize / 2.0 - 24, 110,
                            {{0, art::Lighter(main, 0.35)}, {0.6, main}, {1, art::Darker(main, 0.12)}}, true);
            art::Stroke(cr, 5, palette::kPlum);
            art::EllipsePath(cr, kSize / 2.0 + 30, kSize / 2.0 + 28, 24, 14);
            // The second colour fades to transparent at the rim, so it blends into the ball as a
            // soft shadow.
            art::FillRadial(cr, kSize / 2.0 + 30, kSize / 2.0 + 28, 24, {{0, shade, 0.9}, {1, shade, 0}});
            art::Gloss(cr, kSize / 2.0 - 28, kSize / 2.0 - 32, 20, 12, 0.7);
        }
    });
}

bool WriteThumbnails(const Output& out) {
    const fs::path dir = out.resources / "Thumbnails";
    bool ok = true;
    for (const Item& item : Items()) {
        const fs::path file = dir / (item.Key() + ".png");
        const Picture p = IsColourCategory(item.category) ? Swatch(item) : ItemThumbnail(item);
        // `&=` evaluates its right side even after a failure, so the remaining items are still
        // written and one failure makes the whole run return false.
        ok &= Report(file, art::WritePng(Prepare(file), p));
    }
    return ok;
}

// Built during static initialisation, which hands the function to Registrar under this name;
// nothing here calls it directly.
const Registrar kThumbnails("thumbnails", WriteThumbnails);

}  // namespace
}  // namespace assetgen::wardrobe
