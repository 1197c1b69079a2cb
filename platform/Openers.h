#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual bool OpenUrl(std::string_view url) = 0;
};

// Only web pages and store pages may be opened: http://, https:// and market:// with something
// after the scheme, no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Hands the URL to the system through SDL; refuses (logged) what IsOpenableUrl refuses.
class SdlUrlOpener final : public UrlOpener {
  public:
    bool OpenUrl(std::string_view url) override;
};

class NetworkSettingsOpener {
  public:
    virtual ~NetworkSettingsOpener() = default;
    virtual bool OpenNetworkSettings() = 0;
};

// Starts the first desktop network-settings program found on the search path (GNOME, NetworkManager's
// editor, KDE), detached, with a fixed argument list. True when one was started.
class DesktopNetworkSettingsOpener final : public NetworkSettingsOpener {
  public:
    // Without a search path, $PATH is read at each call.
    explicit DesktopNetworkSettingsOpener(std::optional<std::string> searchPath = std::nullopt)
        : searchPath_(std::move(searchPath)) {}
    bool OpenNetworkSettings() override;

  private:
    std::optional<std::string> searchPath_;
};

}  // namespace platform
