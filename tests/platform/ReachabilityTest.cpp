/*
 * Decides reachability from a route table in the Linux format, kept in a temporary file: a default
 * route that is up means reachable, while a table without one or a missing file means offline. The
 * parameterised fixture gives each case its own directory, writes the table if there is one and
 * asks twice. A separate test rewrites one file between calls to pin down when it is read again.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Reachability.h"

namespace fs = std::filesystem;
using platform::RouteTableReachability;

namespace {

// Lines as the kernel writes them: tab-separated, padded with spaces.
const std::string kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT"
    "                                                       \n";
// Columns that the cases do not vary are fixed here, such as Metric at 100. Addresses are hex with
// the lowest byte first: 0102A8C0 reads from the right as C0.A8.02.01, which is 192.168.2.1.
std::string Route(const char* iface, const char* destination, const char* gateway, const char* flags,
                  const char* mask) {
    return std::string(iface) + "\t" + destination + "\t" + gateway + "\t" + flags + "\t0\t0\t100\t" + mask +
           "\t0\t0\t0                                                                               \n";
}
const std::string kDefaultUp = Route("wlan0", "00000000", "0102A8C0", "0003", "00000000");
// Differs from the route above only in the lowest flag bit, which marks a route as up: 0003 has
// it, 0002 does not.
const std::string kDefaultDown = Route("wlan0", "00000000", "0102A8C0", "0002", "00000000");
const std::string kLocal = Route("wlan0", "0002A8C0", "00000000", "0001", "00FFFFFF");

struct RouteCase {
    const char* name;
    std::optional<std::string> table;  // nullopt: no readable file
    bool forceOffline;
    bool reachable;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RouteCase.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class RouteTableReachabilityTest : public ::testing::TestWithParam<RouteCase> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-route-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(RouteTableReachabilityTest, ReachableOnlyWithADefaultRouteThatIsUp) {
    const RouteCase& c = GetParam();
    const fs::path file = dir_ / "route";
    // An empty string still creates a file, while nullopt leaves the path missing, so the two
    // cases stay distinct.
    if (c.table) {
        std::ofstream(file) << *c.table;
    }
    RouteTableReachability reachability(file, c.forceOffline);
    EXPECT_EQ(reachability.IsReachable(), c.reachable);
    EXPECT_EQ(reachability.IsReachable(), c.reachable);  // read again, same answer
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RouteTableReachabilityTest,
    ::testing::Values(RouteCase{"DefaultRoute", kHeader + kDefaultUp + kLocal, false, true},
                      RouteCase{"DefaultRouteAfterOthers", kHeader + kLocal + kLocal + kDefaultUp, false,
                                true},
                      RouteCase{"OnlyLocalRoute", kHeader + kLocal, false, false},
                      RouteCase{"DefaultRouteDown", kHeader + kDefaultDown + kLocal, false, false},
                      RouteCase{"NoRoutes", kHeader, false, false}, RouteCase{"EmptyFile", "", false, false},
                      RouteCase{"NoHeader", kDefaultUp, false, false},
                      RouteCase{"Unreadable", std::nullopt, false, false},
                      RouteCase{"ForcedOffline", kHeader + kDefaultUp, true, false}),
    [](const ::testing::TestParamInfo<RouteCase>& c) { return std::string(c.param.name); });

TEST(RouteTableReachabilityFileTest, FollowsTheTableAsItChanges) {
    std::string pattern = (fs::temp_directory_path() / "velmora-route-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "route";
    // Built before the file exists; the zero period lets both rewrites below show in the very next
    // call.
    RouteTableReachability reachability(file, false, std::chrono::seconds(0));
    std::ofstream(file) << kHeader + kLocal;
    EXPECT_FALSE(reachability.IsReachable());
    std::ofstream(file) << kHeader + kDefaultUp;
    EXPECT_TRUE(reachability.IsReachable());

    // Polled every frame, the table is read once per refresh period, not on every call.
    RouteTableReachability polled(file, false, std::chrono::hours(1));
    EXPECT_TRUE(polled.IsReachable());
    // A fresh read would now give false, as this same table did above, so true can only come from
    // the kept answer.
    std::ofstream(file) << kHeader + kLocal;
    EXPECT_TRUE(polled.IsReachable()) << "the answer read first holds within the period";
    fs::remove_all(pattern);
}

}  // namespace
