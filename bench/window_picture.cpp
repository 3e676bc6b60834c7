/*
 * Timing helpers for the benchmarks: ms_of times one call with steady_clock in milliseconds,
 * median and percentile_90 pick from a sorted copy, and Screen shows a picture through the
 * window's paint box. paired_median_ms runs two jobs by turns in blocks. ratio_to_f sets each job
 * between two copies of F, so a change of machine load within a round weighs on both.
 */
#include "window_picture.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/main_window.h"

namespace {
double ms_of(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
// For an even count this takes the upper of the two middle values, for example index 2 of four.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
// Index size*9/10, capped at the last element: 41 ratios give index 36.
double percentile_90(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 9 / 10)];
}
} // namespace

Screen::Screen(const QImage& picture) : box_(std::make_unique<PaintBoxWidget>(&picture, nullptr)) {
    box_->resize(picture.size());
    box_->show();
    // Lets the show and its first paint be handled now, so they fall outside later measures.
    QApplication::processEvents();
}

Screen::~Screen() = default;

void Screen::show(const QRegion& changed) {
    // An empty region neither repaints nor counts in paints().
    if (changed.isEmpty()) return;
    box_->repaint(changed); // painted before it returns
    ++paints_;
}

PairedTimes paired_median_ms(const std::function<void()>& first, const std::function<void()>& second, int rounds) {
    // By blocks of a few runs, the first run of each block left out: each job finds the caches
    // as it leaves them, as when it runs alone.
    constexpr int block = 5;
    std::vector<double> a, b;
    // Each block keeps four runs, so rounds 30 give (30+3)/4 = 8 blocks and 32 timings for each
    // job.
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

void copy_sheet_picture() {
    constexpr size_t bytes = size_t{1600} * 1034 * 4;
    static std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    std::memcpy(to.data(), from.data(), bytes);
    // The empty asm with a memory clobber makes the compiler keep the copy, which nothing reads.
    asm volatile("" : : "r"(to.data()) : "memory");
}

RatioToF ratio_to_f(const std::function<void()>& job, int rounds, const std::function<void()>& prepare) {
    std::vector<double> ratios, jobs, fs;
    copy_sheet_picture(); // the buffers exist before the first measure
    for (int r = 0; r < rounds; ++r) {
        const double f1 = ms_of(copy_sheet_picture);
        if (prepare) prepare();
        const double j = ms_of(job);
        const double f2 = ms_of(copy_sheet_picture);
        ratios.push_back(j / ((f1 + f2) / 2));
        jobs.push_back(j);
        fs.push_back((f1 + f2) / 2);
    }
    return {median(ratios), median(jobs), median(fs), percentile_90(ratios)};
}
