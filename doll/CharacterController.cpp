/*
 * Dresses the doll: public calls edit the outfit in combinedSkins, and OnChangeSkin turns that
 * list into the skin, pose and colours the skeleton shows. The dressing calls, such as ChangeItem,
 * RandomAllItem and ReloadItem, run their work inside Swallowing, so a failure is logged and the
 * edits made up to that point stay. Outfits travel as comma-joined strings: GetDataAllItem writes
 * them, SetOutfitString reads them and DataBaseManager stores the home outfit. Item records, their
 * colours and the default names come from CategoryController. Start has to run before any rebuild,
 * because it fetches renderer_ and OnChangeSkin throws without it.
 */
#include "doll/CharacterController.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <random>
#include <stdexcept>

#include "doll/CategoryController.h"
#include "engine/Node.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "skeleton/Attachment.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"

namespace SimpleDoll {

using Tool::ItemData;
using Tool::ItemPtr;
using Tool::POSITION_CELL;

namespace {

// A change that reaches a position the outfit does not have stops there, keeping what it did so far.
struct OutfitFault : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// Empty parts are kept, because an entry's place in the list is its category position: "a,,b"
// gives three parts. An empty text gives one empty part, not an empty vector.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// With no slash, find returns npos and the whole entry comes back, so a bare category name and
// "default" pass through unchanged.
std::string CategoryOf(const std::string& entry) {
    return entry.substr(0, entry.find('/'));
}

std::string AfterSlash(const std::string& entry) {
    const size_t slash = entry.find('/');
    return slash == std::string::npos ? std::string{} : entry.substr(slash + 1);
}

// Takes either a bare category name or a full skin name, since CategoryOf cuts at the slash if
// there is one. Throwing ends the whole operation before a wrong position can be written.
int NumberOf(const std::string& skinOrCategory) {
    const std::optional<int> n = Tool::CategoryNumber(CategoryOf(skinOrCategory));
    if (!n)
        throw OutfitFault("no category number in '" + skinOrCategory + "'");
    return *n;
}

const char* CellName(POSITION_CELL c) {
    switch (c) {
        case POSITION_CELL::LEFT:
            return "LEFT";
        case POSITION_CELL::RIGHT:
            return "RIGHT";
        default:
            return "NONE";
    }
}

// A failed outfit operation keeps the state it reached; the warning says which doll, what and on
// what (an item's skin name, an outfit string), so a broken catalog or save shows in the log.
void Warn(const CharacterController& doll, const char* what, std::string_view subject,
          const std::exception& e) {
    if (subject.empty())
        spdlog::warn("doll '{}': {} failed: {}", doll.GetNode().Name(), what, e.what());
    else
        spdlog::warn("doll '{}': {} '{}' failed: {}", doll.GetNode().Name(), what, subject, e.what());
}

// Nothing is rolled back when the body throws: changes it already made to the outfit remain, and
// the steps after the throw are skipped. Only exceptions derived from std::exception are caught,
// which includes OutfitFault and the out_of_range of vector::at.
template <class F>
void Swallowing(const CharacterController& doll, const char* what, std::string_view subject, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Warn(doll, what, subject, e);
    }
}

// RandomAllItemProcess makes an outfit of AMOUNT_BODY_TYPE entries and writes up to HAIR_DOWN, so
// a smaller constant would leave it without positions it needs.
static_assert(CONFIG::AMOUNT_BODY_TYPE >= CharacterController::OUTFIT_POSITIONS);

// What an outfit holds before anything is chosen, and after a hair colour is taken off.
constexpr const char* kStartPose = "01_Pose/00";
// The part after the slash is an item name: OnChangeSkin and GetItemUse look it up in the hair
// colour category, not in the one named before the slash.
constexpr const char* kPlainHairUp = "/00_L";
constexpr const char* kPlainHairDown = "/00_R";
// The rebuild's pose: the second one for dresses that need it.
constexpr const char* kPose = "01_Pose/01";
constexpr const char* kExceptionPose = "01_Pose/02";
// A random outfit draws its skin colour from the first few, the natural tones.
constexpr int kRandomSkinColours = 4;

// Both bounds of the distribution are inclusive, so Draw(4) gives 0 to 3. The count must be at
// least 1; callers skip empty item lists first.
int Draw(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(Extensions::Rng());
}

}  // namespace

