/*
 * Turns painter functions into tightly cropped pictures and places them on shared pages. Add
 * renders and crops a piece through RenderPiece and keeps its art position with it. Once the
 * pieces are in, Pack gives each a page and a spot, and PagePicture copies them there. Positions
 * and page sizes mean something only after Pack, and a later Add needs a new Pack.
 */
#include "DollAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace assetgen::doll {

// Records the drawing on an unbounded surface first, because art coordinates can be negative and
// the size isn't known in advance. artX and artY are written only when a picture comes back.
art::Picture RenderPiece(const Painter& paint, double& artX, double& artY) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    paint(cr);
    cairo_destroy(cr);
    double ex, ey, ew, eh;
    cairo_recording_surface_ink_extents(rec, &ex, &ey, &ew, &eh);
    art::Picture out;
    if (ew <= 0 || eh <= 0) {
        cairo_surface_destroy(rec);
        return out;
    }
    // Render the generous ink box, then trim to the pixels that are really there.
    const int x0 = static_cast<int>(std::floor(ex)) - 2, y0 = static_cast<int>(std::floor(ey)) - 2;
    // An ink box starting at x -58.6 with width 50.2 gives x0 = -59 - 2 = -61 and w = -8 + 2 + 61
    // = 55.
    const int w = static_cast<int>(std::ceil(ex + ew)) + 2 - x0, h = static_cast<int>(std::ceil(ey + eh)) + 2 - y0;
    art::Picture full = art::Render(w, h, false, [&](cairo_t* c) {
        cairo_set_source_surface(c, rec, -x0, -y0);
        cairo_paint(c);
    });
    cairo_surface_destroy(rec);
    cairo_surface_flush(full.Surface());
    const unsigned char* data = cairo_image_surface_get_data(full.Surface());
    const int stride = cairo_image_surface_get_stride(full.Surface());
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Alpha sits in the top byte of a pixel. Values of 2 or less count as empty, so a
            // barely visible fringe doesn't enlarge the crop.
            if ((row[x] >> 24) > 2) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0)
        return out;
    // One clear pixel of margin keeps filtering from smearing neighbours in.
    minX = std::max(0, minX - 1);
    minY = std::max(0, minY - 1);
    maxX = std::min(w - 1, maxX + 1);
    maxY = std::min(h - 1, maxY + 1);
    const int cw = maxX - minX + 1, ch = maxY - minY + 1;
    out = art::Render(cw, ch, false, [&](cairo_t* c) {
        // SOURCE copies pixels with their alpha instead of blending them, and whole-pixel offsets
        // avoid resampling.
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(c, full.Surface(), -minX, -minY);
        cairo_paint(c);
    });
    artX = x0 + minX;
    artY = y0 + minY;
    return out;
}

bool Atlas::Add(const std::string& name, const Painter& paint) {
    if (index_.count(name))
        throw std::logic_error("atlas region added twice: " + name);
    Region r;
    r.name = name;
    r.picture = RenderPiece(paint, r.artX, r.artY);
    if (!r.picture.Valid())
        return false;
    // Stores a position, not a pointer, because regions_ may move its elements as it grows. For
    // the same reason a pointer from Find must not be kept across a later Add.
    index_[name] = regions_.size();
    regions_.push_back(std::move(r));
    return true;
}

const Region* Atlas::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &regions_[it->second];
}

void Atlas::Pack(int pageSize) {
    pageSize_ = pageSize;
    pageHeights_.clear();
    // Sorting indices leaves regions_ in its own order, which index_ depends on.
    std::vector<size_t> order(regions_.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, names break ties: the same pieces always land in the same places.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (regions_[a].Height() != regions_[b].Height())
            return regions_[a].Height() > regions_[b].Height();
        return regions_[a].name < regions_[b].name;
    });
    const int gap = 2;
    // On a 256 page, pieces of 100x80, 100x60 and 100x50 go to x 2 and x 104; the third would need
    // 206 + 100 + 2 = 308, so it opens a shelf at x 2, y 2 + 80 + 2 = 84. The width test comes
    // first because a new shelf can in turn push the piece onto a new page.
    int page = 0, x = gap, y = gap, shelf = 0;
    pageHeights_.push_back(0);
    for (size_t i : order) {
        Region& r = regions_[i];
        if (r.Width() + 2 * gap > pageSize || r.Height() + 2 * gap > pageSize)
            throw std::length_error("doll piece larger than an atlas page: " + r.name);
        if (x + r.Width() + gap > pageSize) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        if (y + r.Height() + gap > pageSize) {
            ++page;
            pageHeights_.push_back(0);
            x = gap;
            y = gap;
            shelf = 0;
        }
        r.page = page;
        r.x = x;
        r.y = y;
        x += r.Width() + gap;
        shelf = std::max(shelf, r.Height());
        // Pages are only as tall as they need to be (a multiple of 4).
        pageHeights_[static_cast<size_t>(page)] = std::max(pageHeights_[static_cast<size_t>(page)],
                                                           ((y + r.Height() + gap + 3) / 4) * 4);
    }
}

// Needs a page from 0 to PageCount() - 1. Regions added since the last Pack still have page -1 and
// are left out.
art::Picture Atlas::PagePicture(int page) const {
    return art::Render(pageSize_, PageHeight(page), false, [&](cairo_t* cr) {
        for (const Region& r : regions_) {
            if (r.page != page)
                continue;
            cairo_set_source_surface(cr, r.picture.Surface(), r.x, r.y);
            cairo_rectangle(cr, r.x, r.y, r.Width(), r.Height());
            cairo_fill(cr);
        }
    });
}

}  // namespace assetgen::doll
