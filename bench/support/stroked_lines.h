#pragma once
// The lines of a chart drawn as they were before they were filled by columns, and with a 1-px pen,
// for benchmarks to time the program's drawing beside them in the same run. Both act after the
// chart has chosen each line's points for its replot.
#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/line_graph.h"

#include <QObject>
#include <QPen>

namespace lmv::bench {

enum class TLineDrawing { AsTheProgram, Stroked, StrokedThin };

// Keep the returned connection while the lines are to be drawn that way; disconnect it to return
// them to the program's way (a thin pen stays until the series sets its style again).
inline QMetaObject::Connection DrawLines(mainwindow::TChart& chart, TLineDrawing drawing)
{
    if (drawing == TLineDrawing::AsTheProgram)
        return {};
    return QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [&chart, drawing] {
        for (int i = 0; i < chart.plottableCount(); ++i)
            if (auto* graph = qobject_cast<mainwindow::TLineGraph*>(chart.plottable(i))) {
                graph->SetDrawnByColumns(false);
                if (drawing == TLineDrawing::StrokedThin && graph->pen().width() > 1) {
                    QPen thin = graph->pen();
                    thin.setWidth(1);
                    graph->setPen(thin);
                }
            }
    });
}

}
