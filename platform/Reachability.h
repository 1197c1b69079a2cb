#pragma once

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
    explicit RouteTableReachability(std::filesystem::path routeFile = "/proc/net/route",
                                    bool forceOffline = false);
    bool IsReachable() override;

  private:
    std::filesystem::path routeFile_;
    bool forceOffline_;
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
