/*
 * Judges whether there is a network by looking for an active default route in the routing table's
 * text. IsReachable answers from the last result and calls ReadTable only when there is none yet
 * or it is too old; HasDefaultRouteUp then parses the text. A file that cannot be read counts as
 * offline, and forceOffline skips the file altogether.
 */
#include "platform/Reachability.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/std.h>
#include <spdlog/spdlog.h>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr unsigned long kRouteUp = 0x0001;  // RTF_UP

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// from_chars stops at the first character that is no hex digit, so the end check refuses partly
// numeric text. A "0x" prefix is refused too.
bool ParseHex(const std::string& text, unsigned long& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

// /proc/net/route: a header naming the columns, then one route a line; addresses and flags in hex.
bool HasDefaultRouteUp(const std::string& table) {
    std::istringstream in(table);
    std::string line;
    if (!std::getline(in, line)) {
        return false;
    }
    std::vector<std::string> header = Fields(line);
    auto column = [&](std::string_view name) {
        // A name not in the header gives header.size(), which the range check below catches.
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t destination = column("Destination");
    const size_t flags = column("Flags");
    if (destination >= header.size() || flags >= header.size()) {
        return false;
    }
    while (std::getline(in, line)) {
        std::vector<std::string> fields = Fields(line);
        unsigned long address = 0;
        unsigned long routeFlags = 0;
        // Address 0 marks the default route: destination 00000000 with flags 0003 matches, as 0003
        // & 0001 is not zero. Lines too short or not in hex are skipped.
        if (fields.size() > std::max(destination, flags) && ParseHex(fields[destination], address) &&
            ParseHex(fields[flags], routeFlags) && address == 0 && (routeFlags & kRouteUp) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

RouteTableReachability::RouteTableReachability(std::filesystem::path routeFile, bool forceOffline,
                                               std::chrono::steady_clock::duration refresh)
    : routeFile_(std::move(routeFile)), forceOffline_(forceOffline), refresh_(refresh) {}

bool RouteTableReachability::IsReachable() {
    if (forceOffline_) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // read_ forces the first read, since readAt_ holds no real time until then.
    if (!read_ || refresh_ <= std::chrono::steady_clock::duration::zero() || now - readAt_ >= refresh_) {
        reachable_ = ReadTable();
        // A failed read is timed as well, so an unreadable file is not tried again before the
        // refresh time has passed.
        readAt_ = now;
        read_ = true;
    }
    return reachable_;
}

bool RouteTableReachability::ReadTable() {
    std::optional<std::string> table = ReadTextFile(routeFile_);
    if (!table) {
        if (!warned_) {
            spdlog::warn("reachability: cannot read {}; reporting offline", routeFile_);
            warned_ = true;
        }
        return false;
    }
    return HasDefaultRouteUp(*table);
}

}  // namespace platform
