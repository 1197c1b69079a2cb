#pragma once
// Reading what tools/assetgen wrote into the build tree, and dressing the generated doll the way the
// game does, for the asset checks and the contact sheets.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "doll/CatalogRecords.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Skin.h"

namespace assets_test {

// $VELMORA_BUILD_DIR, or empty when the test runs outside CTest.
std::filesystem::path BuildDir();
std::filesystem::path AssetDir();
std::filesystem::path ResourceDir();
std::optional<std::string> ReadText(const std::filesystem::path& file);
std::vector<std::string> SplitLines(const std::string& text);
std::vector<std::string> Split(const std::string& text, char by);

// The shipped catalog (Data/ItemData.json); empty when missing or broken.
std::vector<SimpleDoll::Tool::CategoryPtr> LoadCatalog();
SimpleDoll::Tool::ItemPtr FindItem(const std::vector<SimpleDoll::Tool::CategoryPtr>& catalog,
                                   const std::string& category, const std::string& name);
SimpleDoll::Tool::ItemPtr FindItemByKey(const std::vector<SimpleDoll::Tool::CategoryPtr>& catalog,
                                        const std::string& key);

inline constexpr const char* kDollSkeleton = "Doll/Doll.json";
inline constexpr const char* kLightSkeleton = "Doll/CharacterLight.json";

// The colour groups the doll tints, as the doll code sets them.
struct ColourGroups {
    static const std::vector<std::string>& SkinBase();
    static const std::vector<std::string>& SkinShade();
    static const std::vector<std::string>& HairUp();
    static const std::vector<std::string>& HairDown();
};

// The doll's animation table: index = the pose number the game asks for.
const std::vector<std::string>& AnimationTable();

// The outfit rules the doll follows, enough to dress it item by item.
class Dresser {
  public:
    explicit Dresser(const std::vector<SimpleDoll::Tool::CategoryPtr>& catalog) : catalog_(catalog) {}

    // Every category's default item, hair colours 00_L / 00_R.
    std::vector<std::string> DefaultOutfit() const;
    // Puts one item on: a dress clears tops and bottoms, a skirt and pants exclude each other, a top
    // or bottom replaces a dress by the default shirt and pants; colours go to 18, 19 and 20.
    void Wear(std::vector<std::string>& outfit, const SimpleDoll::Tool::ItemData& item) const;
    // Rebuilds `composed` from the outfit on the skeleton, picks the body pose, resets the setup pose
    // and applies the skin and hair colours. Returns the skin names it could not find.
    std::vector<std::string> Compose(skeleton::Skeleton& skeleton, skeleton::Skin& composed,
                                     const std::vector<std::string>& outfit) const;

  private:
    std::string DefaultSkinOf(const std::string& category) const;
    const std::vector<SimpleDoll::Tool::CategoryPtr>& catalog_;
};

}  // namespace assets_test
