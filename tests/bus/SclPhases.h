#pragma once
// The SCL phases of one transfer, from the edges a port model saw: the
// shortest high and low phase, how many fall under standard-mode I2C's
// minimums (low 4.7 us, high 4.0 us), and the clock rate over the clocks of
// the transfer with its shortest and longest clock. Shared by the fake-clock
// tests and the benchmark.
#include <algorithm>
#include <limits>
#include <vector>

namespace qvn::test {

constexpr double kStandardMinLowUs = 4.7;
constexpr double kStandardMinHighUs = 4.0;

struct SclEdge {
    double us;  // when the bus showed the new level
    bool high;  // SCL after the edge
};

struct SclPhases {
    double minHighUs = std::numeric_limits<double>::infinity();
    double minLowUs = std::numeric_limits<double>::infinity();
    int phases = 0;
    int shortPhases = 0;
    double clockKHz = 0;  // mean rise-to-rise rate; the STOP's rise left out
    // Shortest and longest clock, rise to rise (the STOP's rise left out).
    double minClockUs = std::numeric_limits<double>::infinity();
    double maxClockUs = 0;

    // Edges of one transfer, START to STOP: every phase between two edges
    // counts (the low after START and the low before STOP among them).
    static SclPhases Of(const std::vector<SclEdge>& edges) {
        SclPhases p;
        std::vector<double> rises;
        for (size_t i = 0; i < edges.size(); ++i) {
            if (edges[i].high) rises.push_back(edges[i].us);
            if (i + 1 == edges.size()) break;
            double d = edges[i + 1].us - edges[i].us;
            ++p.phases;
            if (edges[i].high) {
                p.minHighUs = std::min(p.minHighUs, d);
                if (d < kStandardMinHighUs) ++p.shortPhases;
            } else {
                p.minLowUs = std::min(p.minLowUs, d);
                if (d < kStandardMinLowUs) ++p.shortPhases;
            }
        }
        for (size_t i = 1; i + 1 < rises.size(); ++i) {
            p.minClockUs = std::min(p.minClockUs, rises[i] - rises[i - 1]);
            p.maxClockUs = std::max(p.maxClockUs, rises[i] - rises[i - 1]);
        }
        if (rises.size() > 2) {
            double span = rises[rises.size() - 2] - rises.front();
            if (span > 0) p.clockKHz = 1000.0 * static_cast<double>(rises.size() - 2) / span;
        }
        return p;
    }
};

}  // namespace qvn::test
