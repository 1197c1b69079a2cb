// One SetInt then one GetInt on the SQLite store, the pattern of the game saving a counter it just changed.
// Each iteration is timed on its own so the percentiles show the occasional WAL checkpoint.
// The store lives in a new folder under $VELMORA_BENCH_DIR, or the system's temporary folder.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/SqlitePreferenceStore.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeBenchDir() {
    const char* base = std::getenv("VELMORA_BENCH_DIR");
    std::string pattern =
        ((base ? fs::path(base) : fs::temp_directory_path()) / "velmora-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

double Percentile(std::vector<double>& samples, double fraction) {
    size_t at =
        std::min(samples.size() - 1, static_cast<size_t>(fraction * static_cast<double>(samples.size())));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
    return samples[at];
}

// Argument: how many distinct keys the loop cycles through (1: one hot key; more: a fuller table).
void SetIntThenGetInt(benchmark::State& state) {
    const fs::path dir = MakeBenchDir();
    auto store = platform::SqlitePreferenceStore::Open(dir / "prefs.db");
    if (!store) {
        state.SkipWithError("could not open the store");
        return;
    }
    const int keyCount = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < keyCount; ++i) {
        keys.push_back("key" + std::to_string(i));
        store->SetInt(keys.back(), i);
    }
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(i % keyCount)];
        auto start = std::chrono::steady_clock::now();
        if (!store->SetInt(key, i)) {
            state.SkipWithError("set failed");
            break;
        }
        benchmark::DoNotOptimize(store->GetInt(key, 0));
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++i;
    }
    if (!micros.empty()) {
        state.counters["p50_us"] = Percentile(micros, 0.50);
        state.counters["p99_us"] = Percentile(micros, 0.99);
        state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    }
    store.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(SetIntThenGetInt)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
