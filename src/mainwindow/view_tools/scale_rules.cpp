#include "mainwindow/view_tools/scale_rules.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace lmv::mainwindow {

namespace {

constexpr int FieldDigits = 10;
constexpr int FieldDecimals = 6;
constexpr double Widening = 1.1;
// A flat curve's half height: no axis can show a range of zero height.
constexpr double FlatHalfHeight = 1.0;
constexpr double FlatShare = 0.05;

}

bool UsableRange(double lower, double upper)
{
    return std::isfinite(lower) && std::isfinite(upper) && lower < upper;
}

std::optional<TScaleFields> ZoomFields(double lowest, double highest)
{
    const double centre = (highest + lowest) / 2;
    const TScaleFields fields{centre,
                              highest == lowest
                                  ? std::max(FlatHalfHeight, FlatShare * std::abs(centre))
                                  : (highest - lowest) * Widening / 2};
    if (!std::isfinite(fields.Y) || !std::isfinite(fields.DY) ||
        !UsableRange(fields.Lower(), fields.Upper()))
        return std::nullopt;
    return fields;
}

QString ScaleFieldText(double value)
{
    return common::FixedText(value, FieldDigits, FieldDecimals);
}

std::optional<QString> SteppedScaleText(const QString& dyText, double factor)
{
    const std::optional<double> dy = common::ParseFloat(common::CommasToPoints(dyText));
    if (!dy || !std::isfinite(*dy * factor))
        return std::nullopt;
    return common::CommasToPoints(ScaleFieldText(*dy * factor));
}

}
