#pragma once
// The phone's own screens the game sends the player to: the app's store page and the Wi-Fi
// settings. The openers are the platform's; the app (or a test) may put its own in their place.
#include <string>
#include <string_view>

namespace platform {
class UrlOpener;
class NetworkSettingsOpener;
}  // namespace platform

class NativeUtils {
  public:
    // Null puts the platform's own opener back.
    static void SetUrlOpener(platform::UrlOpener* opener);
    static void SetNetworkSettingsOpener(platform::NetworkSettingsOpener* opener);

    // Never throws: a failure is logged and nothing else happens.
    static void GoToWifiSetting();
    // False (logged) when the URL was refused or could not be opened.
    static bool OpenURL(std::string_view url);
};
