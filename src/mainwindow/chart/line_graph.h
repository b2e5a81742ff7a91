#pragma once
// The graph a line series draws with. A decimated line holds several points in each column of
// pixels and is mostly upright strokes: stroking it with a wide pen costs a join and a widening
// per point. Drawn by columns, each column of pixels the line crosses is filled over the span the
// stroke would paint, so the line costs what its pixels cost and looks as it did.
#include <qcustomplot.h>

namespace lmv::mainwindow {

class TLineGraph : public QCPGraph {
    Q_OBJECT
public:
    using QCPGraph::QCPGraph;

    bool DrawnByColumns() const { return drawnByColumns_; }
    // A dashed or dotted pen is stroked whatever this says.
    void SetDrawnByColumns(bool byColumns) { drawnByColumns_ = byColumns; }

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;

private:
    bool drawnByColumns_ = false;
};

}