// Slots tinted with the first tone of the worn skin colour item, colorData[0].
const std::array<const char*, 19> CharacterController::kSkinBaseSlots = {"HEAD",
                                                                         "TORSO",
                                                                         "SHOULDER_L1",
                                                                         "SHOULDER_L2",
                                                                         "SHOULDER_R",
                                                                         "FOREARM_L1",
                                                                         "FOREARM_L2",
                                                                         "FOREARM_R",
                                                                         "HAND_Pose01_01_L1",
                                                                         "HAND_Pose01_01_R",
                                                                         "HAND_Anim01_R",
                                                                         "HAND_Anim02_R",
                                                                         "HAND_Anim03_L",
                                                                         "HAND_Anim03_R",
                                                                         "HAND_Pose02_R",
                                                                         "HAND_Pose03_R",
                                                                         "HAND_Pose02_L2",
                                                                         "LEG_L",
                                                                         "LEG_R"};
// Slots tinted with the second tone, colorData[1].
const std::array<const char*, 7> CharacterController::kSkinShadingSlots = {
    "Blush", "NeckSD", "HAND_Pose01_02_L1", "HAND_Pose01_02_R", "KNEES", "KNEE_L", "KNEE_R"};
// Coloured from the item named at HAIR_UP; kHairDownSlots follows HAIR_DOWN, so the two halves can
// have different colours.
const std::array<const char*, 6> CharacterController::kHairUpSlots = {
    "FrontHair_01", "BackHair_01",        "Pigtail_01_L",
    "Pigtail_01_R", "Pigtail_Front_01_R", "Pigtail_Front_01_L"};
const std::array<const char*, 9> CharacterController::kHairDownSlots = {
    "FrontHair_02",  "BackHair_02",  "BackHairFront",      "Pigtail_02_L",      "Pigtail_02_R",
    "FrontHair_02B", "BackHair_02B", "Pigtail_Front_02_R", "Pigtail_Front_02_L"};

// Positions are category numbers starting at 1, so HAIR_DOWN, 20, is index 19. The check uses the
// current length, which changes with every outfit string that is loaded.
size_t CharacterController::IndexOf(int position) const {
    if (position < 1 || position > static_cast<int>(combinedSkins.size()))
        throw OutfitFault("the outfit has no position " + std::to_string(position));
    return static_cast<size_t>(position - 1);
}

std::string& CharacterController::At(int position) {
    return combinedSkins[IndexOf(position)];
}

const std::string& CharacterController::At(int position) const {
    return combinedSkins[IndexOf(position)];
}

// Replaces the whole outfit without checking it, and the new length is whatever the text holds.
// References obtained from At before this call are no longer valid.
void CharacterController::SetOutfitString(const std::string& text) {
    combinedSkins = SplitCommas(text);
}

// Checks the shape only: the catalog is not asked whether the item exists, nor is the number
// compared with the entry's position. Entries past the twentieth are checked too, and one bad
// entry rejects the whole text.
bool CharacterController::IsOutfitString(std::string_view text) {
    constexpr size_t kPositions = HAIR_DOWN;
    size_t entries = 0;
    for (const std::string& entry : SplitCommas(std::string(text))) {
        ++entries;
        if (entry == CONFIG::DEFAULT_NAME)
            continue;
        const size_t slash = entry.find('/');
        // The size test comes first so that entry[0] to entry[2] exist, and the casts keep isdigit
        // defined for bytes above 127. A slash index above 3 demands at least one character after
        // the underscore, and the last test one after the slash: "08_T/a" passes, "08_/a" and
        // "08_T/" do not.
        const bool skin = entry.size() > 3 && std::isdigit(static_cast<unsigned char>(entry[0])) &&
                          std::isdigit(static_cast<unsigned char>(entry[1])) && entry[2] == '_' &&
                          slash != std::string::npos && slash > 3 && slash + 1 < entry.size();
        if (!skin)
            return false;
    }
    return entries >= kPositions;
}

