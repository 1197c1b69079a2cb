#pragma once
// The wardrobe's one source of truth. Each entry of Items() is a catalog item: its category, name,
// price, flags, colours and how to draw it. From this table the generator writes the item's skin in
// the doll's skeleton, its thumbnail, its entry in the item data and in the reference list. Adding
// an item is adding one entry here.
#include <string>
#include <vector>

#include "DollBody.h"
#include "DollPaint.h"

namespace assetgen::wardrobe {

enum class Cell { kNone = 0, kLeft = 1, kRight = 2 };

// How an item is drawn: `cut` picks the shape within its category (the enums below), the rest
// colour it.
struct Look {
    int cut = 0;
    Rgb main{1, 1, 1};
    Rgb second{1, 1, 1};
    doll::Pattern pattern = doll::Pattern::kPlain;
    Rgb trim{1, 1, 1};
};

struct Item {
    std::string category;
    std::string name;
    int cost = 0;
    bool isShow = true;
    bool isDefault = false;
    std::vector<std::string> colors;  // colour strings "r,g,b,a" (hair and skin colours)
    Cell cell = Cell::kNone;
    Look look;

    std::string Key() const { return category + "_" + name; }
    std::string SkinName() const { return category + "/" + name; }
};

// Shapes per category.
namespace hair {
enum Cut {
    kLong, kBob, kPigtails, kPonytail, kWavy, kBuns, kSideBraid, kPixie, kTwinTails, kPrincess,
    kHime, kTwinBraids, kTopKnot, kCurlyBob, kSidePony, kUpdo
};
}
namespace brow {
enum Cut { kSoft, kStraight, kThin, kBold, kRaised, kWorried, kArched, kDetermined, kDots };
}
namespace eyes {
enum Cut { kRound, kSparkle, kHappy, kWink, kSleepy, kStarry, kCat, kHeart, kGlam, kDoe, kDiamond };
}
namespace mouth {
enum Cut { kSmile, kOpen, kSmallO, kCat, kTongue, kLipstick, kGrin, kKiss, kSmirk };
}
namespace dress {
enum Cut {
    kSundress, kPuff, kRuffle, kMaxi, kSporty, kSequin, kBallGown, kBloom, kIdol, kPinafore,
    kSkater, kShirtDress, kNightie, kTennis, kBeach, kWrap, kSlip, kTutu, kBubble, kStarGown, kFairyGown
};
}
namespace shirt {
enum Cut {
    kTee, kCrop, kTank, kSweater, kBlouse, kHoodie, kSailor, kStriped,
    kPolo, kCami, kRaglan, kOffShoulder, kTurtleneck, kButtonUp, kPeplum, kJersey, kSequinTop, kTieCrop
};
}
namespace jacket {
enum Cut {
    kDenim, kBlazer, kCardigan, kBolero, kVest, kBiker, kRaincoat, kVarsity,
    kTrack, kShrug, kTrench, kPuffer, kKimono, kTuxedo, kPeacoat, kFurCoat, kSequinBlazer, kWindbreaker
};
}
namespace skirt {
enum Cut {
    kMini, kPleated, kTutu, kMaxi, kTiered, kPencil, kBubble, kDenim,
    kSkater, kTennis, kMidi, kWrap, kCargo, kSarong, kMermaid, kBallet, kButtonFront, kRibbon
};
}
namespace pants {
enum Cut {
    kJeans, kShorts, kCapri, kFlare, kLeggings, kCargo, kJogger, kOverallShorts,
    kWideLeg, kBiker, kPyjama, kTrack, kBermuda, kSkinny, kHotPants, kSailor, kCulottes, kCargoShorts
};
}
namespace socks {
enum Cut {
    kAnkle, kKnee, kStripedKnee, kTights, kFrilly, kThigh,
    kCrew, kSport, kLegWarmers, kLaceKnee, kOverKnee, kFishnet, kBowAnkle, kRibbedKnee, kSeamed
};
}
namespace shoes {
enum Cut {
    kSneaker, kMaryJane, kBoots, kSandals, kFlats, kHighTop, kRainBoots, kPlatform,
    kPumps, kBallet, kLoafer, kSlippers, kFlipFlops, kCowboy, kRunner, kStrappyHeels, kWedges, kLaceUpBoots,
    kGlassSlipper
};
}
namespace headacc {
enum Cut {
    kBow, kHeadband, kFlowerCrown, kTiara, kBeret, kCap, kCatEars, kSunHat,
    kBunnyEars, kStarClips, kHeadphones, kSweatband, kCrown, kFascinator, kHibiscus, kHeartClips, kHeadscarf,
    kUnicornHorn, kPartyHat
};
}
namespace glasses {
enum Cut {
    kRound, kHeart, kStar, kCatEye, kSquare, kVisor,
    kAviator, kOval, kBrowline, kSportWrap, kFlower, kOversized, kGoggles, kMask, kMonocle, kButterfly, kHexagon,
    kDiamond
};
}
namespace bag {
enum Cut {
    kPurse, kHeart, kStar, kTote, kBunny, kCrossbody,
    kClutch, kBasket, kShell, kGuitar, kSequin, kDuffel, kFlowerBasket, kCupcake, kMoon, kBear, kRecord, kEnvelope
};
}
namespace back {
enum Cut {
    kAngel, kFairy, kButterfly, kCape, kBigBow, kBat,
    kHeartWings, kBalloons, kSurfboard, kGuitar, kRacket, kBackpack, kStole, kDragon, kStarHalo, kPetalWings,
    kBearPack, kParasol
};
}

// The catalog's 18 category names, in outfit order.
const std::vector<std::string>& Categories();
const std::vector<Item>& Items();
const Item* FindItem(const std::string& category, const std::string& name);
const Item* FindItemByKey(const std::string& key);
// Items of one category, in catalog order.
std::vector<const Item*> ItemsOf(const std::string& category);
// Hair and skin colours carry colour strings instead of art.
bool IsColourCategory(const std::string& category);
// The body pose a dress puts the doll in (a pose-exception name in the dress name gives pose 2).
bool IsPoseExceptionDress(const std::string& itemName);

// The pieces an item draws into the doll's slots (none for colour items).
std::vector<doll::Piece> ItemPieces(const Item& item);

// Colour strings of the defaults, for the setup colours of the tinted slots.
Rgb ColorOf(const std::string& colourString);

}  // namespace assetgen::wardrobe
