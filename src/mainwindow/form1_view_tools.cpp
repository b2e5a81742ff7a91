// The window's side of the chart view tools: the cursor readout and the view tools made over the
// page charts and the scale fields, and the window's entries to them.
#include "mainwindow/actions/action.h"
#include "mainwindow/channel_pages_view.h"
#include "mainwindow/client_area_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/main_tool_bar_view.h"
#include "mainwindow/peaks/peak_editing.h"
#include "mainwindow/peaks/shown_peaks.h"
#include "mainwindow/record_on_screen.h"
#include "mainwindow/view_tools/cursor_readout_owner.h"
#include "mainwindow/view_tools/view_tools.h"

namespace lmv::mainwindow {

void TForm1::CreateViewTools()
{
    Cursor = std::make_unique<TCursorReadout>(
        TCursorReadoutControls{.window = *this,
                               .charts = ChannelPages->ChartsByPage(),
                               .pages = ChannelPages->Tabs(),
                               .statusBar = ClientArea->Status()},
        [this] { return GetCurrentChart(); }, [this] { Peaks->PeakMouseMove(); });
    ViewTools = std::make_unique<TViewTools>(
        TViewToolParts{.notifier = notifier_,
                       .pages = *ChannelPages,
                       .toolBars = *ToolBars,
                       .cursor = *Cursor,
                       .action = [this](TActionId id) -> TAction& { return Actn(id); },
                       .currentChart = [this] { return GetCurrentChart(); },
                       .currentCurve = [this] { return curveViews_.CurveOn(GetCurrentChart()); },
                       .solvers = [this]() -> TChart2Solvers& { return OnScreen->Solvers(); },
                       .refreshPeakDrawing = [this] { Peaks->RefreshPeakDrawing(); },
                       .switchIntegralCurves = [this] { ShownPeaks->SwitchIntegralCurves(); },
                       .runReportingErrors =
                           [this](const std::function<void()>& step) { RunReportingErrors(step); }},
        *this);
}

void TForm1::ChartZoom() { ViewTools->ChartZoom(); }
void TForm1::ApplyScale(TChart& chart) { ViewTools->ApplyScale(chart); }

}
