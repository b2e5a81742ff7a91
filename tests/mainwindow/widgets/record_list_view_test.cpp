// The record list's selected line: what the commands on "the selected record" act on; and which
// moves of its current line are told as the operator's keyboard moves.
#include "mainwindow/widgets/record_list_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

namespace lmv::mainwindow {
namespace {

struct SelectedLineCase {
    const char* name;
    std::function<void(TRecordListView&, model::TBaseHeader&)> act;
    int selectedLine;
};

class RecordListSelectedLine : public ::testing::TestWithParam<SelectedLineCase> {};

TEST_P(RecordListSelectedLine, IsTheCurrentLineOnlyWhileItIsSelectedAndListed)
{
    model::TBaseHeader list = {{"a", "1", 0.0}, {"b", "2", 0.0}, {"c", "3", 0.0}};
    TRecordListView view(list);
    GetParam().act(view, list);
    EXPECT_EQ(view.SelectedLine(), GetParam().selectedLine);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordListSelectedLine,
    ::testing::Values(
        SelectedLineCase{"NoneCurrent", [](TRecordListView&, model::TBaseHeader&) {}, -1},
        SelectedLineCase{"CurrentAndSelected",
                         [](TRecordListView& view, model::TBaseHeader&) { view.setCurrentRow(2); },
                         2},
        SelectedLineCase{"CurrentButDeselected",
                         [](TRecordListView& view, model::TBaseHeader&) {
                             view.setCurrentRow(1);
                             view.clearSelection();
                         },
                         -1},
        SelectedLineCase{"ListRefilledUnderIt",
                         [](TRecordListView& view, model::TBaseHeader& list) {
                             view.setCurrentRow(2);
                             view.Refill([&list] { list.pop_back(); });
                         },
                         -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyboardMoveCase {
    const char* name;
    std::function<void(TRecordListView&, model::TBaseHeader&)> act;
    int moves;  // KeyboardMoved told
    int currentRow;
};

class RecordListKeyboardMove : public ::testing::TestWithParam<KeyboardMoveCase> {};

void Press(TRecordListView& view, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
}

// From line 1 of three.
TEST_P(RecordListKeyboardMove, IsToldOnlyForTheOperatorsKeysThatMoveTheCurrentLine)
{
    model::TBaseHeader list = {{"a", "1", 0.0}, {"b", "2", 0.0}, {"c", "3", 0.0}};
    TRecordListView view(list);
    view.setCurrentRow(1);
    int moves = 0;
    QObject::connect(&view, &TRecordListView::KeyboardMoved, [&moves] { ++moves; });
    GetParam().act(view, list);
    EXPECT_EQ(moves, GetParam().moves);
    EXPECT_EQ(view.currentRow(), GetParam().currentRow);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RecordListKeyboardMove,
    ::testing::Values(
        KeyboardMoveCase{
            "ArrowDown",
            [](TRecordListView& view, model::TBaseHeader&) { Press(view, Qt::Key_Down); }, 1, 2},
        KeyboardMoveCase{"HomeThenEnd",
                         [](TRecordListView& view, model::TBaseHeader&) {
                             Press(view, Qt::Key_Home);
                             Press(view, Qt::Key_End);
                         },
                         2, 2},
        KeyboardMoveCase{"ArrowPastTheEnd",
                         [](TRecordListView& view, model::TBaseHeader&) {
                             Press(view, Qt::Key_End);
                             Press(view, Qt::Key_Down);
                         },
                         1, 2},
        KeyboardMoveCase{
            "KeyThatMovesNothing",
            [](TRecordListView& view, model::TBaseHeader&) { Press(view, Qt::Key_Shift); }, 0, 1},
        KeyboardMoveCase{"ProgramsReselection",
                         [](TRecordListView& view, model::TBaseHeader&) { view.setCurrentRow(0); },
                         0, 0},
        KeyboardMoveCase{"Refill",
                         [](TRecordListView& view, model::TBaseHeader& list) {
                             view.Refill([&list] { list.pop_back(); });
                             view.setCurrentRow(1);
                         },
                         0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
