#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

// Whether the network can be reached at all (not whether a given server answers).
class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() = 0;
};

// Linux: reachable while the routing table holds a default route that is up. Read on every call.
class RouteTableReachability final : public Reachability {
  public:
    // The table is read again once `refresh` has passed since the last read (the game polls every
    // frame; 0 reads it on every call).
    explicit RouteTableReachability(std::filesystem::path routeFile = "/proc/net/route",
                                    bool forceOffline = false,
                                    std::chrono::steady_clock::duration refresh = std::chrono::seconds(1));
    bool IsReachable() override;

  private:
    bool ReadTable();

    std::filesystem::path routeFile_;
    bool forceOffline_;
    std::chrono::steady_clock::duration refresh_;
    std::chrono::steady_clock::time_point readAt_{};
    bool read_ = false;
    bool reachable_ = false;
    bool warned_ = false;  // an unreadable table is reported once, not on every poll
};

class FixedReachability final : public Reachability {
  public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

  private:
    bool reachable_;
};

}  // namespace platform
