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
    first();
    second();
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(ms_of(first));
        b.push_back(ms_of(second));
    }
    return {median(a), median(b)};
}
