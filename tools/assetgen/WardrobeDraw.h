#pragma once
// The drawing of each wearable category: an item's look becomes the pieces of its skin.
#include <vector>

#include "DollBody.h"
#include "WardrobeItems.h"

namespace assetgen::wardrobe {

std::vector<doll::Piece> HairPieces(const Look& look);
std::vector<doll::Piece> BrowPieces(const Look& look);
std::vector<doll::Piece> EyePieces(const Look& look);
std::vector<doll::Piece> MouthPieces(const Look& look);
// `akimbo`: the dress puts the doll in body pose 2, so its left sleeve follows that arm.
std::vector<doll::Piece> DressPieces(const Look& look, bool akimbo);
std::vector<doll::Piece> ShirtPieces(const Look& look);
std::vector<doll::Piece> JacketPieces(const Look& look);
std::vector<doll::Piece> SkirtPieces(const Look& look);
std::vector<doll::Piece> PantsPieces(const Look& look);
std::vector<doll::Piece> SocksPieces(const Look& look);
std::vector<doll::Piece> ShoesPieces(const Look& look);
std::vector<doll::Piece> HeadAccPieces(const Look& look);
std::vector<doll::Piece> GlassesPieces(const Look& look);
std::vector<doll::Piece> BagPieces(const Look& look);
std::vector<doll::Piece> BackPieces(const Look& look);

}  // namespace assetgen::wardrobe
