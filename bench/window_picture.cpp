#include "window_picture.h"

#include <algorithm>
#include <vector>

namespace {
double ms_of(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

PairedTimes paired_median_ms(const std::function<void()>& first, const std::function<void()>& second, int rounds) {
    // By blocks of a few runs, the first run of each block left out: each job finds the caches
    // as it leaves them, as when it runs alone.
    constexpr int block = 5;
    std::vector<double> a, b;
    for (int i = 0; i < (rounds + block - 2) / (block - 1); ++i) {
        for (int k = 0; k < block; ++k) {
            const double t = ms_of(first);
            if (k > 0) a.push_back(t);
        }
        for (int k = 0; k < block; ++k) {
            const double t = ms_of(second);
            if (k > 0) b.push_back(t);
        }
    }
    return {median(a), median(b)};
}
