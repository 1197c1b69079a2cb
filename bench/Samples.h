#pragma once
// What benchmarks report of their samples.
#include <algorithm>
#include <vector>

namespace bench {

// The p-th fraction (0..1) of the samples, interpolated between neighbours.
inline double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const double at = p * static_cast<double>(sorted.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

}  // namespace bench
