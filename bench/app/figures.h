// Order statistics of a series of durations, for the benchmarks' printed figures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

struct Figures {
    double median = 0, p99 = 0, max = 0, mean = 0;
};

// Nearest-rank percentiles of the samples (in any unit).
inline Figures figuresOf(std::vector<double> samples)
{
    Figures f;
    if (samples.empty())
        return f;
    std::sort(samples.begin(), samples.end());
    auto rank = [&](double q) {
        const size_t i = size_t(std::ceil(q * double(samples.size())));
        return samples[std::min(samples.size() - 1, i == 0 ? 0 : i - 1)];
    };
    f.median = rank(0.5);
    f.p99 = rank(0.99);
    f.max = samples.back();
    double sum = 0;
    for (double s : samples)
        sum += s;
    f.mean = sum / double(samples.size());
    return f;
}