// Reading can also write: a stored text that fails IsOutfitString is erased from the database
// before the default is returned.
std::string CharacterController::StoredOrDefaultOutfit() {
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    const std::string stored = db->GetItemCharacter();
    if (stored.empty())
        return GetDataDefault();
    if (IsOutfitString(stored))
        return stored;
    // Kept, it would hold the doll on whatever she last wore, run after run.
    spdlog::error("doll: the stored home outfit '{}' does not parse; cleared it and wear the default",
                  stored);
    db->SetItemCharacter("");
    return GetDataDefault();
}

void CharacterController::Start() {
    if (isGetDataMain)
        SetOutfitString(StoredOrDefaultOutfit());
    renderer_ = GetNode().GetComponent<skeleton::SkeletonRenderer>();
    if (renderer_) {
        // The callback captures this, so it may only fire while this component exists. It is set
        // before the first ChangeAnimation below, so no completion is missed.
        renderer_->GetAnimationState().onComplete = [this](skeleton::TrackEntry& e) {
            OnAnimationComplete(e);
        };
    } else {
        spdlog::error("doll '{}' has no skeleton renderer", GetNode().Name());
    }
    // A doll its owner dresses after it starts (the battle's opponent) has nothing to put on yet.
    if (!combinedSkins.empty())
        Swallowing(*this, "start", GetDataAllItem(), [this] { OnChangeSkin(); });
    // Runs even when dressing failed, so the doll still gets its idle animation.
    ChangeAnimation(0, false, false);
}

// The length is the number of catalog categories plus two: 18 categories give the 20 positions the
// doll needs. Everything starts as "default", then the pose and plain hair colours go in, and last
// the catalog's default items, which can overwrite them.
std::string CharacterController::GetDataDefault() {
    const auto& categories = CategoryController::CategoryData();
    std::vector<std::string> outfit(categories.size() + HAIR_COLOR_REFERENCES, CONFIG::DEFAULT_NAME);
    // A category number beyond the outfit is ignored here instead of throwing, unlike in At.
    auto set = [&](int position, std::string value) {
        if (position >= 1 && position <= static_cast<int>(outfit.size()))
            outfit[position - 1] = std::move(value);
    };
    set(POSE, kStartPose);
    set(HAIR_UP, std::string(CONFIG::TAB_HAIR_UP_COLOR) + kPlainHairUp);
    set(HAIR_DOWN, std::string(CONFIG::TAB_HAIR_DOWN_COLOR) + kPlainHairDown);
    for (const auto& category : categories) {
        const std::optional<int> n = Tool::CategoryNumber(category->categoryName);
        if (!n)
            continue;
        // If several items of a category are marked default, the last one in the list wins.
        for (const ItemPtr& item : category->listItem) {
            if (item->isDefault)
                set(*n, item->GetSkinName());
        }
    }
    std::string joined;
    for (size_t i = 0; i < outfit.size(); ++i) joined += (i ? "," : "") + outfit[i];
    return joined;
}

// The reverse of SetOutfitString. An outfit with no entries gives an empty string, which
// StoredOrDefaultOutfit treats as nothing stored.
std::string CharacterController::GetDataAllItem() const {
    std::string joined;
    for (size_t i = 0; i < combinedSkins.size(); ++i) joined += (i ? "," : "") + combinedSkins[i];
    return joined;
}

void CharacterController::ChangeItem(const ItemData& item) {
    spdlog::info("{}   {}    {}", item.categoryName, item.itemName, CellName(item.posCell));
    Swallowing(*this, "ChangeItem", item.GetSkinName(), [&] { ChangeItemProcess(item); });
}

