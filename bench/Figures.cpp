/*
 * Times work by a steady clock and picks percentiles from the samples, for the measurements to
 * share.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <chrono>

namespace Bench {

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // Rounds the index down: 7 samples at 0.5 give index 3, the middle one, and 100 give index 50,
    // the upper of the two middle ones. No samples, or a fraction of 1, make `at` throw.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size())));
}

double MedianMillisecondsOf(int rounds, const std::function<void()>& work) {
    std::vector<double> samples(rounds);
    for (double& sample : samples) sample = MillisecondsOf(work);
    return Percentile(std::move(samples), 0.5);
}

}  // namespace Bench
