#pragma once
// Collects the doll's pieces as cropped pictures and packs them into atlas pages.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ArtCore.h"
#include "DollPaint.h"

namespace assetgen::doll {

struct Region {
    std::string name;
    art::Picture picture;
    double artX = 0, artY = 0;  // top-left of the picture in art space
    int page = -1, x = 0, y = 0;
    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    Pt Centre() const { return {artX + Width() / 2.0, artY + Height() / 2.0}; }
};

// Renders `paint` (art space) and crops it to what it inked, plus a transparent pixel all round;
// an invalid picture when it draws nothing.
art::Picture RenderPiece(const Painter& paint, double& artX, double& artY);

class Atlas {
  public:
    // False when the piece draws nothing (then nothing is added). Names must be unique.
    bool Add(const std::string& name, const Painter& paint);
    const Region* Find(const std::string& name) const;
    const std::vector<Region>& Regions() const { return regions_; }

    // Shelf-packs every region into pages of at most `pageSize` square; deterministic.
    void Pack(int pageSize);
    int PageCount() const { return static_cast<int>(pageHeights_.size()); }
    int PageWidth() const { return pageSize_; }
    int PageHeight(int page) const { return pageHeights_[static_cast<size_t>(page)]; }
    // Draws the regions of one page into a picture.
    art::Picture PagePicture(int page) const;

  private:
    std::vector<Region> regions_;
    std::map<std::string, size_t> index_;
    std::vector<int> pageHeights_;
    int pageSize_ = 0;
};

}  // namespace assetgen::doll