// Hair colours form one category but fill two positions, chosen by the item's cell: RIGHT writes
// HAIR_DOWN, LEFT writes HAIR_UP, and any other cell changes neither. The HAIR_COLOR position
// itself is not written.
void CharacterController::ChangeItemProcess(const ItemData& item) {
    const int n = NumberOf(item.categoryName);
    if (n == HAIR_COLOR) {
        if (item.posCell == POSITION_CELL::RIGHT) {
            At(HAIR_DOWN) = std::string(CONFIG::TAB_HAIR_DOWN_COLOR) + "/" + item.itemName;
        } else if (item.posCell == POSITION_CELL::LEFT) {
            At(HAIR_UP) = std::string(CONFIG::TAB_HAIR_UP_COLOR) + "/" + item.itemName;
        }
        OnChangeSkin();
    } else if (n == SKIN) {
        PlayEffect(EFFECT_CHARACTER::VFX_WHOLE_BODY);
        At(SKIN) = std::string(CONFIG::TAB_SKIN_COLOR) + "/" + item.itemName;
        OnChangeSkin();
    } else {
        AddItem(item.GetSkinName());
    }
}

// Stores the item first, then clears whatever cannot be worn with it, and rebuilds once at the end
// so that no half-resolved outfit is shown.
void CharacterController::AddItem(const std::string& itemName) {
    const int n = NumberOf(itemName);
    At(n) = itemName;
    // The pose and the hair colour references have no effect and no conflicts, so they go straight
    // to the rebuild.
    if (n < FIRST_PART || n > SKIN) {
        OnChangeSkin();
        return;
    }
    switch (n) {
        case HAIR:
        case EYE_BROW:
        case EYES:
        case MOUTH:
        case GLASSES:
            PlayEffect(EFFECT_CHARACTER::VFX_FACE);
            break;
        case DRESS:
        case BACK:
        case SKIN:
            PlayEffect(EFFECT_CHARACTER::VFX_WHOLE_BODY);
            break;
        case TSHIRT:
        case JACKET:
        case BAG:
            PlayEffect(EFFECT_CHARACTER::VFX_UPPER_BODY);
            break;
        case SKIRT:
        case PANT:
            PlayEffect(EFFECT_CHARACTER::VFX_LOWER_BODY);
            break;
        case SOCK:
        case SHOE:
            PlayEffect(EFFECT_CHARACTER::VFX_FEET);
            break;
        case HEAD_ACC:
            PlayEffect(EFFECT_CHARACTER::VFX_HEAD);
            break;
        default:
            break;
    }
    // A dress covers both halves of the body, so it empties the T-shirt, jacket, skirt and pants
    // positions.
    if (n == DRESS) {
        for (int p : {TSHIRT, JACKET, SKIRT, PANT}) At(p) = CONFIG::DEFAULT_NAME;
    } else if (n >= TSHIRT && n <= PANT) {
        // Taking off a dress would leave the other half bare, so the T-shirt and pants defaults
        // are filled in. That may overwrite the item just stored, hence it is written again. For a
        // new skirt over a dress: 8 and 11 get defaults, 10 the skirt, 7 becomes "default", and
        // the skirt rule then clears 11, leaving T-shirt and skirt.
        if (At(DRESS) != CONFIG::DEFAULT_NAME) {
            At(TSHIRT) = CategoryController::GetNameDefault(TSHIRT);
            At(PANT) = CategoryController::GetNameDefault(PANT);
            At(n) = itemName;
        }
        At(DRESS) = CONFIG::DEFAULT_NAME;
        // Skirt and pants exclude each other. This has to follow the dress step, which may just
        // have filled in the pants.
        if (n == PANT)
            At(SKIRT) = CONFIG::DEFAULT_NAME;
        if (n == SKIRT)
            At(PANT) = CONFIG::DEFAULT_NAME;
    }
    OnChangeSkin();
}

