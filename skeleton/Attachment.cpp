/*
 * Turns a region attachment's placement and pixel rectangle into four corners in bone space and
 * the matching texture coordinates, both stored in the attachment for the drawer to read.
 */
#include "skeleton/Attachment.h"

namespace skeleton {

void RegionAttachment::UpdateQuad(int pageWidth, int pageHeight) {
    const engine::Affine2 place = engine::Affine2::TRS({x, y}, rotation, {scaleX, scaleY});
    const float hw = width / 2, hh = height / 2;
    corners[0] = place.Apply({-hw, hh});
    corners[1] = place.Apply({hw, hh});
    corners[2] = place.Apply({hw, -hh});
    corners[3] = place.Apply({-hw, -hh});

    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (pageWidth > 0 && pageHeight > 0) {
        const float pw = static_cast<float>(pageWidth), ph = static_cast<float>(pageHeight);
        // A region 64 pixels wide at x 128 on a 512-pixel page gets u from 0.25 to 0.375.
        u0 = region.x / pw;
        u1 = region.xMax() / pw;
        v0 = region.y / ph;  // image rows run top down, so the region's top is its smaller v
        v1 = region.yMax() / ph;
    }
    uvs[0] = {u0, v0};
    uvs[1] = {u1, v0};
    uvs[2] = {u1, v1};
    uvs[3] = {u0, v1};
}

}  // namespace skeleton
