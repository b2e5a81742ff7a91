// The readings grid fits its columns to what they show, but not at every reading of a live run.
#include "mainwindow/widgets/readings_grid_view.h"

#include "mainwindow/readings_table/readings_table.h"
#include "mainwindow/readings_table/readings_table_model.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lmv::mainwindow {
namespace {

constexpr int ValueColumn = 1;

class ReadingsGridViewTest : public ::testing::Test {
protected:
    int Needed(int column) const
    {
        return static_cast<const QAbstractItemView&>(grid_).sizeHintForColumn(column);
    }
    // Readings, each wider than the one before, into the live row's value cell and the heading.
    void WriteWideningReadings(int count)
    {
        for (int i = 1; i <= count; ++i) {
            table_.SetCell(ValueColumn, table_.LiveRow(), QString(i, QLatin1Char('8')));
            table_.SetCell(ValueColumn, 0, QString(i, QLatin1Char('W')));
        }
    }

    TReadingsTable table_;
    TReadingsTableModel model_{table_, [] { return TEditContext{}; }};
    TReadingsGridView grid_{table_, model_};
};

TEST_F(ReadingsGridViewTest, ABurstOfReadingsWidensTheColumnOnceAtTheNextFit)
{
    QSignalSpy resized(grid_.horizontalHeader(), &QHeaderView::sectionResized);
    WriteWideningReadings(40);
    EXPECT_EQ(grid_.columnWidth(ValueColumn), TReadingsTable::FormDefaultWidth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !resized.isEmpty(); }, 1000));
    QTest::qWait(1000 / TReadingsGridView::FitsPerSecond * 2);
    EXPECT_EQ(resized.count(), 1);
    EXPECT_GE(grid_.columnWidth(ValueColumn), Needed(ValueColumn));
    EXPECT_GE(grid_.columnWidth(ValueColumn),
              grid_.fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
}

TEST_F(ReadingsGridViewTest, ANarrowerReadingLeavesTheWidthAsFitted)
{
    WriteWideningReadings(12);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return grid_.columnWidth(ValueColumn) > TReadingsTable::FormDefaultWidth; }, 1000));
    const int fitted = grid_.columnWidth(ValueColumn);
    table_.SetCell(ValueColumn, table_.LiveRow(), QStringLiteral("1"));
    QTest::qWait(1000 / TReadingsGridView::FitsPerSecond * 2);
    EXPECT_EQ(grid_.columnWidth(ValueColumn), fitted);
}

TEST_F(ReadingsGridViewTest, TheTableWidthsApplyAtOnceAndTheirTextsFitAgain)
{
    WriteWideningReadings(12);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return grid_.columnWidth(ValueColumn) > TReadingsTable::FormDefaultWidth; }, 1000));
    table_.SetColumnWidth(2, 90);
    EXPECT_EQ(grid_.columnWidth(2), 90);
    table_.SetDefaultColumnWidth(20);
    EXPECT_GE(grid_.columnWidth(ValueColumn), Needed(ValueColumn));
    EXPECT_LT(grid_.columnWidth(2), 90) << "as wide as its heading";
}

}
}