void CharacterController::RemoveItem(const ItemData& item) {
    Swallowing(*this, "RemoveItem", item.GetSkinName(), [&] { ProcessRemoveItem(item); });
}

// Removing means going back to a default, not leaving a gap. For hair colours, any cell other than
// LEFT resets the hair-down colour.
void CharacterController::ProcessRemoveItem(const ItemData& item) {
    if (item.categoryName == CONFIG::TAB_HAIR_COLOR) {
        if (item.posCell == POSITION_CELL::LEFT) {
            At(HAIR_UP) = std::string(CONFIG::TAB_HAIR_UP_COLOR) + kPlainHairUp;
        } else {
            At(HAIR_DOWN) = std::string(CONFIG::TAB_HAIR_DOWN_COLOR) + kPlainHairDown;
        }
    } else {
        // source is the category whose default fills the freed position. A worn skirt or dress is
        // replaced by the default pants, and a dress also brings back the default T-shirt. The
        // pants name then sits at position 10 or 7, which works because OnChangeSkin goes by the
        // number inside each entry, not by its position.
        std::string source = item.categoryName;
        if (item.categoryName == CategoryOf(At(SKIRT))) {
            source = CONFIG::TAB_PANT;
        } else if (item.categoryName == CategoryOf(At(DRESS))) {
            At(TSHIRT) = CategoryController::GetNameDefault(TSHIRT);
            source = CONFIG::TAB_PANT;
        }
        At(NumberOf(item.categoryName)) = CategoryController::GetNameDefault(std::string_view(source));
    }
    OnChangeSkin();
}

// Hair colour gives two results, hair up first and hair down second; other categories give at most
// one. It has its own catch because a value must be returned: on failure the list is empty, even
// if the first hair item had been found.
std::vector<ItemPtr> CharacterController::GetItemUse(std::string_view categoryName) const {
    std::vector<ItemPtr> used;
    try {
        if (categoryName == CONFIG::TAB_HAIR_COLOR) {
            used.push_back(CategoryController::GetItemData(CONFIG::TAB_HAIR_COLOR, AfterSlash(At(HAIR_UP))));
            used.push_back(
                CategoryController::GetItemData(CONFIG::TAB_HAIR_COLOR, AfterSlash(At(HAIR_DOWN))));
            return used;
        }
        const std::string& entry = At(NumberOf(std::string(categoryName)));
        // A removed dress or skirt leaves the pants in its position: that names another category.
        if (entry == CONFIG::DEFAULT_NAME || CategoryOf(entry) != categoryName)
            return {};
        used.push_back(CategoryController::GetItemData(categoryName, AfterSlash(entry)));
    } catch (const std::exception& e) {
        Warn(*this, "GetItemUse", categoryName, e);
        return {};
    }
    return used;
}

void CharacterController::RandomAllItem() {
    Swallowing(*this, "RandomAllItem", {}, [this] { RandomAllItemProcess(); });
}

