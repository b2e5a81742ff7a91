#pragma once
// The one line a benchmark prints for each goal it holds a figure to, beside today's way measured
// in the same run: scripts/bench.sh gathers these lines. A missed goal makes the program's exit
// status non-zero.
#include <cstdio>

namespace lmv::bench {

class TGoals {
public:
    // A figure that must stay at or under `limit`.
    void AtMost(const char* goal, double figure, double limit, double today, const char* unit)
    {
        const bool held = figure <= limit;
        missed_ = missed_ || !held;
        std::printf("GOAL %s <= %g %s | %.3g %s | today %.3g %s | %s\n", goal, limit, unit, figure,
                    unit, today, unit, held ? "held" : "MISSED");
        std::fflush(stdout);
    }

    // A figure that must reach `limit`.
    void AtLeast(const char* goal, double figure, double limit, double today, const char* unit)
    {
        const bool held = figure >= limit;
        missed_ = missed_ || !held;
        std::printf("GOAL %s >= %g %s | %.3g %s | today %.3g %s | %s\n", goal, limit, unit, figure,
                    unit, today, unit, held ? "held" : "MISSED");
        std::fflush(stdout);
    }

    int ExitCode() const { return missed_ ? 1 : 0; }

private:
    bool missed_ = false;
};

}
