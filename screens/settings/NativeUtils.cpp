/*
 * Opens links and the network settings through replaceable openers, with a built-in one used while
 * none is set. Refusals and standard exceptions end in the log, and OpenURL also reports them to
 * its caller as false.
 */
#include "screens/settings/NativeUtils.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "platform/Openers.h"

namespace {

// Neither opener is owned here, so one that is set must outlive its use; setting null brings the
// default back.
platform::UrlOpener* urlOpener = nullptr;
platform::NetworkSettingsOpener* networkOpener = nullptr;

platform::UrlOpener& Urls() {
    // Constructed at the first call, even when a replacement is in place.
    static platform::SdlUrlOpener sdl;
    return urlOpener ? *urlOpener : sdl;
}

platform::NetworkSettingsOpener& NetworkSettings() {
    static platform::DesktopNetworkSettingsOpener desktop;
    return networkOpener ? *networkOpener : desktop;
}

}  // namespace

void NativeUtils::SetUrlOpener(platform::UrlOpener* opener) {
    urlOpener = opener;
}

void NativeUtils::SetNetworkSettingsOpener(platform::NetworkSettingsOpener* opener) {
    networkOpener = opener;
}

void NativeUtils::GoToWifiSetting() {
    try {
        if (!NetworkSettings().OpenNetworkSettings())
            spdlog::warn("native: the Wi-Fi settings could not be opened");
    } catch (const std::exception& e) {
        spdlog::error("native: opening the Wi-Fi settings failed: {}", e.what());
    }
}

bool NativeUtils::OpenURL(std::string_view url) {
    try {
        if (Urls().OpenUrl(url))
            return true;
        spdlog::warn("native: could not open {}", url);
    } catch (const std::exception& e) {
        spdlog::error("native: opening {} failed: {}", url, e.what());
    }
    return false;
}