// Builds the outfit in a local list and moves it into combinedSkins only at the end, so a throw
// while drawing leaves the worn outfit as it was. Dresses are skipped, so a random outfit is
// always made of separate pieces.
void CharacterController::RandomAllItemProcess() {
    std::vector<std::string> outfit(CONFIG::AMOUNT_BODY_TYPE, CONFIG::DEFAULT_NAME);
    auto at = [&](int position) -> std::string& { return outfit.at(static_cast<size_t>(position - 1)); };
    for (const auto& category : CategoryController::CategoryData()) {
        const auto& items = category->listItem;
        const int n = NumberOf(category->categoryName);
        if (items.empty() || n == DRESS)
            continue;
        const int count = static_cast<int>(items.size());
        if (n == POSE) {
            at(POSE) = items[0]->GetSkinName();
        } else if (n == HAIR_COLOR) {
            const ItemData& a = *items[static_cast<size_t>(Draw(count))];
            // Only items of the other cell qualify for b; without any, keep the defaults rather than spin.
            const bool other = std::any_of(items.begin(), items.end(),
                                           [&](const ItemPtr& i) { return i->posCell != a.posCell; });
            if (!other)
                continue;
            const ItemData* b = nullptr;
            do {
                b = items[static_cast<size_t>(Draw(count))].get();
            } while (b->posCell == a.posCell);
            // Whichever of the two has the LEFT cell goes up: if a is a RIGHT item, b takes
            // HAIR_UP and a takes HAIR_DOWN.
            const bool aUp = a.posCell == POSITION_CELL::LEFT;
            at(HAIR_UP) = std::string(CONFIG::TAB_HAIR_UP_COLOR) + "/" + (aUp ? a : *b).itemName;
            at(HAIR_DOWN) = std::string(CONFIG::TAB_HAIR_DOWN_COLOR) + "/" + (aUp ? *b : a).itemName;
        } else if (n == SKIN) {
            // The min keeps the draw inside short lists: with 3 colours the index is 0 to 2, with
            // 10 it is 0 to 3.
            at(SKIN) = items[static_cast<size_t>(Draw(std::min(count, kRandomSkinColours)))]->GetSkinName();
        } else if (n >= 1 && n <= CONFIG::AMOUNT_BODY_TYPE) {
            at(n) = items[static_cast<size_t>(Draw(count))]->GetSkinName();
        }
    }
    // The loop may have drawn both a skirt and pants; one has to go. Values 50 to 99 drop the
    // skirt, 0 to 49 drop the pants, but only if a skirt was drawn, so the legs are not left bare
    // by a catalog without skirts.
    const int r = Draw(100);
    at(HAIR_COLOR) = CONFIG::DEFAULT_NAME;
    at(DRESS) = CONFIG::DEFAULT_NAME;
    if (r >= 50) {
        at(SKIRT) = CONFIG::DEFAULT_NAME;
    } else if (at(SKIRT) != CONFIG::DEFAULT_NAME) {
        at(PANT) = CONFIG::DEFAULT_NAME;
    }
    combinedSkins = std::move(outfit);
    OnChangeSkin();
}

void CharacterController::ResetItem() {
    Swallowing(*this, "ResetItem", {}, [this] { ResetItemProcess(); });
}

// The stored home outfit is untouched; it changes only when SaveDataMain is called.
void CharacterController::ResetItemProcess() {
    SetOutfitString(GetDataDefault());
    OnChangeSkin();
}

// Drops changes that were not saved, and reads the stored outfit whatever isGetDataMain says.
void CharacterController::ReloadItem() {
    Swallowing(*this, "ReloadItem", {}, [this] {
        SetOutfitString(StoredOrDefaultOutfit());
        OnChangeSkin();
    });
}

// The text is not checked here. With fewer than seven entries the outfit is still replaced, but
// OnChangeSkin throws when it reads the dress, and the return to idle is skipped.
void CharacterController::QuickSetItem(const std::string& itemData) {
    Swallowing(*this, "QuickSetItem", itemData, [&] {
        SetOutfitString(itemData);
        OnChangeSkin();
        ChangeAnimation(0, false, false);
    });
}

void CharacterController::SaveDataMain() {
    SaveDataToMain();
}

// The saved pose is the one the last rebuild wrote, since OnChangeSkin overwrites the POSE entry.
void CharacterController::SaveDataToMain() {
    DataCore::DataBaseManager::Instance()->SetItemCharacter(GetDataAllItem());
}

