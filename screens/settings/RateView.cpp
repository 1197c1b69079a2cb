/*
 * Runs the star rating: Show picks the layout for the platform, clears the stars and records that
 * the popup was shown. A tap on a star goes through OnClickStars, which lights the stars up to it,
 * closes the popup and, for kStoreStar, has DirectStore build a checked store URL and pass it to
 * NativeUtils.
 */
#include "screens/settings/RateView.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cctype>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/settings/NativeUtils.h"
#include "ui/Button.h"

namespace {

// Tests for empty first, because front() needs a character. The casts keep negative char values
// out of the cctype functions, where they are undefined.
bool IsIdentifierPart(std::string_view part) {
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front())))
        return false;
    for (const char c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

// Checks one dotted part per pass and cuts it off. "app.game_1" has two parts and passes; "app"
// has only one; "app..x" and "app." fail on an empty part.
bool IsPackageId(std::string_view package) {
    int parts = 0;
    while (true) {
        const size_t dot = package.find('.');
        if (!IsIdentifierPart(package.substr(0, dot)))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            return parts >= 2;
        package.remove_prefix(dot + 1);
    }
}

}  // namespace

bool RateView::IsAndroidLayoutPlatform(std::string_view platform) {
    return platform == "Android" || platform == "Linux" || platform == "Windows";
}

std::optional<std::string> RateView::StoreUrl(std::string_view platform, std::string_view package) {
    if (!IsPackageId(package))
        return std::nullopt;
    // Only the phone has a store app to take the market link; elsewhere the store's web page.
    const std::string prefix =
        platform == "Android" ? "market://details?id=" : "https://play.google.com/store/apps/details?id=";
    return prefix + std::string(package);
}

void RateView::Awake() {
    if (wired_)
        return;
    wired_ = true;
    // The lambda takes `i` by value, so each button keeps its own index after the loop has moved
    // on.
    for (size_t i = 0; i < starBtns.size(); ++i)
        if (ui::Button* button = starBtns[i].Get())
            button->onClick.AddListener([this, i] { OnClickStars(static_cast<int>(i)); });
}

void RateView::Show() {
    SetInfoRateView();
    for (const auto& star : _stars)
        if (star)
            star->SetActive(false);
    BasePopupController::Show();
    // Recorded on showing, not on rating, so closing the popup without a star counts as well.
    DataCore::DataBaseManager::Instance()->SetRateViewStatus(1);
}

void RateView::SetInfoRateView() {
    _isAndroid = IsAndroidLayoutPlatform(SDL_GetPlatform());
    if (_androidLayout)
        _androidLayout->SetActive(_isAndroid);
    if (_iosLayout)
        _iosLayout->SetActive(!_isAndroid);
}

void RateView::OnClickClose() {
    ClosePopup(nullptr);
}

// Lights every star up to and including the index and darkens the rest: 2 lights the first three,
// and -1 would light none.
void RateView::UpdateStars(int curStarIndex) {
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i])
            _stars[i]->SetActive(static_cast<int>(i) <= curStarIndex);
}

void RateView::OnClickStars(int star) {
    // A second tap while it zooms (in, or out after the first tap) would open the store twice.
    if (IsScaling())
        return;
    UpdateStars(star);
    ClosePopup(nullptr);
    if (star == kStoreStar)
        DirectStore();
}

void RateView::DirectStore() {
    const auto url = StoreUrl(SDL_GetPlatform(), packageId);
    if (!url) {
        spdlog::error("rate: \"{}\" is not an application identifier; the store page is not opened",
                      packageId);
        return;
    }
    NativeUtils::OpenURL(*url);
}
