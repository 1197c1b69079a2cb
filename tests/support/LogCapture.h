/*
 * Swaps spdlog's process-wide default logger for one that stores lines in memory, and offers
 * searches over them. Log calls reach the sink, which appends under its lock; the searches work on
 * a copy taken by Lines(), so other threads may keep logging meanwhile.
 */
#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Every log line while alive, with its level, through spdlog's default logger; the one before it
// comes back at the end.
class LogCapture {
  public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    // The old logger is taken in the initializer list, before the body replaces it. Trace level
    // keeps the logger from dropping low-level lines.
    LogCapture() : sink_(std::make_shared<Sink>()), previous_(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    // Captures that overlap must end in reverse order, or an earlier one's logger would be put
    // back.
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::vector<Line> Lines() const {
        std::lock_guard<std::mutex> guard(sink_->lock);
        return sink_->lines;
    }
    // Lines holding `fragment`.
    int Count(std::string_view fragment) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the fragment twice adds 1. An empty
        // fragment matches every line.
        for (const Line& line : Lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    bool Has(std::string_view fragment) const { return Count(fragment) > 0; }
    // The first line holding `fragment`, or "".
    std::string Find(std::string_view fragment) const {
        for (const Line& line : Lines()) {
            if (line.text.find(fragment) != std::string::npos)
                return line.text;
        }
        return "";
    }
    bool HasAt(spdlog::level::level_enum level, std::string_view fragment) const {
        for (const Line& line : Lines()) {
            if (line.level == level && line.text.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }
    // Lines starting with `prefix`, in order.
    std::vector<std::string> Matching(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const Line& line : Lines())
            if (line.text.starts_with(prefix))
                out.push_back(line.text);
        return out;
    }
    // Every line, each ending in a line feed.
    std::string Text() const {
        std::string all;
        for (const Line& line : Lines()) all += line.text + "\n";
        return all;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(sink_->lock);
        sink_->lines.clear();
    }

  private:
    // base_sink guards sink_it_ with a mutex of its own, but that one is protected, so readers
    // outside the sink share this second lock instead.
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::mutex lock;
        std::vector<Line> lines;
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard<std::mutex> guard(lock);
            // The payload is a view valid only during this call, hence the copy. It is the bare
            // message without time or level, which is what lets Matching test how a line starts.
            lines.push_back({msg.level, std::string(msg.payload.begin(), msg.payload.end())});
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace testsupport
