/*
 * Appends JSON records to a file through a POSIX descriptor that is opened on demand and closed by
 * the destructor. Append calls Open first, so a failed open is tried again with the next record.
 * Both share failing_, which holds back repeated error messages until a whole line has been
 * written.
 */
#include "sdk/local/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace TavrickSDK {

JsonLinesFile::~JsonLinesFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string JsonLinesFile::IsoUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Rounds down for times before 1970, where integer division rounds towards zero. For -1 ms
    // this gives second -1 and, below, 999 ms: 23:59:59.999 on the last day of 1969.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    const int millis = static_cast<int>(((ms % 1000) + 1000) % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

bool JsonLinesFile::Open() {
    if (fd_ >= 0)
        return true;
    // A folder error is not checked here, because the open that follows then fails and reports it.
    std::error_code ec;
    if (path_.has_parent_path())
        std::filesystem::create_directories(path_.parent_path(), ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        if (!failing_)
            spdlog::error("sdk: cannot open {} for appending: {}", path_.string(),
                          std::system_category().message(errno));
        failing_ = true;
        return false;
    }
    return true;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
    if (!Open())
        return false;
    // Invalid UTF-8 in a value is replaced rather than thrown.
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    size_t done = 0;
    // A write may take only part of the line, so the loop goes on from the first unwritten byte.
    while (done < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (!failing_)
                spdlog::error("sdk: could not append to {}: {}", path_.string(),
                              std::system_category().message(n < 0 ? errno : EIO));
            failing_ = true;
            return false;
        }
    }
    failing_ = false;
    ++lines_;
    return true;
}

}  // namespace TavrickSDK
