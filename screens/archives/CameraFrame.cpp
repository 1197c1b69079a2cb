/*
 * Fades each corner mark in from clear to opaque white whenever Effect is called, passing over
 * corners without a rect or image.
 */
#include "screens/archives/CameraFrame.h"

#include "engine/Node.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void CameraFrame::Effect() {
    for (const engine::Ref<ui::RectTransform>& corner : {tl, tr, bl, br}) {
        ui::RectTransform* rect = corner.Get();
        if (!rect)
            continue;
        rect->SetAnchoredPosition({0, 0});
        ui::Image* img = rect->GetNode().GetComponent<ui::Image>();
        if (!img)
            continue;
        // A fade still running would go on changing the alpha reset below.
        ui::UiTween::KillTweensOf(img);
        img->color = engine::Color{1, 1, 1, 0};
        ui::UiTween::FadeTo(img, 1, kFadeTime);
    }
}

}  // namespace CoreUI
