#pragma once
// The fitted view of a chart, as automatic scaling shows it: the left axis over the curve's values
// (ChartZoom's fields), the bottom axis over its X range.
#include "mainwindow/curves/value_range.h"
#include "mainwindow/view_tools/scale_rules.h"

#include <optional>

namespace lmv::mainwindow {

class TChart;
class TChartSeries;

// The left axis takes the fields' range, the bottom axis the curve's X range; a range that is
// empty or not finite changes neither.
void ShowFittedView(TChart& chart, const TValueRange& x, const std::optional<TScaleFields>& fields);

// The view of `chart` fitted to the points of `curve`; a curve without points changes nothing.
void FitToCurve(TChart& chart, const TChartSeries& curve);

}
