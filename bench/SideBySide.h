#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Times two pieces of work in turns, so that both see the same machine, and prints the
// median of each and their ratio.
namespace quorl::bench {

struct Medians {
    double measured;  // microseconds
    double baseline;
    double ratio() const { return measured / baseline; }
};

inline double microseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline Medians sideBySide(const char* name, const std::function<void()>& measured, const char* baselineName,
                          const std::function<void()>& baseline, int rounds, double target)
{
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(microseconds(measured));
        b.push_back(microseconds(baseline));
    }
    const Medians m{median(a), median(b)};
    std::printf("%-34s %10.1f us   %-30s %10.1f us   ratio %5.2f (target <= %.1f)%s\n", name, m.measured, baselineName, m.baseline,
                m.ratio(), target, m.ratio() <= target ? "" : "  MISSED");
    return m;
}

}  // namespace quorl::bench
