#include "analysis/series_derivative.h"

#include "error_expect.h"

#include <gtest/gtest.h>

namespace lmv::analysis {
namespace {

struct DeriveCase {
    const char* name;
    TDataArr input;
    TDataArr expected;
};

class DeriveSeriesCases : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveSeriesCases, SlopesAtMidpointsAndTheLastPointTakesTheLastSlope)
{
    TDataArr points = GetParam().input;
    DeriveSeries(points);
    EXPECT_EQ(points, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, DeriveSeriesCases,
    ::testing::Values(
        DeriveCase{"three_points", {{0, 0}, {1, 2}, {3, 4}}, {{0.5, 2}, {2, 1}, {3, 1}}},
        // Over equal X the first point keeps its Y and its X.
        DeriveCase{"equal_x", {{1, 5}, {1, 7}, {2, 9}}, {{1, 5}, {1.5, 2}, {2, 2}}},
        DeriveCase{"equal_x_at_the_end", {{1, 5}, {2, 7}, {2, 9}}, {{1.5, 2}, {2, 7}, {2, 7}}},
        DeriveCase{"one_point", {{1, 5}}, {{1, 5}}}, DeriveCase{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeriveSeries, SecondCallGivesTheSecondDerivative)
{
    TDataArr points{{0, 0}, {1, 1}, {2, 4}, {3, 9}};
    DeriveSeries(points);
    DeriveSeries(points);
    // Slopes 1, 3, 5 at 0.5, 1.5, 2.5 and (3, 5); then 2, 2, 0 at 1, 2, 2.75 and (3, 0).
    EXPECT_EQ(points, (TDataArr{{1, 2}, {2, 2}, {2.75, 0}, {3, 0}}));
}

TEST(DeriveSeries, NonFiniteSlopeIsAMathError)
{
    TDataArr points{{0, 0}, {1, 1e308}, {2, -1e308}};
    test::ExpectMathError([&] { DeriveSeries(points); }, "Floating point overflow");
}

}
}
