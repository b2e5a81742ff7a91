// The window's side of the peaks: the owners of the peaks of the record on screen and of their
// edits, the peak menus, and the peaks drawn on the charts.
#include "mainwindow/actions/action.h"
#include "mainwindow/channel_pages_view.h"
#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/chart_mouse.h"
#include "mainwindow/chart/chart_series.h"
#include "mainwindow/form1.h"
#include "mainwindow/peaks/peak_drawing_layer.h"
#include "mainwindow/peaks/peak_editing.h"
#include "mainwindow/peaks/shown_peaks.h"
#include "mainwindow/rules/page_layout.h"
#include "mainwindow/shown_record_props.h"
#include "mainwindow/view_tools/cursor_readout_owner.h"
#include "mainwindow/widgets/prop_form.h"
#include "mainwindow/window_menus.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace lmv::mainwindow {

namespace {

constexpr std::array<TActionId, 3> CalcActionOfType{
    TActionId::CalcS2Actn, TActionId::CalcIntSectActn, TActionId::CalcSActn};
constexpr std::array<int, 6> MarkingPages{0, 1, 2, 3, 4, TwoParametersPage};

}

// Made with the window's members, after the record on screen and the curves.
std::unique_ptr<TShownPeaks> TForm1::CreateShownPeaks()
{
    return std::make_unique<TShownPeaks>(TShownPeaksParts{
        .shownRecord = shownRecord_,
        .seriesParent = *this,
        .curveOnPage = [this](int page) { return curveViews_.CurveOn(ChartOfPage(page)); },
        .chartOfPage = [this](int page) { return ChartOfPage(page); },
        .activePage = [this] { return ChannelPages->ActivePage(); },
        .hitPeak = [this] { return Peaks->HitPeak(); },
        .action = [this](TActionId id) -> TAction& { return Actn(id); },
        .showError = [this](const QString& message) { ShowError(message); }});
}

const analysis::TPeakSetModel& TForm1::PeakSet() const { return ShownPeaks->PeakSet(); }
void TForm1::AddPeak(const QString& name, int startIdx, int endIdx)
{
    ShownPeaks->AddPeak(name, startIdx, endIdx);
}
bool TForm1::SetPeakRange(int index, int startIdx, int endIdx)
{
    return ShownPeaks->SetPeakRange(index, startIdx, endIdx);
}
bool TForm1::Modified() const { return shownRecord_.Modified(); }

// The peak menus, and the peaks drawn on the charts of the pages 0 to 4 and 8.
void TForm1::CreatePeakMarking()
{
    Peaks = std::make_unique<TPeakEditing>(TPeakEditingParts{
        .peakSet = ShownPeaks->PeakSet(),
        .desktop = desktop_,
        .pages = ChannelPages->Tabs(),
        .peakMenu = Menus->PeakMenu(),
        .peakNameItem = *findChild<QAction*>(QStringLiteral("PeakNameItem")),
        .marking = Actn(TActionId::SetPeakBordersActn),
        .rename = Actn(TActionId::RenamePeakActn),
        .remove = Actn(TActionId::RemovePeakActn),
        .calcOfType = {&Actn(CalcActionOfType[0]), &Actn(CalcActionOfType[1]),
                       &Actn(CalcActionOfType[2])},
        .currentChart = [this] { return GetCurrentChart(); },
        .mouseOf = [this](const TChart* chart) { return Cursor->MouseOf(chart); },
        .curveOnPage = [this](int page) { return curveViews_.CurveOn(ChartOfPage(page)); },
        .curveOfPage = [this](int page) { return ShownPeaks->CurveOfPage(page); },
        .addPeak = [this](const QString& name, int startIdx,
                          int endIdx) { AddPeak(name, startIdx, endIdx); },
        .setPeakRange = [this](int index, int startIdx,
                               int endIdx) { SetPeakRange(index, startIdx, endIdx); },
        .recalculateShownPeaks = [this] { ShownPeaks->RecalculateShownPeaks(); },
        .setModified = [this] { shownRecord_.SetModified(true); },
        .typedTitle = [this] { return Props->PropForm().Title(); },
        .showError = [this](const QString& message) { ShowError(message); }});
    for (int page : MarkingPages) {
        TChart& chart = *ChannelPages->ChartOfPage(std::size_t(page));
        TChartMouse* mouse = Cursor->MouseOfPage(page);
        connect(mouse, &TChartMouse::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
            RunReportingErrors([&] { Peaks->ChartMouseDown(button, at); });
        });
        connect(mouse, &TChartMouse::Released, this, [this](Qt::MouseButton button, QPoint at) {
            RunReportingErrors([&] { Peaks->ChartMouseUp(button, at); });
        });
        auto scene = [this, page]() -> std::optional<TPeakScene> {
            const std::optional<TCurveId> id = curveViews_.FirstCurveOn(ChartOfPage(page));
            if (ChannelPages->ActivePage() != page || !ShownPeaks->PeakDrawingOn() || !id)
                return std::nullopt;
            const TChartSeries* series = &curveViews_.Series(*id);
            const TCurve& points = curves_.Curve(*id);
            const TCurvePoints curve{points.Count(), [&points](int i) { return points.X(i); },
                                     [&points](int i) { return points.Y(i); }};
            QCPAxis* axis = series->OnRightAxis() ? series->ParentChart()->yAxis2
                                                  : series->ParentChart()->yAxis;
            return TPeakScene{PeakFigures(ShownPeaks->PeakSet().Peaks(), page, curve), axis,
                              series->Color()};
        };
        new TPeakDrawingLayer(chart, TPeakDrawingLayer::TPart::Bands, scene);
        new TPeakDrawingLayer(chart, TPeakDrawingLayer::TPart::Labels, scene);
    }
    connect(&Menus->PeakMenu(), &QMenu::aboutToShow, this,
            [this] { RunReportingErrors([this] { Peaks->PopupMenu1Popup(); }); });
    auto* button = findChild<QToolButton*>(QStringLiteral("ToolButton23"));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this, [this, button](const QPoint& at) {
        Menus->AddPeakMenu().popup(button->mapToGlobal(at));
    });
}

}
