/*
 * Builds the fixed catalogue of wardrobe items and turns an item into the doll pieces that draw
 * it. The table is put together once, on the first call that needs it, and the lookup functions
 * then hand out pointers into that one constant copy. Garments, hair and face parts carry a look,
 * which is passed to the drawing function for their category. Hair and skin colours carry
 * "r,g,b,a" strings instead and yield no pieces. Category strings tie these steps together, so the
 * same spelling has to appear in the table rows, the category list and the dispatch.
 */
#include "WardrobeItems.h"

#include <cstdio>
#include <sstream>

#include "ArtCore.h"
#include "WardrobeDraw.h"

namespace assetgen::wardrobe {

using doll::Pattern;

namespace {

namespace c {
using namespace palette;
using namespace art::tone;
// Components run from 0 to 1. A constant declared directly in this namespace wins over one of the
// same name brought in by the two using directives, because qualified lookup such as c::kNavy
// stops at the first direct match. Names not declared here, such as c::kPink, are found through
// the directives, and would be ambiguous if both of those namespaces defined different ones.
inline constexpr Rgb kDenim{0.38, 0.54, 0.82};
inline constexpr Rgb kNavy{0.27, 0.32, 0.56};
inline constexpr Rgb kInk{0.28, 0.24, 0.33};
inline constexpr Rgb kRed{0.92, 0.32, 0.38};
inline constexpr Rgb kBrown{0.64, 0.44, 0.34};
inline constexpr Rgb kGrey{0.74, 0.74, 0.80};
inline constexpr Rgb kKhaki{0.72, 0.70, 0.48};
inline constexpr Rgb kTeal{0.32, 0.78, 0.78};
inline constexpr Rgb kStraw{0.96, 0.84, 0.56};
inline constexpr Rgb kSilver{0.86, 0.88, 0.94};
inline constexpr Rgb kViolet{0.56, 0.40, 0.82};
}  // namespace c

// Shortens a table row to one call. The cut is a plain int whose meaning depends on the item's
// category: dress::kTutu and skirt::kTutu both fit here, and a cut from the wrong namespace would
// still compile. Trim comes last, so a row that sets it must also spell out the second colour and
// the pattern.
Look L(int cut, Rgb main, Rgb second = c::kWhite, Pattern pattern = Pattern::kPlain, Rgb trim = c::kWhite) {
    // The values are matched to Look by position, so a reordering of its members has to be
    // repeated here. Second, trim and main all have the same type, and swapping them would not
    // stop the build.
    return {cut, main, second, pattern, trim};
}

// Makes an item that is drawn from a look. Colour strings, cell and isShow keep whatever Item
// gives them by default, so a row that needs another value must set it on the returned item, as
// the pose loop does.
Item Wear(const char* category, const char* name, int cost, Look look, bool isDefault = false) {
    Item item;
    item.category = category;
    item.name = name;
    item.cost = cost;
    item.isDefault = isDefault;
    item.look = look;
    return item;
}

// Makes one half of a hair colour choice. The look is left at its default because a colour has no
// shape of its own; the single string in colors holds the value, and the cell says which side it
// belongs to.
Item HairColour(const char* name, int cost, const char* colour, Cell cell, bool isDefault = false) {
    Item item;
    item.category = "03_HairColor";
    item.name = name;
    item.cost = cost;
    item.isDefault = isDefault;
    // One entry only, unlike skin, which stores two. Code that reads a second entry must first
    // know that it has a skin colour.
    item.colors = {colour};
    item.cell = cell;
    return item;
}

// Makes a skin item with two colour strings. Both arguments are const char*, so swapped tones
// would compile; the base must come first and the shade second, since their position in colors is
// all that tells them apart.
Item SkinColour(const char* name, int cost, const char* base, const char* shade, bool isDefault = false) {
    Item item;
    item.category = "18_SkinColor";
    item.name = name;
    item.cost = cost;
    item.isDefault = isDefault;
    item.colors = {base, shade};
    return item;
}

// Appends the rows category by category. The order of the push_back calls is the order ItemsOf
// returns, so moving a row moves it in its tab, whatever number its name carries. A name must be
// unique within its category, because FindItem stops at the first match and a later duplicate
// could not be reached through it.
std::vector<Item> BuildTable() {
    using P = Pattern;
    // Rows are copied in while the vector grows, so addresses of elements are not stable until the
    // table is complete. Pointers are taken only from the finished copy held by Items().
    std::vector<Item> t;
    // Body poses: not a tab; the doll picks one by what it wears.
    for (const char* pose : {"01", "02"}) {
        // The second character tells the two poses apart: "01" has '1' there and becomes the
        // default, while "02" does not. The empty braces give a value-initialised Look, which is
        // enough because ItemPieces has no branch for poses.
        Item item = Wear("01_Pose", pose, 0, {}, pose[1] == '1');
        // Set after the call because Wear has no parameter for it. This is the only place in the
        // table that changes isShow.
        item.isShow = false;
        t.push_back(item);
    }

    // Hair rows leave the main colour empty, since the colour is chosen separately through the
    // 03_HairColor rows. Only the cut, and for some styles the trim, differs from row to row.
    t.push_back(Wear("02_Hair", "01", 0, L(hair::kLong, {}), true));
    t.push_back(Wear("02_Hair", "02", 0, L(hair::kBob, {})));
    // The two empty braces are not the same as leaving the arguments out. An omitted second colour
    // falls back to white, whereas {} passes a value-initialised Rgb. They are written here only
    // to reach the trim argument, which is pink for this style.
    t.push_back(Wear("02_Hair", "03", 0, L(hair::kPigtails, {}, {}, P::kPlain, c::kPink)));
    t.push_back(Wear("02_Hair", "04", 0, L(hair::kPonytail, {}, {}, P::kPlain, c::kSky)));
    t.push_back(Wear("02_Hair", "05", 0, L(hair::kWavy, {})));
    t.push_back(Wear("02_Hair", "06", 0, L(hair::kBuns, {}, {}, P::kPlain, c::kRose)));
    t.push_back(Wear("02_Hair", "07", 500, L(hair::kSideBraid, {}, {}, P::kPlain, c::kLilac)));
    t.push_back(Wear("02_Hair", "08", 250, L(hair::kPixie, {})));
    t.push_back(Wear("02_Hair", "09", 1250, L(hair::kTwinTails, {}, {}, P::kPlain, c::kRed)));
    t.push_back(Wear("02_Hair", "10", 2000, L(hair::kPrincess, {}, {}, P::kPlain, c::kGold)));
    t.push_back(Wear("02_Hair", "11", 750, L(hair::kHime, {}, {}, P::kPlain, c::kRed)));
    t.push_back(Wear("02_Hair", "12", 250, L(hair::kTwinBraids, {}, {}, P::kPlain, c::kButter)));
    t.push_back(Wear("02_Hair", "13", 1000, L(hair::kTopKnot, {}, {}, P::kPlain, c::kMint)));
    t.push_back(Wear("02_Hair", "14", 500, L(hair::kCurlyBob, {}, {}, P::kPlain, c::kGold)));
    t.push_back(Wear("02_Hair", "15", 1500, L(hair::kSidePony, {}, {}, P::kPlain, c::kCoral)));
    t.push_back(Wear("02_Hair", "16", 2500, L(hair::kUpdo, {}, {}, P::kPlain, c::kCream)));

    // Upper (LEFT) and lower (RIGHT) hair colours; 00 is the doll's own.
    struct Hue {
        // Two digits without a side. The loop below adds "_L" or "_R" to form the item name, so
        // "03" becomes "03_L" and "03_R".
        const char* id;
        int cost;
        const char* colour;
    };
    // Each hue becomes two items, so the three free hues give 3 x 2 = 6 free cells, which fill the
    // first row of the tab. A further free hue would spill into the second row. The cost is put on
    // each side separately: hue "03" yields two rows at 250, not one row at 250 for the pair.
    const Hue hues[] = {{"00", 0, "150,98,70,255"},    {"01", 0, "255,214,128,255"}, {"02", 0, "86,70,96,255"},
                        {"03", 250, "255,152,192,255"}, {"04", 500, "186,152,242,255"}, {"05", 750, "124,192,250,255"}};
    // Left is pushed before right for each hue, so the two halves of a colour sit next to each
    // other: 00_L, 00_R, 01_L, 01_R and so on. Grouping all the left ones first would break that
    // pairing in the list.
    for (const Hue& h : hues) {
        // The joined string is a temporary that lives only until this statement ends, so the item
        // has to keep its own copy of the characters and not the pointer. The default test looks
        // at the second digit alone: "00" passes and "01" to "05" fail, but an added "10" would
        // pass too and give a second default.
        t.push_back(HairColour((std::string(h.id) + "_L").c_str(), h.cost, h.colour, Cell::kLeft, h.id[1] == '0'));
        // Both halves of hue "00" are marked as default, so this category has two default items,
        // one for each cell.
        t.push_back(HairColour((std::string(h.id) + "_R").c_str(), h.cost, h.colour, Cell::kRight, h.id[1] == '0'));
    }

    // Shared by the brow rows that use the ordinary tone. Brows have their own fixed colour and do
    // not follow the chosen hair colour, because the value is stored in the look itself.
    const Rgb browBrown{0.48, 0.30, 0.26};
    t.push_back(Wear("04_Eyebrows", "01", 0, L(brow::kSoft, browBrown), true));
    t.push_back(Wear("04_Eyebrows", "02", 0, L(brow::kStraight, browBrown)));
    t.push_back(Wear("04_Eyebrows", "03", 0, L(brow::kThin, browBrown)));
    // The bold and the determined brows use a darker brown than the shared one, written out in
    // place since just these two rows need it.
    t.push_back(Wear("04_Eyebrows", "04", 0, L(brow::kBold, {0.40, 0.25, 0.24})));
    t.push_back(Wear("04_Eyebrows", "05", 0, L(brow::kRaised, browBrown)));
    t.push_back(Wear("04_Eyebrows", "06", 0, L(brow::kWorried, browBrown)));
    t.push_back(Wear("04_Eyebrows", "07", 250, L(brow::kArched, browBrown)));
    t.push_back(Wear("04_Eyebrows", "08", 500, L(brow::kDetermined, {0.40, 0.25, 0.24})));
    t.push_back(Wear("04_Eyebrows", "09", 2000, L(brow::kDots, browBrown)));
    // Reuses the cut of the default brow with a lighter tone. An item is told apart by category
    // and name, so several rows may share a cut and differ only in colour and price.
    t.push_back(Wear("04_Eyebrows", "10", 1000, L(brow::kSoft, {0.80, 0.62, 0.36})));

    // For eyes the main colour changes from row to row, while the second stays white except in the
    // kGlam row, which passes berry.
    t.push_back(Wear("05_Eyes", "01", 0, L(eyes::kRound, {0.62, 0.40, 0.30}), true));
    t.push_back(Wear("05_Eyes", "02", 0, L(eyes::kSparkle, {0.30, 0.58, 0.92})));
    t.push_back(Wear("05_Eyes", "03", 0, L(eyes::kHappy, {0.62, 0.40, 0.30})));
    t.push_back(Wear("05_Eyes", "04", 0, L(eyes::kWink, {0.36, 0.70, 0.52})));
    t.push_back(Wear("05_Eyes", "05", 0, L(eyes::kSleepy, {0.58, 0.42, 0.86})));
    t.push_back(Wear("05_Eyes", "06", 0, L(eyes::kStarry, {0.96, 0.66, 0.22})));
    t.push_back(Wear("05_Eyes", "07", 500, L(eyes::kCat, {0.40, 0.74, 0.40})));
    t.push_back(Wear("05_Eyes", "08", 1250, L(eyes::kHeart, {0.95, 0.42, 0.62})));
    t.push_back(Wear("05_Eyes", "09", 2000, L(eyes::kGlam, {0.50, 0.34, 0.28}, c::kBerry)));
    t.push_back(Wear("05_Eyes", "10", 750, L(eyes::kDoe, {0.36, 0.62, 0.95})));
    t.push_back(Wear("05_Eyes", "11", 2500, L(eyes::kDiamond, c::kViolet)));
    // Same cut as "02", in green instead of blue and at a price. The cost is always written by
    // hand in the row; nothing derives it from the cut or the colours.
    t.push_back(Wear("05_Eyes", "12", 250, L(eyes::kSparkle, {0.30, 0.74, 0.58})));

    // The mouth's main colour is the lip tone given in the row, and "06" and "10" share the
    // lipstick cut in red and pink.
    t.push_back(Wear("06_Mouth", "01", 0, L(mouth::kSmile, c::kRose), true));
    t.push_back(Wear("06_Mouth", "02", 0, L(mouth::kOpen, c::kRose)));
    t.push_back(Wear("06_Mouth", "03", 0, L(mouth::kSmallO, c::kRose)));
    t.push_back(Wear("06_Mouth", "04", 0, L(mouth::kCat, c::kRose)));
    t.push_back(Wear("06_Mouth", "05", 0, L(mouth::kTongue, c::kRose)));
    t.push_back(Wear("06_Mouth", "06", 0, L(mouth::kLipstick, c::kRed)));
    t.push_back(Wear("06_Mouth", "07", 250, L(mouth::kGrin, c::kRose)));
    t.push_back(Wear("06_Mouth", "08", 2000, L(mouth::kKiss, c::kRed)));
    t.push_back(Wear("06_Mouth", "09", 500, L(mouth::kSmirk, c::kRose)));
    t.push_back(Wear("06_Mouth", "10", 750, L(mouth::kLipstick, c::kPink)));

    // Each tab's first row (six cells) is free, so its free basics lead; coin prices are 250 to 1500
    // (one to three battles), premium ones 2000 to 3000.
    t.push_back(Wear("07_Dress", "11", 0, L(dress::kSkater, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    // Names do not show position. "11" to "16" were given to the free basics that come first, and
    // "01" only follows them as the seventh dress. Sorting these rows by name would put priced
    // dresses in the first row.
    t.push_back(Wear("07_Dress", "12", 0, L(dress::kShirtDress, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("07_Dress", "13", 0, L(dress::kNightie, c::kLilac, c::kWhite, P::kHearts, c::kWhite)));
    t.push_back(Wear("07_Dress", "14", 0, L(dress::kTennis, c::kWhite, c::kNavy, P::kPlain, c::kRed)));
    t.push_back(Wear("07_Dress", "15", 0, L(dress::kBeach, c::kSea, c::kWhite, P::kFlowers, c::kPink)));
    t.push_back(Wear("07_Dress", "16", 0, L(dress::kSundress, c::kMint, c::kWhite, P::kFlowers, c::kLilac)));
    t.push_back(Wear("07_Dress", "01", 250, L(dress::kSundress, c::kButter, c::kWhite, P::kFlowers, c::kPink)));
    t.push_back(Wear("07_Dress", "02", 500, L(dress::kPuff, c::kPink, c::kWhite, P::kDots, c::kWhite)));
    t.push_back(Wear("07_Dress", "03", 750, L(dress::kRuffle, c::kLilac, c::kWhite, P::kPlain, c::kCream)));
    t.push_back(Wear("07_Dress", "04", 1250, L(dress::kMaxi, c::kSky, c::kWhite, P::kStripes, c::kWhite)));
    t.push_back(Wear("07_Dress", "05", 500, L(dress::kSporty, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("07_Dress", "06", 2500, L(dress::kSequin, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    // The text before the underscore matters: IsPoseExceptionDress searches the name for
    // "Hermione01", and ItemPieces passes the answer to DressPieces. Renaming the row to a plain
    // number would silently turn that flag off. The same holds for the Sakura01, Miku01, Kaori01
    // and Ai01 rows.
    t.push_back(Wear("07_Dress", "Hermione01_Gown", 3000, L(dress::kBallGown, c::kRose, c::kPink, P::kGlitter, c::kGold)));
    t.push_back(Wear("07_Dress", "Sakura01_Bloom", 2000, L(dress::kBloom, {1.0, 0.80, 0.86}, c::kRose, P::kFlowers, c::kWhite)));
    t.push_back(Wear("07_Dress", "Miku01_Idol", 1500, L(dress::kIdol, c::kTeal, c::kInk, P::kPlain, c::kPink)));
    t.push_back(Wear("07_Dress", "10", 500, L(dress::kPinafore, c::kRed, c::kWhite, P::kChecks, c::kWhite)));
    // Free rows also occur after the priced ones. This is the 17th dress, so with six cells to a
    // row it takes the fifth cell of the third row, and "18" closes that row. No dress carries the
    // default flag, as the default outfit is made of a shirt, pants and shoes.
    t.push_back(Wear("07_Dress", "17", 0, L(dress::kWrap, c::kRose, c::kWhite, P::kPlain, c::kCream)));
    t.push_back(Wear("07_Dress", "18", 0, L(dress::kSkater, c::kNavy, c::kWhite, P::kPlain, c::kSky)));
    t.push_back(Wear("07_Dress", "19", 1000, L(dress::kSlip, c::kInk, c::kInk, P::kPlain, c::kGold)));
    t.push_back(Wear("07_Dress", "20", 750, L(dress::kTutu, c::kLilac, c::kWhite, P::kGlitter, c::kGold)));
    t.push_back(Wear("07_Dress", "21", 750, L(dress::kBubble, c::kButter, c::kWhite, P::kDots, c::kPink)));
    t.push_back(Wear("07_Dress", "22", 1250, L(dress::kSlip, c::kRed, c::kRed, P::kPlain, c::kGold)));
    t.push_back(Wear("07_Dress", "23", 1000, L(dress::kSkater, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    t.push_back(Wear("07_Dress", "24", 500, L(dress::kTennis, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("07_Dress", "Kaori01_Stars", 2500, L(dress::kStarGown, c::kNavy, c::kInk, P::kGlitter, c::kGold)));
    t.push_back(Wear("07_Dress", "Ai01_Fairy", 2000, L(dress::kFairyGown, c::kMint, c::kPink, P::kPlain, c::kGold)));

    // The default top. Together with pants "01" and shoes "01" it makes up the default clothing;
    // the jacket, skirt, socks, accessory, bag and back categories have no default, so nothing
    // from them is worn by default.
    t.push_back(Wear("08_Shirt", "01", 0, L(shirt::kTee, c::kWhite, c::kPink, P::kPlain, c::kPink), true));
    t.push_back(Wear("08_Shirt", "02", 0, L(shirt::kCrop, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "09", 0, L(shirt::kPolo, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "10", 0, L(shirt::kTee, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "11", 0, L(shirt::kCami, c::kButter, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "12", 0, L(shirt::kRaglan, c::kGrey, c::kPink, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "03", 250, L(shirt::kTank, c::kPeach, c::kWhite, P::kStripes, c::kWhite)));
    t.push_back(Wear("08_Shirt", "04", 250, L(shirt::kSweater, c::kMint, c::kWhite, P::kHearts, c::kWhite)));
    t.push_back(Wear("08_Shirt", "05", 500, L(shirt::kBlouse, c::kCream, c::kPink, P::kPlain, c::kRose)));
    t.push_back(Wear("08_Shirt", "06", 750, L(shirt::kHoodie, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "07", 1250, L(shirt::kSailor, c::kWhite, c::kNavy, P::kPlain, c::kRed)));
    t.push_back(Wear("08_Shirt", "08", 250, L(shirt::kStriped, c::kWhite, c::kNavy, P::kStripes, c::kNavy)));
    t.push_back(Wear("08_Shirt", "13", 0, L(shirt::kOffShoulder, c::kPeach, c::kWhite, P::kPlain, c::kWhite)));
    // Leaving out the last two arguments means a plain pattern and white trim, the same as writing
    // P::kPlain, c::kWhite.
    t.push_back(Wear("08_Shirt", "14", 0, L(shirt::kTurtleneck, c::kInk, c::kWhite)));
    t.push_back(Wear("08_Shirt", "15", 500, L(shirt::kButtonUp, c::kWhite, c::kSky, P::kPlain, c::kSky)));
    t.push_back(Wear("08_Shirt", "16", 750, L(shirt::kPeplum, c::kRose, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "17", 500, L(shirt::kJersey, c::kRed, c::kWhite, P::kPlain, c::kNavy)));
    t.push_back(Wear("08_Shirt", "18", 750, L(shirt::kTieCrop, c::kPink, c::kWhite, P::kChecks, c::kWhite)));
    t.push_back(Wear("08_Shirt", "19", 1000, L(shirt::kHoodie, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("08_Shirt", "20", 1000, L(shirt::kOffShoulder, c::kNavy, c::kWhite, P::kPlain, c::kRed)));
    t.push_back(Wear("08_Shirt", "21", 2000, L(shirt::kSequinTop, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    t.push_back(Wear("08_Shirt", "22", 2500, L(shirt::kSequinTop, c::kSilver, c::kSky, P::kGlitter, c::kLilac)));
    t.push_back(Wear("08_Shirt", "23", 2000, L(shirt::kCami, c::kSilver, c::kWhite, P::kGlitter, c::kGold)));
    t.push_back(Wear("08_Shirt", "24", 3000, L(shirt::kPeplum, c::kInk, c::kGold, P::kGlitter, c::kGold)));

    t.push_back(Wear("09_Jacket", "09", 0, L(jacket::kTrack, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "10", 0, L(jacket::kCardigan, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "11", 0, L(jacket::kShrug, c::kWhite, c::kWhite, P::kPlain, c::kPink)));
    // Three different things are called kDenim in these rows: the cut in jacket::, the colour in
    // c:: and the pattern in P::. They are independent, so this row can combine the denim cut and
    // pattern with a sky main colour and keep the denim blue as its second colour.
    t.push_back(Wear("09_Jacket", "12", 0, L(jacket::kDenim, c::kSky, c::kDenim, P::kDenim, c::kWhite)));
    t.push_back(Wear("09_Jacket", "13", 0, L(jacket::kPuffer, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "14", 0, L(jacket::kKimono, c::kPeach, c::kWhite, P::kFlowers, c::kRose)));
    t.push_back(Wear("09_Jacket", "01", 500, L(jacket::kDenim, c::kDenim, c::kNavy, P::kDenim, c::kGold)));
    t.push_back(Wear("09_Jacket", "02", 750, L(jacket::kBlazer, c::kRose, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("09_Jacket", "03", 250, L(jacket::kCardigan, c::kButter, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "04", 500, L(jacket::kBolero, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "05", 250, L(jacket::kVest, c::kSky, c::kWhite, P::kChecks, c::kWhite)));
    t.push_back(Wear("09_Jacket", "06", 1500, L(jacket::kBiker, c::kInk, c::kSilver, P::kPlain, c::kSilver)));
    t.push_back(Wear("09_Jacket", "07", 500, L(jacket::kRaincoat, c::kButter, c::kWhite, P::kPlain, c::kSea)));
    t.push_back(Wear("09_Jacket", "08", 1250, L(jacket::kVarsity, c::kRed, c::kCream, P::kPlain, c::kCream)));
    t.push_back(Wear("09_Jacket", "15", 0, L(jacket::kWindbreaker, c::kSky, c::kNavy, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "16", 0, L(jacket::kTrack, c::kNavy, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "17", 1000, L(jacket::kTrench, c::kStraw, c::kWhite, P::kPlain, c::kBrown)));
    t.push_back(Wear("09_Jacket", "18", 1250, L(jacket::kPeacoat, c::kNavy, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("09_Jacket", "19", 1500, L(jacket::kTuxedo, c::kInk, c::kNight, P::kPlain, c::kRed)));
    t.push_back(Wear("09_Jacket", "20", 750, L(jacket::kPuffer, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("09_Jacket", "21", 2500, L(jacket::kFurCoat, c::kCream, c::kWhite)));
    t.push_back(Wear("09_Jacket", "22", 2000, L(jacket::kSequinBlazer, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    t.push_back(Wear("09_Jacket", "23", 2500, L(jacket::kSequinBlazer, c::kSilver, c::kSky, P::kGlitter, c::kLilac)));
    t.push_back(Wear("09_Jacket", "24", 2000, L(jacket::kKimono, c::kNavy, c::kGold, P::kStars, c::kGold)));

    // Unlike shirts and pants, the first skirt is not a default although it is free. Marking it as
    // one would give the default outfit two bottoms, since pants "01" already has the flag.
    t.push_back(Wear("10_Skirt", "01", 0, L(skirt::kMini, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "09", 0, L(skirt::kSkater, c::kRed, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "10", 0, L(skirt::kTennis, c::kWhite, c::kWhite, P::kPlain, c::kNavy)));
    t.push_back(Wear("10_Skirt", "11", 0, L(skirt::kMidi, c::kButter, c::kWhite, P::kFlowers, c::kWhite)));
    t.push_back(Wear("10_Skirt", "12", 0, L(skirt::kCargo, c::kKhaki, c::kWhite, P::kPlain, c::kBrown)));
    t.push_back(Wear("10_Skirt", "13", 0, L(skirt::kMini, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "02", 250, L(skirt::kPleated, c::kNavy, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "03", 500, L(skirt::kTutu, c::kLilac, c::kWhite, P::kGlitter, c::kPink)));
    t.push_back(Wear("10_Skirt", "04", 750, L(skirt::kMaxi, c::kPeach, c::kWhite, P::kFlowers, c::kWhite)));
    t.push_back(Wear("10_Skirt", "05", 500, L(skirt::kTiered, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "06", 500, L(skirt::kPencil, c::kInk, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("10_Skirt", "07", 1000, L(skirt::kBubble, c::kPink, c::kWhite, P::kDots, c::kRose)));
    t.push_back(Wear("10_Skirt", "08", 250, L(skirt::kDenim, c::kDenim, c::kNavy, P::kDenim, c::kGold)));
    t.push_back(Wear("10_Skirt", "14", 0, L(skirt::kSarong, c::kSea, c::kWhite, P::kFlowers, c::kWhite)));
    t.push_back(Wear("10_Skirt", "15", 0, L(skirt::kPleated, c::kPink, c::kWhite, P::kChecks, c::kWhite)));
    t.push_back(Wear("10_Skirt", "16", 750, L(skirt::kWrap, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "17", 500, L(skirt::kButtonFront, c::kDenim, c::kNavy, P::kDenim, c::kGold)));
    t.push_back(Wear("10_Skirt", "18", 750, L(skirt::kRibbon, c::kPink, c::kWhite, P::kDots, c::kRose)));
    t.push_back(Wear("10_Skirt", "19", 500, L(skirt::kSkater, c::kNavy, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("10_Skirt", "20", 1250, L(skirt::kMermaid, c::kInk, c::kInk, P::kPlain, c::kGold)));
    t.push_back(Wear("10_Skirt", "21", 2000, L(skirt::kMermaid, c::kRed, c::kRed, P::kPlain, c::kGold)));
    t.push_back(Wear("10_Skirt", "22", 2000, L(skirt::kBallet, c::kLilac, c::kWhite, P::kGlitter, c::kWhite)));
    t.push_back(Wear("10_Skirt", "23", 2500, L(skirt::kTutu, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    t.push_back(Wear("10_Skirt", "24", 2000, L(skirt::kSkater, c::kGold, c::kCream, P::kGlitter, c::kWhite)));

    // The only pants row with the default flag. As with the other defaults, the flag is the last
    // argument of Wear and not of L, so its place outside the inner bracket matters.
    t.push_back(Wear("11_Pants", "01", 0, L(pants::kJeans, c::kDenim, c::kNavy, P::kDenim, c::kGold), true));
    t.push_back(Wear("11_Pants", "02", 0, L(pants::kShorts, c::kDenim, c::kNavy, P::kDenim, c::kGold)));
    t.push_back(Wear("11_Pants", "09", 0, L(pants::kTrack, c::kNavy, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "10", 0, L(pants::kPyjama, c::kLilac, c::kWhite, P::kHearts, c::kWhite)));
    t.push_back(Wear("11_Pants", "11", 0, L(pants::kBiker, c::kInk, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("11_Pants", "12", 0, L(pants::kWideLeg, c::kCream, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "03", 250, L(pants::kCapri, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "04", 500, L(pants::kFlare, c::kLilac, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "05", 250, L(pants::kLeggings, c::kInk, c::kGold, P::kStars, c::kWhite)));
    t.push_back(Wear("11_Pants", "06", 500, L(pants::kCargo, c::kKhaki, c::kWhite, P::kPlain, c::kBrown)));
    t.push_back(Wear("11_Pants", "07", 250, L(pants::kJogger, c::kGrey, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("11_Pants", "08", 500, L(pants::kOverallShorts, c::kRed, c::kWhite, P::kChecks, c::kWhite)));
    t.push_back(Wear("11_Pants", "13", 0, L(pants::kBermuda, c::kKhaki, c::kWhite, P::kPlain, c::kBrown)));
    t.push_back(Wear("11_Pants", "14", 0, L(pants::kShorts, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "15", 500, L(pants::kSkinny, c::kRed, c::kWhite)));
    t.push_back(Wear("11_Pants", "16", 500, L(pants::kHotPants, c::kDenim, c::kNavy, P::kDenim, c::kGold)));
    t.push_back(Wear("11_Pants", "17", 750, L(pants::kSailor, c::kNavy, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("11_Pants", "18", 750, L(pants::kCulottes, c::kButter, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "19", 500, L(pants::kCargoShorts, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("11_Pants", "20", 1000, L(pants::kWideLeg, c::kNavy, c::kWhite)));
    t.push_back(Wear("11_Pants", "21", 2000, L(pants::kFlare, c::kGold, c::kCream, P::kGlitter, c::kWhite)));
    t.push_back(Wear("11_Pants", "22", 2000, L(pants::kLeggings, c::kSilver, c::kSky, P::kGlitter, c::kWhite)));
    t.push_back(Wear("11_Pants", "23", 2500, L(pants::kSailor, c::kWhite, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("11_Pants", "24", 2500, L(pants::kWideLeg, c::kInk, c::kGold, P::kGlitter, c::kWhite)));

    // The order again puts the free rows first: "01" and then "07" to "11", with the priced "02"
    // starting the second row. No sock is a default, so the default shoes are worn without any.
    t.push_back(Wear("12_Socks", "01", 0, L(socks::kAnkle, c::kWhite, c::kPink, P::kPlain, c::kPink)));
    t.push_back(Wear("12_Socks", "07", 0, L(socks::kCrew, c::kWhite, c::kWhite, P::kPlain, c::kSky)));
    t.push_back(Wear("12_Socks", "08", 0, L(socks::kSport, c::kWhite, c::kWhite, P::kPlain, c::kRed)));
    t.push_back(Wear("12_Socks", "09", 0, L(socks::kBowAnkle, c::kPink, c::kWhite, P::kDots, c::kRose)));
    t.push_back(Wear("12_Socks", "10", 0, L(socks::kKnee, c::kWhite, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("12_Socks", "11", 0, L(socks::kLegWarmers, c::kLilac, c::kWhite)));
    t.push_back(Wear("12_Socks", "02", 250, L(socks::kKnee, c::kNavy, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("12_Socks", "03", 250, L(socks::kStripedKnee, c::kWhite, c::kPink, P::kStripes, c::kPink)));
    t.push_back(Wear("12_Socks", "04", 250, L(socks::kTights, c::kLilac, c::kWhite, P::kDots, c::kWhite)));
    t.push_back(Wear("12_Socks", "05", 250, L(socks::kFrilly, c::kWhite, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("12_Socks", "06", 500, L(socks::kThigh, c::kWhite, c::kPink, P::kPlain, c::kPink)));
    t.push_back(Wear("12_Socks", "12", 0, L(socks::kCrew, c::kButter, c::kWhite, P::kHearts, c::kPink)));
    t.push_back(Wear("12_Socks", "13", 0, L(socks::kTights, c::kInk, c::kWhite)));
    t.push_back(Wear("12_Socks", "14", 250, L(socks::kSport, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("12_Socks", "15", 500, L(socks::kLaceKnee, c::kWhite, c::kWhite, P::kPlain, c::kCream)));
    t.push_back(Wear("12_Socks", "16", 500, L(socks::kRibbedKnee, c::kRed, c::kWhite, P::kPlain, c::kRed)));
    t.push_back(Wear("12_Socks", "17", 750, L(socks::kOverKnee, c::kInk, c::kWhite, P::kPlain, c::kPink)));
    // The pattern is given but the trim is not, so the trim is white by default.
    t.push_back(Wear("12_Socks", "18", 750, L(socks::kLegWarmers, c::kPink, c::kWhite, P::kStripes)));
    // A fixed beige, written in place. It belongs to the look and therefore stays the same
    // whichever 18_SkinColor row is chosen.
    t.push_back(Wear("12_Socks", "19", 1000, L(socks::kSeamed, {0.93, 0.84, 0.78}, c::kWhite)));
    t.push_back(Wear("12_Socks", "20", 500, L(socks::kStripedKnee, c::kSky, c::kWhite, P::kStripes, c::kSky)));
    t.push_back(Wear("12_Socks", "21", 2000, L(socks::kFishnet, c::kInk, c::kPlum, P::kChecks)));
    t.push_back(Wear("12_Socks", "22", 2000, L(socks::kTights, c::kNavy, c::kGold, P::kStars)));
    t.push_back(Wear("12_Socks", "23", 2500, L(socks::kOverKnee, c::kSilver, c::kSky, P::kGlitter, c::kLilac)));
    t.push_back(Wear("12_Socks", "24", 2000, L(socks::kLaceKnee, c::kPink, c::kWhite, P::kPlain, c::kWhite)));

    // The only default pair of shoes.
    t.push_back(Wear("13_Shoes", "01", 0, L(shoes::kSneaker, c::kWhite, c::kPink, P::kPlain, c::kPink), true));
    t.push_back(Wear("13_Shoes", "09", 0, L(shoes::kFlipFlops, c::kSea, c::kPink, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "10", 0, L(shoes::kSlippers, c::kPink, c::kWhite, P::kPlain, c::kRose)));
    t.push_back(Wear("13_Shoes", "11", 0, L(shoes::kRunner, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "12", 0, L(shoes::kBallet, c::kPink, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("13_Shoes", "13", 0, L(shoes::kLoafer, c::kBrown, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("13_Shoes", "02", 250, L(shoes::kMaryJane, c::kRed, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("13_Shoes", "03", 500, L(shoes::kBoots, c::kBrown, c::kCream, P::kPlain, c::kGold)));
    t.push_back(Wear("13_Shoes", "04", 250, L(shoes::kSandals, c::kGold, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("13_Shoes", "05", 250, L(shoes::kFlats, c::kPink, c::kWhite, P::kPlain, c::kRose)));
    t.push_back(Wear("13_Shoes", "06", 500, L(shoes::kHighTop, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "07", 500, L(shoes::kRainBoots, c::kButter, c::kWhite, P::kPlain, c::kSea)));
    t.push_back(Wear("13_Shoes", "08", 1500, L(shoes::kPlatform, c::kLilac, c::kGold, P::kPlain, c::kGold)));
    t.push_back(Wear("13_Shoes", "14", 0, L(shoes::kSneaker, c::kMint, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "15", 0, L(shoes::kSlippers, c::kLilac, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("13_Shoes", "16", 500, L(shoes::kPumps, c::kRed, c::kRed)));
    t.push_back(Wear("13_Shoes", "17", 750, L(shoes::kCowboy, c::kBrown, c::kStraw, P::kPlain, c::kGold)));
    t.push_back(Wear("13_Shoes", "18", 750, L(shoes::kWedges, c::kWhite, c::kStraw, P::kPlain, c::kPink)));
    t.push_back(Wear("13_Shoes", "19", 1000, L(shoes::kLaceUpBoots, c::kInk, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "20", 500, L(shoes::kRunner, c::kPink, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("13_Shoes", "21", 2000, L(shoes::kStrappyHeels, c::kGold, c::kGold)));
    t.push_back(Wear("13_Shoes", "22", 2000, L(shoes::kPumps, c::kInk, c::kInk)));
    t.push_back(Wear("13_Shoes", "23", 3000, L(shoes::kGlassSlipper, c::kSky, c::kSilver, P::kGlitter, c::kWhite)));
    t.push_back(Wear("13_Shoes", "24", 2500, L(shoes::kStrappyHeels, c::kSilver, c::kSilver)));

    // From this category to 17_Back the names run from "01" to "24" in table order, so here the
    // free first row is simply "01" to "06". A new free basic would still have to be placed among
    // the first six by hand.
    t.push_back(Wear("14_HeadAccs", "01", 0, L(headacc::kBow, c::kRose)));
    t.push_back(Wear("14_HeadAccs", "02", 0, L(headacc::kHeadband, c::kPink, c::kWhite, P::kDots)));
    t.push_back(Wear("14_HeadAccs", "03", 0, L(headacc::kFlowerCrown, c::kLeaf, c::kPink, P::kPlain, c::kButter)));
    t.push_back(Wear("14_HeadAccs", "04", 0, L(headacc::kTiara, c::kGold, c::kPink, P::kPlain, c::kSky)));
    t.push_back(Wear("14_HeadAccs", "05", 0, L(headacc::kBeret, c::kRed)));
    t.push_back(Wear("14_HeadAccs", "06", 0, L(headacc::kCap, c::kSky, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("14_HeadAccs", "07", 750, L(headacc::kCatEars, c::kLilac, c::kPink)));
    t.push_back(Wear("14_HeadAccs", "08", 500, L(headacc::kSunHat, c::kStraw, c::kPink, P::kPlain, c::kPink)));
    t.push_back(Wear("14_HeadAccs", "09", 1000, L(headacc::kBunnyEars, c::kWhite, c::kPink)));
    t.push_back(Wear("14_HeadAccs", "10", 500, L(headacc::kStarClips, c::kGold, c::kSky)));
    t.push_back(Wear("14_HeadAccs", "11", 1250, L(headacc::kHeadphones, c::kPink, c::kWhite, P::kPlain, c::kLilac)));
    t.push_back(Wear("14_HeadAccs", "12", 0, L(headacc::kSweatband, c::kRed, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("14_HeadAccs", "13", 3000, L(headacc::kCrown, c::kGold, c::kRed, P::kPlain, c::kSky)));
    t.push_back(Wear("14_HeadAccs", "14", 2000, L(headacc::kFascinator, c::kNavy, c::kLilac, P::kPlain, c::kWhite)));
    t.push_back(Wear("14_HeadAccs", "15", 250, L(headacc::kHibiscus, c::kCoral, c::kButter, P::kPlain, c::kGold)));
    t.push_back(Wear("14_HeadAccs", "16", 250, L(headacc::kHeartClips, c::kRed, c::kPink)));
    t.push_back(Wear("14_HeadAccs", "17", 0, L(headacc::kHeadscarf, c::kSky, c::kWhite, P::kDots)));
    t.push_back(Wear("14_HeadAccs", "18", 2500, L(headacc::kUnicornHorn, c::kLilac, c::kPink, P::kPlain, c::kGold)));
    t.push_back(Wear("14_HeadAccs", "19", 750, L(headacc::kPartyHat, c::kPink, c::kWhite, P::kPlain, c::kGold)));
    // The bow cut of "01" in another colour, and no longer free. Rows "20" to "24" of this tab
    // reuse earlier cuts in this way, so a change to how one cut is drawn shows up in several
    // items.
    t.push_back(Wear("14_HeadAccs", "20", 250, L(headacc::kBow, c::kButter)));
    t.push_back(Wear("14_HeadAccs", "21", 500, L(headacc::kBow, c::kNavy)));
    t.push_back(Wear("14_HeadAccs", "22", 1000, L(headacc::kHeadband, c::kRed, c::kWhite, P::kDots)));
    t.push_back(Wear("14_HeadAccs", "23", 1500, L(headacc::kCap, c::kRed, c::kWhite, P::kPlain, c::kWhite)));
    t.push_back(Wear("14_HeadAccs", "24", 2000, L(headacc::kCatEars, c::kInk, c::kPink)));

    t.push_back(Wear("15_Glasses", "01", 0, L(glasses::kRound, c::kPlum)));
    t.push_back(Wear("15_Glasses", "02", 0, L(glasses::kHeart, c::kPink, c::kRose)));
    t.push_back(Wear("15_Glasses", "03", 0, L(glasses::kStar, c::kGold, c::kSky)));
    t.push_back(Wear("15_Glasses", "04", 0, L(glasses::kCatEye, c::kBerry, c::kLilac)));
    t.push_back(Wear("15_Glasses", "05", 0, L(glasses::kSquare, c::kNavy)));
    t.push_back(Wear("15_Glasses", "06", 0, L(glasses::kVisor, c::kSky, c::kViolet)));
    t.push_back(Wear("15_Glasses", "07", 500, L(glasses::kAviator, c::kGold, c::kSea)));
    t.push_back(Wear("15_Glasses", "08", 0, L(glasses::kOval, c::kBrown)));
    t.push_back(Wear("15_Glasses", "09", 750, L(glasses::kBrowline, c::kInk, c::kGold)));
    t.push_back(Wear("15_Glasses", "10", 250, L(glasses::kSportWrap, c::kRed, c::kSky, P::kPlain, c::kWhite)));
    t.push_back(Wear("15_Glasses", "11", 250, L(glasses::kFlower, c::kPink, c::kButter)));
    t.push_back(Wear("15_Glasses", "12", 1000, L(glasses::kOversized, c::kInk, c::kPlum)));
    t.push_back(Wear("15_Glasses", "13", 500, L(glasses::kGoggles, c::kSky, c::kSea, P::kPlain, c::kMint)));
    t.push_back(Wear("15_Glasses", "14", 2000, L(glasses::kMask, c::kNavy, c::kLilac, P::kPlain, c::kGold)));
    t.push_back(Wear("15_Glasses", "15", 2500, L(glasses::kMonocle, c::kGold, c::kGold)));
    t.push_back(Wear("15_Glasses", "16", 1500, L(glasses::kButterfly, c::kLilac, c::kPink)));
    t.push_back(Wear("15_Glasses", "17", 0, L(glasses::kHexagon, c::kSilver, c::kViolet)));
    t.push_back(Wear("15_Glasses", "18", 3000, L(glasses::kDiamond, c::kSilver, c::kSky)));
    t.push_back(Wear("15_Glasses", "19", 250, L(glasses::kRound, c::kGold)));
    t.push_back(Wear("15_Glasses", "20", 500, L(glasses::kHeart, c::kRed, c::kRed)));
    t.push_back(Wear("15_Glasses", "21", 750, L(glasses::kStar, c::kLilac, c::kPink)));
    t.push_back(Wear("15_Glasses", "22", 1000, L(glasses::kCatEye, c::kInk, c::kRose)));
    t.push_back(Wear("15_Glasses", "23", 2000, L(glasses::kVisor, c::kPink, c::kGold)));
    t.push_back(Wear("15_Glasses", "24", 1250, L(glasses::kSquare, c::kRed)));

    t.push_back(Wear("16_Bag", "01", 0, L(bag::kPurse, c::kPink, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "02", 0, L(bag::kHeart, c::kRed, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "03", 0, L(bag::kStar, c::kGold, c::kWhite, P::kPlain, c::kSky)));
    t.push_back(Wear("16_Bag", "04", 0, L(bag::kTote, c::kCream, c::kPink, P::kPlain, c::kLeaf)));
    t.push_back(Wear("16_Bag", "05", 0, L(bag::kBunny, c::kWhite, c::kPink, P::kPlain, c::kPink)));
    t.push_back(Wear("16_Bag", "06", 0, L(bag::kCrossbody, c::kBrown, c::kCream, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "07", 1000, L(bag::kClutch, c::kInk, c::kSilver, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "08", 250, L(bag::kBasket, c::kStraw, c::kSky, P::kPlain, c::kCoral)));
    t.push_back(Wear("16_Bag", "09", 500, L(bag::kShell, c::kPeach, c::kCream, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "10", 750, L(bag::kGuitar, c::kRed, c::kWhite, P::kPlain, c::kInk)));
    t.push_back(Wear("16_Bag", "11", 2000, L(bag::kSequin, c::kSilver, c::kLilac, P::kPlain, c::kSilver)));
    t.push_back(Wear("16_Bag", "12", 0, L(bag::kDuffel, c::kNavy, c::kWhite, P::kPlain, c::kRed)));
    t.push_back(Wear("16_Bag", "13", 250, L(bag::kFlowerBasket, c::kStraw, c::kPink, P::kPlain, c::kLilac)));
    t.push_back(Wear("16_Bag", "14", 500, L(bag::kCupcake, c::kPink, c::kMint, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "15", 1250, L(bag::kMoon, c::kButter, c::kLilac, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "16", 0, L(bag::kBear, c::kBrown, c::kCream, P::kPlain, c::kRed)));
    t.push_back(Wear("16_Bag", "17", 1500, L(bag::kRecord, c::kPink, c::kWhite, P::kPlain, c::kInk)));
    t.push_back(Wear("16_Bag", "18", 750, L(bag::kEnvelope, c::kCream, c::kRed, P::kPlain, c::kRed)));
    t.push_back(Wear("16_Bag", "19", 250, L(bag::kPurse, c::kLilac, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "20", 500, L(bag::kHeart, c::kPink, c::kWhite, P::kPlain, c::kGold)));
    t.push_back(Wear("16_Bag", "21", 1000, L(bag::kTote, c::kMint, c::kWhite, P::kPlain, c::kPink)));
    t.push_back(Wear("16_Bag", "22", 2500, L(bag::kCrossbody, c::kNavy, c::kWhite, P::kPlain, c::kGold)));
    // Same cut and second colour as the free bag "03"; only the main and trim colours differ, gold
    // and sky there, silver and lilac here. A change to the star cut therefore affects both a free
    // item and one at 3000.
    t.push_back(Wear("16_Bag", "23", 3000, L(bag::kStar, c::kSilver, c::kWhite, P::kPlain, c::kLilac)));
    t.push_back(Wear("16_Bag", "24", 2000, L(bag::kBunny, c::kButter, c::kPink, P::kPlain, c::kSky)));

    t.push_back(Wear("17_Back", "01", 0, L(back::kAngel, c::kWhite, c::kSky)));
    t.push_back(Wear("17_Back", "02", 0, L(back::kFairy, c::kMint, c::kSky, P::kGlitter)));
    t.push_back(Wear("17_Back", "03", 0, L(back::kButterfly, c::kPink, c::kLilac, P::kPlain, c::kGold)));
    t.push_back(Wear("17_Back", "04", 0, L(back::kCape, c::kRed, c::kGold)));
    t.push_back(Wear("17_Back", "05", 0, L(back::kBigBow, c::kPink, c::kWhite, P::kDots)));
    t.push_back(Wear("17_Back", "06", 0, L(back::kBat, c::kViolet, c::kPink)));
    t.push_back(Wear("17_Back", "07", 1000, L(back::kHeartWings, c::kPink, c::kWhite)));
    t.push_back(Wear("17_Back", "08", 250, L(back::kBalloons, c::kPink, c::kSky, P::kPlain, c::kButter)));
    t.push_back(Wear("17_Back", "09", 500, L(back::kSurfboard, c::kSky, c::kWhite, P::kPlain, c::kCoral)));
    t.push_back(Wear("17_Back", "10", 750, L(back::kGuitar, c::kViolet, c::kGold)));
    t.push_back(Wear("17_Back", "11", 0, L(back::kRacket, c::kMint, c::kWhite)));
    t.push_back(Wear("17_Back", "12", 0, L(back::kBackpack, c::kRed, c::kWhite, P::kDots, c::kNavy)));
    t.push_back(Wear("17_Back", "13", 1250, L(back::kStole, c::kPlum, c::kGold, P::kPlain, c::kGold)));
    t.push_back(Wear("17_Back", "14", 3000, L(back::kDragon, c::kTeal, c::kMint, P::kPlain, c::kGold)));
    t.push_back(Wear("17_Back", "15", 2000, L(back::kStarHalo, c::kGold, c::kButter)));
    t.push_back(Wear("17_Back", "16", 500, L(back::kPetalWings, c::kPink, c::kButter, P::kPlain, c::kWhite)));
    t.push_back(Wear("17_Back", "17", 750, L(back::kBearPack, c::kBrown, c::kCream, P::kPlain, c::kPink)));
    t.push_back(Wear("17_Back", "18", 1500, L(back::kParasol, c::kPink, c::kWhite, P::kDots, c::kGold)));
    t.push_back(Wear("17_Back", "19", 2500, L(back::kAngel, c::kWhite, c::kLilac)));
    t.push_back(Wear("17_Back", "20", 250, L(back::kFairy, c::kPink, c::kButter, P::kGlitter)));
    t.push_back(Wear("17_Back", "21", 500, L(back::kButterfly, c::kSky, c::kMint, P::kPlain, c::kWhite)));
    t.push_back(Wear("17_Back", "22", 1000, L(back::kCape, c::kNavy, c::kSilver)));
    t.push_back(Wear("17_Back", "23", 250, L(back::kBigBow, c::kRed, c::kWhite, P::kPlain)));
    t.push_back(Wear("17_Back", "24", 2000, L(back::kBat, c::kInk, c::kRed)));

    // Base tone, then the shading tone (blush, knees, neck shadow). All six fill the tab's first row,
    // so all are free.
    t.push_back(SkinColour("01", 0, "255,226,208,255", "250,160,164,255", true));
    // Both strings use the "r,g,b,a" form with components from 0 to 255 that ColorOf reads, unlike
    // the looks above, which store Rgb values from 0 to 1.
    t.push_back(SkinColour("02", 0, "248,208,176,255", "240,146,136,255"));
    t.push_back(SkinColour("03", 0, "226,172,132,255", "220,124,110,255"));
    t.push_back(SkinColour("04", 0, "176,120,90,255", "176,90,84,255"));
    t.push_back(SkinColour("05", 0, "124,84,66,255", "140,70,70,255"));
    t.push_back(SkinColour("06", 0, "220,206,255,255", "226,150,220,255"));
    return t;
}

}  // namespace

// Lists the category strings in the order of their number prefix. A new category also needs rows
// in BuildTable and either a branch in ItemPieces or an entry in IsColourCategory. A misspelling
// raises no error: lookups come back empty and ItemPieces draws nothing.
const std::vector<std::string>& Categories() {
    static const std::vector<std::string> names = {
        "01_Pose",  "02_Hair",   "03_HairColor", "04_Eyebrows", "05_Eyes",     "06_Mouth",
        "07_Dress", "08_Shirt",  "09_Jacket",    "10_Skirt",    "11_Pants",    "12_Socks",
        "13_Shoes", "14_HeadAccs", "15_Glasses", "16_Bag",      "17_Back",     "18_SkinColor"};
    return names;
}

// The static local is filled on the first call and kept until the program ends, and C++ guarantees
// that threads calling at once see it built only once. As it is const and never resized, the item
// pointers handed out below stay valid and callers must not delete them.
const std::vector<Item>& Items() {
    static const std::vector<Item> table = BuildTable();
    return table;
}

// Scans the table from the start and returns the first row where both strings match exactly, or
// null if there is none. The category is needed because names repeat: "01" exists for hair,
// shirts, shoes and many others.
const Item* FindItem(const std::string& category, const std::string& name) {
    for (const Item& i : Items())
        if (i.category == category && i.name == name)
            return &i;
    return nullptr;
}

// Works like FindItem but asks each item for its key and compares that, so the key format is
// defined only in Item::Key(). The key is computed again for each row on each call, and the result
// is null when no row matches.
const Item* FindItemByKey(const std::string& key) {
    for (const Item& i : Items())
        if (i.Key() == key)
            return &i;
    return nullptr;
}

// Collects the matching rows in table order, which keeps the free basics in front. The caller owns
// the vector but not the items it points to. An unknown category gives an empty vector, not an
// error.
std::vector<const Item*> ItemsOf(const std::string& category) {
    std::vector<const Item*> out;
    for (const Item& i : Items())
        if (i.category == category)
            out.push_back(&i);
    return out;
}

// True for the two categories whose items hold colour strings in place of a look. The literals
// must stay equal to those set in HairColour and SkinColour.
bool IsColourCategory(const std::string& category) {
    return category == "03_HairColor" || category == "18_SkinColor";
}

// Matches a marker anywhere in the name, with case respected: "Sakura01_Bloom" contains "Sakura01"
// and gives true, while "11" gives false. The test is against npos because a match at the very
// start has offset 0, which would count as false if used as a condition.
bool IsPoseExceptionDress(const std::string& itemName) {
    for (const char* name : {"Ai01", "Anya01", "Hermione01", "Miku01", "Sakura01", "Kaori01"})
        if (itemName.find(name) != std::string::npos)
            return true;
    return false;
}

// Chooses the drawing function by category, which is also what gives the cut number its meaning,
// since each function receives only the look. Dresses are the exception: they also get the pose
// flag worked out from the item's name, as the look does not hold it.
std::vector<doll::Piece> ItemPieces(const Item& item) {
    // Here c is the category string and not the colour namespace used in the table.
    const std::string& c = item.category;
    const Look& l = item.look;
    if (c == "02_Hair")
        return HairPieces(l);
    if (c == "04_Eyebrows")
        return BrowPieces(l);
    if (c == "05_Eyes")
        return EyePieces(l);
    if (c == "06_Mouth")
        return MouthPieces(l);
    if (c == "07_Dress")
        return DressPieces(l, IsPoseExceptionDress(item.name));
    if (c == "08_Shirt")
        return ShirtPieces(l);
    if (c == "09_Jacket")
        return JacketPieces(l);
    if (c == "10_Skirt")
        return SkirtPieces(l);
    if (c == "11_Pants")
        return PantsPieces(l);
    if (c == "12_Socks")
        return SocksPieces(l);
    if (c == "13_Shoes")
        return ShoesPieces(l);
    if (c == "14_HeadAccs")
        return HeadAccPieces(l);
    if (c == "15_Glasses")
        return GlassesPieces(l);
    if (c == "16_Bag")
        return BagPieces(l);
    if (c == "17_Back")
        return BackPieces(l);
    // Reached by poses, hair colours and skin colours, which have no pieces of their own, and also
    // by a category string that matches no branch. The caller cannot tell these cases apart from
    // the empty list.
    return {};
}

// Turns one entry of Item::colors into 0 to 1 components. For example, "255,214,128,255" becomes
// about 1.0, 0.84, 0.50. Alpha is read but dropped, because only three components are returned.
Rgb ColorOf(const std::string& colourString) {
    // The starting values decide what happens to incomplete input, since sscanf leaves alone what
    // it could not read. "150,98" keeps blue at 255, and text that does not begin with a number
    // gives white.
    int r = 255, g = 255, b = 255, a = 255;
    std::sscanf(colourString.c_str(), "%d,%d,%d,%d", &r, &g, &b, &a);
    // Dividing by 255.0 and not 255 keeps the fraction; integer division would turn each component
    // below 255 into 0. The values are not clamped, so a component above 255 in the string gives a
    // result above 1.
    return {r / 255.0, g / 255.0, b / 255.0};
}

}  // namespace assetgen::wardrobe
