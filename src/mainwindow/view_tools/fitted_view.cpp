#include "mainwindow/view_tools/fitted_view.h"

#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/chart_series.h"

namespace lmv::mainwindow {

void ShowFittedView(TChart& chart, const TValueRange& x, const std::optional<TScaleFields>& fields)
{
    if (fields)
        chart.LeftAxis().SetMinMax(fields->Lower(), fields->Upper());
    if (x.Found && UsableRange(x.Lower, x.Upper))
        chart.BottomAxis().SetMinMax(x.Lower, x.Upper);
    chart.Refresh();
}

void FitToCurve(TChart& chart, const TChartSeries& curve)
{
    const TValueRange& y = curve.YRange();
    if (y.Found)
        ShowFittedView(chart, curve.XRange(), ZoomFields(y.Lower, y.Upper));
}

}
