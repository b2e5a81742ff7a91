#pragma once
// The pixels a polyline's stroke paints, column by column: for each column of pixels the line
// crosses, the top and bottom of what a pen of the given width paints in it.
#include <QPointF>
#include <QVector>
#include <vector>

namespace lmv::mainwindow {

struct TColumnSpan {
    int Column = 0;
    int Top = 0;  // the first and last painted pixel rows
    int Bottom = 0;
};

// lines: the polyline's vertices in pixels; a vertex with a NaN coordinate breaks it. Columns
// outside [firstColumn, endColumn) are left out.
std::vector<TColumnSpan> ColumnSpans(const QVector<QPointF>& lines, double penWidth,
                                     int firstColumn, int endColumn);

}
