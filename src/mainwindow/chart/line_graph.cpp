#include "mainwindow/chart/line_graph.h"

#include "mainwindow/chart/column_spans.h"

namespace lmv::mainwindow {

void TLineGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QPen pen = painter->pen();
    if (!drawnByColumns_ || pen.style() != Qt::SolidLine || pen.color().alpha() == 0) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    const QRect area = keyAxis()->axisRect()->rect();
    const int margin = int(pen.widthF()) + 1;
    const std::vector<TColumnSpan> spans =
        ColumnSpans(lines, pen.widthF(), area.left() - margin, area.right() + 1 + margin);
    QVector<QLine> columns;
    columns.reserve(qsizetype(spans.size()));
    for (const TColumnSpan& span : spans)
        columns.append(QLine(span.Column, span.Top, span.Column, span.Bottom));
    painter->save();
    painter->setAntialiasing(false);
    // One pixel wide, ends included: each column painted from its top to its bottom.
    painter->setPen(QPen(pen.color(), 1, Qt::SolidLine, Qt::SquareCap));
    painter->drawLines(columns);
    painter->restore();
}

}