// Rebuilds everything from combinedSkins instead of patching the previous look, so it can follow
// any edit. Its callers all run inside Swallowing, which catches what it throws.
void CharacterController::OnChangeSkin() {
    if (!renderer_)
        throw OutfitFault("no skeleton");
    skeleton::Skeleton& sk = renderer_->GetSkeleton();
    const skeleton::SkeletonData& data = sk.Data();
    // 1-2. A fresh composed skin from every worn part, remembering the colour items.
    _combinedSkin.Clear();
    _combinedSkin.SetName("Character");
    const std::vector<std::string>* skinColors = nullptr;
    const std::string* hairUp = nullptr;
    const std::string* hairDown = nullptr;
    ItemPtr skinItem, upItem, downItem;  // keep the records alive while their strings are used
    for (const std::string& entry : combinedSkins) {
        if (entry.size() < 2)
            continue;
        // The first two characters decide how an entry is used: "08_..." is part 8 wherever it
        // stands in the list.
        const std::optional<int> m = Extensions::ConvertStringToInt(std::string_view(entry).substr(0, 2));
        if (!m)
            continue;  // "default" and anything not numbered
        if (*m >= FIRST_PART && *m <= LAST_PART) {
            // A name the skeleton data does not have is passed over, and the other parts are still
            // worn.
            if (const skeleton::Skin* part = data.FindSkin(entry))
                _combinedSkin.AddSkin(*part);
        } else if (*m == SKIN) {
            if (ItemPtr item =
                    CategoryController::GetItemInCategory(CONFIG::TAB_SKIN_COLOR, AfterSlash(entry))) {
                skinItem = item;
                skinColors = &skinItem->colorData;
            }
        } else if (*m == HAIR_UP || *m == HAIR_DOWN) {
            ItemPtr item = CategoryController::GetItemInCategory(CONFIG::TAB_HAIR_COLOR, AfterSlash(entry));
            // Without a colour the pointer stays null and that half of the hair gets no tint in
            // step 5.
            if (!item || item->colorData.empty())
                continue;
            if (*m == HAIR_UP) {
                upItem = item;
                hairUp = &upItem->colorData[0];
            } else {
                downItem = item;
                hairDown = &downItem->colorData[0];
            }
        }
    }
    // 3. The pose that suits the dress.
    const std::string& dress = At(DRESS);
    bool exception = false;
    // The names are searched anywhere in the entry, so a dress whose item name merely contains
    // "Miku01" gets kExceptionPose.
    for (const std::string& name : listPoseException) exception |= dress.find(name) != std::string::npos;
    // The pose is always derived here, so the start pose of a default outfit or the one in a
    // loaded string does not survive a rebuild.
    At(POSE) = exception ? kExceptionPose : kPose;
    // 4. Wear it.
    sk.SetSkin(&_combinedSkin);
    // The loop above leaves out entry number 1, because the pose is known only now. It joins
    // before the slots are reset, so the composed skin is complete by then.
    if (const skeleton::Skin* pose = data.FindSkin(At(POSE)))
        _combinedSkin.AddSkin(*pose);
    sk.SetSlotsToSetupPose();
    // 5. Colours; a skin colour needs its two tones.
    if (skinColors && skinColors->size() < 2)
        return;
    // Tints come after the slot reset so that the reset cannot undo them. If no skin item was
    // found, the hair is still coloured; if the item has fewer than two tones, the method has
    // already returned and the hair is not tinted either.
    if (skinColors) {
        ChangeColorSkinBase(&(*skinColors)[0]);
        ChangeColorSkinSD(&(*skinColors)[1]);
    }
    if (hairUp)
        ChangeColorHairUp(hairUp);
    if (hairDown)
        ChangeColorHairDown(hairDown);
}

template <size_t N>
void CharacterController::Tint(const std::array<const char*, N>& slots, engine::Color color) {
    if (!renderer_)
        return;
    for (const char* slot : slots) renderer_->GetSkeleton().SetSlotColor(slot, color);
}

// A colour set directly is not recorded in the outfit, so the next OnChangeSkin applies the worn
// item's colours again.
void CharacterController::ChangeColorSkinBase(engine::Color color) {
    Tint(kSkinBaseSlots, color);
}
void CharacterController::ChangeColorSkinSD(engine::Color color) {
    Tint(kSkinShadingSlots, color);
}
void CharacterController::ChangeColorHairUp(engine::Color color) {
    Tint(kHairUpSlots, color);
}
void CharacterController::ChangeColorHairDown(engine::Color color) {
    Tint(kHairDownSlots, color);
}

