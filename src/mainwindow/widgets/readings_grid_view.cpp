#include "mainwindow/widgets/readings_grid_view.h"

#include "mainwindow/readings_table/readings_table.h"
#include "mainwindow/readings_table/readings_table_model.h"
#include "mainwindow/widgets/cell_width.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace lmv::mainwindow {

namespace {

// Column 0 holds the row numbers: it looks like the heading row, as a fixed column does.
class TFixedColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0)
            option->backgroundBrush = option->palette.button();
    }
};

}

TReadingsGridView::TReadingsGridView(TReadingsTable& table, TReadingsTableModel& model,
                                     QWidget* parent)
    : QTableView(parent), table_(table)
{
    setModel(&model);
    setItemDelegate(new TFixedColumnDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(TReadingsTable::RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The model's flags decide which cells take typing; selecting one opens its editor.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    fitTimer_.setObjectName(QStringLiteral("columnFit"));
    fitTimer_.setParent(this);
    fitTimer_.setSingleShot(true);
    fitTimer_.setInterval(1000 / FitsPerSecond);
    connect(&fitTimer_, &QTimer::timeout, this, &TReadingsGridView::FitQueued);
    connect(&model, &TReadingsTableModel::columnWidthsChanged, this,
            &TReadingsGridView::ApplyColumnWidths);
    connect(&model, &QAbstractItemModel::modelReset, this, &TReadingsGridView::ApplyColumnWidths);
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            &TReadingsGridView::QueueHeadings);
    connect(&model, &QAbstractItemModel::dataChanged, this, &TReadingsGridView::QueueRows);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { KeepResizedWidth(column, width); });
    ApplyColumnWidths();
}

// The scroll range follows added rows only at the next layout, which would clamp the scroll.
void TReadingsGridView::ScrollToGridRow(int gridRow)
{
    doItemsLayout();
    scrollTo(model()->index(ViewRow(gridRow), std::max(columnAt(0), 0)));
}

// The table's widths, then every text fitted anew.
void TReadingsGridView::ApplyColumnWidths()
{
    applyingWidths_ = true;
    for (int column = 0; column < table_.ColumnCount(); ++column)
        setColumnWidth(column, table_.ColumnWidth(column));
    applyingWidths_ = false;
    fittedTextWidths_.fill(0, table_.ColumnCount());
    headingsQueued_ = false;
    firstQueuedRow_ = lastQueuedRow_ = -1;
    fitTimer_.stop();
    FitHeadings();
    FitRows(0, model()->rowCount() - 1);
}

int TReadingsGridView::TextWidth(const QString& text) const
{
    // The cell's margins on both sides, as the style draws them.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return fontMetrics().horizontalAdvance(text) + margin;
}

void TReadingsGridView::FitHeadings()
{
    for (int column = 0; column < model()->columnCount(); ++column)
        Widen(column, TextWidth(model()->headerData(column, Qt::Horizontal).toString()));
}

// A cell is laid out as its delegate draws it only when its text is wider than every text fitted
// in its column before: the live row's readings seldom are.
void TReadingsGridView::FitRows(int firstRow, int lastRow)
{
    lastRow = std::min(lastRow, model()->rowCount() - 1);
    for (int column = 0; column < std::min(model()->columnCount(), int(fittedTextWidths_.size()));
         ++column)
        for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
            const QModelIndex index = model()->index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            const int width = fontMetrics().horizontalAdvance(text);
            if (width <= fittedTextWidths_[column])
                continue;
            fittedTextWidths_[column] = width;
            Widen(column, CellWidthNeeded(*this, index));
        }
}

void TReadingsGridView::Widen(int column, int needed)
{
    if (needed <= columnWidth(column))
        return;
    applyingWidths_ = true;
    setColumnWidth(column, needed);
    applyingWidths_ = false;
}

void TReadingsGridView::QueueRows(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    firstQueuedRow_ =
        firstQueuedRow_ < 0 ? topLeft.row() : std::min(firstQueuedRow_, topLeft.row());
    lastQueuedRow_ = std::max(lastQueuedRow_, bottomRight.row());
    if (!fitTimer_.isActive())
        fitTimer_.start();
}

void TReadingsGridView::QueueHeadings()
{
    headingsQueued_ = true;
    if (!fitTimer_.isActive())
        fitTimer_.start();
}

void TReadingsGridView::FitQueued()
{
    if (std::exchange(headingsQueued_, false))
        FitHeadings();
    if (firstQueuedRow_ >= 0)
        FitRows(firstQueuedRow_, lastQueuedRow_);
    firstQueuedRow_ = lastQueuedRow_ = -1;
}

void TReadingsGridView::KeepResizedWidth(int column, int width)
{
    if (applyingWidths_ || column >= table_.ColumnCount() || width == table_.ColumnWidth(column))
        return;
    table_.SetColumnWidth(column, width);
}

}
