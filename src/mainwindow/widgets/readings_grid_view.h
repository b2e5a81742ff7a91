#pragma once
// The view of the readings table (StringGrid1): the heading row as the horizontal header, the
// row-number column styled as a fixed column, the table's column widths and row height, and
// the operator's column resizing written back to the table. A column too narrow for a text it
// shows (a date stamp, a heading) is widened on screen only; the table keeps its own width.
// A live run rewrites the live row and the headings with every reading: the cells changed are
// fitted at most FitsPerSecond times a second, and only a text wider than any fitted in its
// column is laid out.
#include <QList>
#include <QTableView>
#include <QTimer>

namespace lmv::mainwindow {

class TReadingsTable;
class TReadingsTableModel;

class TReadingsGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int FitsPerSecond = 10;

    TReadingsGridView(TReadingsTable& table, TReadingsTableModel& model, QWidget* parent = nullptr);

    // The view row that shows a grid row (the heading row has none).
    static int ViewRow(int gridRow) { return gridRow - 1; }

    // Scrolls the grid row into sight, rows just added included, without moving sideways.
    void ScrollToGridRow(int gridRow);

private:
    void ApplyColumnWidths();
    void KeepResizedWidth(int column, int width);
    int TextWidth(const QString& text) const;
    void FitHeadings();
    void FitRows(int firstRow, int lastRow);
    void Widen(int column, int needed);
    void QueueRows(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void QueueHeadings();
    void FitQueued();

    TReadingsTable& table_;
    bool applyingWidths_ = false;
    // Per column, the widest text fitted since the widths were last applied.
    QList<int> fittedTextWidths_;
    QTimer fitTimer_;
    bool headingsQueued_ = false;
    int firstQueuedRow_ = -1;
    int lastQueuedRow_ = -1;
};

}