namespace {
// Four integers from a colour string; nullopt for an absent string or fewer than four parts.
std::optional<engine::Color> ColorFrom(const std::string* text) {
    if (!text)
        return std::nullopt;
    const std::vector<std::string> parts = SplitCommas(*text);
    // Parts after the fourth are ignored. "255,200,180,255" becomes FromBytes(255, 200, 180, 255);
    // the range of the numbers is not checked here.
    if (parts.size() < 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> n = Extensions::ConvertStringToInt(parts[static_cast<size_t>(i)]);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    return engine::Color::FromBytes(v[0], v[1], v[2], v[3]);
}
}  // namespace

// A null or malformed string changes nothing: the slots keep the colour they had.
void CharacterController::ChangeColorSkinBase(const std::string* s) {
    if (auto c = ColorFrom(s))
        ChangeColorSkinBase(*c);
}
void CharacterController::ChangeColorSkinSD(const std::string* s) {
    if (auto c = ColorFrom(s))
        ChangeColorSkinSD(*c);
}
void CharacterController::ChangeColorHairUp(const std::string* s) {
    if (auto c = ColorFrom(s))
        ChangeColorHairUp(*c);
}
void CharacterController::ChangeColorHairDown(const std::string* s) {
    if (auto c = ColorFrom(s))
        ChangeColorHairDown(*c);
}

void CharacterController::ChangeColorItem(std::string_view slotName, engine::Color color) {
    if (renderer_)
        renderer_->GetSkeleton().SetSlotColor(slotName, color);
}

void CharacterController::ChangeAttachmentColor(skeleton::Attachment* attachment, engine::Color color) {
    if (attachment)
        attachment->color = color;
}

// slotName is taken by value because the coroutine resumes after the caller has moved on, when a
// view could dangle. The slot is looked up after the wait, so the colour goes to the attachment it
// holds then, not to the slot itself.
engine::Routine CharacterController::ChangeColorItemProgress(std::string slotName, engine::Color color) {
    co_await engine::WaitEndOfFrame();
    if (!renderer_)
        co_return;
    if (skeleton::Slot* slot = renderer_->GetSkeleton().FindSlot(slotName))
        ChangeAttachmentColor(slot->attachment, color);
}

// Poses have two tracks: index 2 plays track 2 when held, but track 5 when it loops or returns to
// idle. Index 0 is never shifted.
void CharacterController::ChangeAnimation(int index, bool backToIdle, bool isLoop) {
    if (index >= 1 && (backToIdle || isLoop))
        index += 3;
    // Checked after the shift, so a missing looped variant falls back to idle: with 4 tracks,
    // index 2 shifted to 5 becomes 0.
    if (index < 0 || index >= static_cast<int>(tracks.size()))
        index = 0;
    const std::string name = tracks.empty() ? std::string{} : tracks[static_cast<size_t>(index)];
    if (name.empty() || !renderer_)
        return;
    // Idle loops even when isLoop is false. If the animation cannot be set, _isBackIdle keeps its
    // value, since the previous animation is the one it describes.
    if (!renderer_->GetAnimationState().SetAnimation(0, name, index == 0 || isLoop))
        return;
    _isBackIdle = backToIdle;
}

// Passing backToIdle as false clears the flag once idle is set, so later completions do not start
// idle again.
void CharacterController::OnAnimationComplete(skeleton::TrackEntry&) {
    if (_isBackIdle)
        ChangeAnimation(0, false, false);
}

// The effect is optional: a doll without _characterEffect is dressed just the same.
void CharacterController::PlayEffect(EFFECT_CHARACTER effectType) {
    if (_characterEffect)
        _characterEffect->PlayEffect(effectType);
}

}  // namespace SimpleDoll
