// The chart view tools: automatic scaling, the "Y=" / "dY=" fields, their steps and how they
// apply to a chart, the view options, mouse zoom and scroll.
#include "mainwindow/view_tools/view_tools.h"

#include "analysis/titration_solver.h"
#include "common/notifier.h"
#include "common/number_text.h"
#include "mainwindow/actions/action.h"
#include "mainwindow/channel_pages_view.h"
#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/chart_mouse.h"
#include "mainwindow/chart2_solvers.h"
#include "mainwindow/curves/curve.h"
#include "mainwindow/main_tool_bar_view.h"
#include "mainwindow/view_tools/cursor_readout_owner.h"
#include "mainwindow/view_tools/fit_image_state.h"
#include "mainwindow/view_tools/fitted_view.h"
#include "mainwindow/view_tools/scale_rules.h"
#include "mainwindow/widgets/scale_field.h"

#include <QLineEdit>
#include <optional>

namespace lmv::mainwindow {

namespace {

constexpr double ScaleStep = 10;
constexpr int ShowBordersOption = 1;

enum ViewOptionTag { XAxisTag, YAxisTag, GridTag, BordersTag, IntegralTag };

// A field the operator is typing in keeps what is typed.
void WriteUnlessEditing(QLineEdit& field, double value)
{
    if (!field.hasFocus())
        WriteScaleField(field, ScaleFieldText(value));
}

constexpr int FieldDigits = 8;
constexpr int FieldDecimals = 2;

// The field's text with commas made points, written back, and read as a number.
std::optional<double> ReadScaleField(QLineEdit& field)
{
    const QString text = common::CommasToPoints(field.text());
    WriteScaleField(field, text);
    return common::ParseFloat(text);
}

}

TViewTools::TViewTools(TViewToolParts parts, QObject& window) : parts_(std::move(parts))
{
    for (int page = 0; page < PageCount; ++page) {
        TChartMouse* mouse = parts_.cursor.MouseOfPage(page);
        if (!mouse)
            continue;
        // A zoom or its undo moves the curves under the cursor: the cursor goes until the
        // mouse moves again.
        for (auto zoomed : {&TChartMouse::ZoomedIn, &TChartMouse::ZoomUndone})
            QObject::connect(mouse, zoomed, &window, [this] {
                parts_.cursor.HideCursorReadout();
                parts_.runReportingErrors([this] { ChartZoom(); });
            });
        QObject::connect(mouse, &TChartMouse::Left, &window,
                         [this] { parts_.cursor.HideCursorReadout(); });
        QObject::connect(mouse, &TChartMouse::AllowScroll, &window,
                         [this] { parts_.runReportingErrors([this] { ChartAllowScroll(); }); });
        QObject::connect(mouse, &TChartMouse::MouseMoved, &window, [this] {
            parts_.runReportingErrors([this] { parts_.cursor.ChartMouseMove(); });
        });
    }
    for (QLineEdit* field : {&parts_.toolBars.ScaleHeight(), &parts_.toolBars.ScaleCentre()})
        QObject::connect(field, &QLineEdit::returnPressed, &window,
                         [this] { parts_.runReportingErrors([this] { Edit1KeyPress(); }); });
}

void TViewTools::FitImageActnExecute()
{
    TAction& fit = parts_.action(TActionId::FitImageActn);
    fit.SetChecked(FitImageAfter(fit.Checked(), TViewEvent::OperatorToggle));
    ApplyViewOptions();
}

void TViewTools::SetScaleActnExecute()
{
    TAction& fit = parts_.action(TActionId::FitImageActn);
    if (fit.Checked() != FitImageAfter(fit.Checked(), TViewEvent::ScaleSet))
        fit.Execute();
    if (TChart* chart = parts_.currentChart())
        ApplyScale(*chart);
}

// The journal is never kept: the action is invisible and does nothing.
void TViewTools::LogActnExecute() {}

void TViewTools::MultScaleBy10ActnExecute() { StepScale(ScaleStep); }
void TViewTools::DivScaleBy10ActnExecute() { StepScale(1 / ScaleStep); }

void TViewTools::StepScale(double factor)
{
    const std::optional<QString> text =
        SteppedScaleText(parts_.toolBars.ScaleHeight().text(), factor);
    if (!text)
        return;
    WriteScaleField(parts_.toolBars.ScaleHeight(), *text);
    parts_.action(TActionId::SetScaleActn).Execute();
}

void TViewTools::Edit1KeyPress() { parts_.action(TActionId::SetScaleActn).Execute(); }

// The fields follow the current curve's value range; with automatic scaling on, the chart shows
// the whole curve. The running ranges of the curve are read, never its points.
void TViewTools::ChartZoom()
{
    const TCurve* curve = parts_.currentCurve();
    if (!curve || !curve->YRange().Found)
        return;
    const std::optional<TScaleFields> fields =
        ZoomFields(curve->YRange().Lower, curve->YRange().Upper);
    if (fields) {
        WriteUnlessEditing(parts_.toolBars.ScaleCentre(), fields->Y);
        WriteUnlessEditing(parts_.toolBars.ScaleHeight(), fields->DY);
    }
    if (EndsInFittedView(parts_.action(TActionId::FitImageActn).Checked(), TViewEvent::Zoomed))
        ShowFittedView(*parts_.currentChart(), curve->XRange(), fields);
}

void TViewTools::ChartAllowScroll()
{
    TAction& fit = parts_.action(TActionId::FitImageActn);
    fit.SetChecked(FitImageAfter(fit.Checked(), TViewEvent::Scrolled));
    ChartZoom();
}

void TViewTools::ApplyViewOptions()
{
    TChart* chart = parts_.currentChart();
    if (!chart)
        return;
    // The undo of the zoom ends in its handler, ChartZoom, as a mouse undo does: with automatic
    // scaling on the fields take the curve's range before they are applied. With it off the
    // fields keep the scale the operator set.
    if (TChartMouse* mouse = parts_.cursor.MouseOf(chart)) {
        if (mouse->Zoomed())
            parts_.cursor.HideCursorReadout();
        mouse->UndoZoom();
    }
    const bool fit = parts_.action(TActionId::FitImageActn).Checked();
    if (EndsInFittedView(fit, TViewEvent::ZoomUndone))
        ChartZoom();
    if (fit)
        ApplyScale(*chart);
    const bool xAxis = parts_.action(TActionId::PaintXAxisActn).Checked();
    const bool yAxis = parts_.action(TActionId::PaintYAxisActn).Checked();
    const bool grid = parts_.action(TActionId::PaintGridActn).Checked();
    chart->BottomAxis().SetVisible(xAxis);
    chart->LeftAxis().SetVisible(yAxis);
    chart->RightAxis().SetVisible(yAxis);
    if (chart == &parts_.pages.Chart(1)) {
        chart->LeftAxis().SetVisible(yAxis && parts_.action(TActionId::ShowDev1Actn).Checked());
        chart->RightAxis().SetVisible(yAxis && parts_.action(TActionId::ShowDev2Actn).Checked());
    }
    for (TChartAxis* axis : {&chart->BottomAxis(), &chart->LeftAxis(), &chart->RightAxis()})
        axis->SetGridVisible(grid);
    chart->Refresh();
}

void TViewTools::PaintOptActnExecute(TAction& option)
{
    switch (option.Tag) {
    case XAxisTag:
    case YAxisTag:
    case GridTag:
        option.SetChecked(!option.Checked());
        ApplyViewOptions();
        break;
    case BordersTag:
        option.SetChecked(!option.Checked());
        parts_.solvers().Primary().SetOption(ShowBordersOption, option.Checked());
        parts_.solvers().External().SetOption(ShowBordersOption, option.Checked());
        parts_.refreshPeakDrawing();
        break;
    case IntegralTag:
        parts_.switchIntegralCurves();
        ApplyViewOptions();
        break;
    default:
        break;
    }
}

void TViewTools::ApplyScale(TChart& chart)
{
    TChartAxis& left = chart.LeftAxis();
    const double centre = (left.Maximum() + left.Minimum()) / 2;
    const std::optional<double> y = ReadScaleField(parts_.toolBars.ScaleCentre());
    if (!y) {
        parts_.notifier.MessageBox(QStringLiteral("Ошибка ввода Y"), common::BoxIcon::Error,
                                   common::BoxButtons::Ok);
        WriteScaleField(parts_.toolBars.ScaleCentre(),
                        common::FixedText(centre, FieldDigits, FieldDecimals));
    } else if (const std::optional<double> dy = ReadScaleField(parts_.toolBars.ScaleHeight());
               !dy) {
        parts_.notifier.MessageBox(QStringLiteral("Ошибка ввода dY"), common::BoxIcon::Error,
                                   common::BoxButtons::Ok);
        WriteScaleField(parts_.toolBars.ScaleHeight(),
                        common::FixedText(left.Maximum() - centre, FieldDigits, FieldDecimals));
    } else {
        left.SetMinMax(*y - *dy, *y + *dy);
    }

    TChart* current = parts_.currentChart();
    const TCurve* curve = parts_.currentCurve();
    if (current && curve && curve->Count() > 0 && curve->X(0) != curve->X(curve->Count() - 1))
        current->BottomAxis().SetMinMax(curve->X(0), curve->X(curve->Count() - 1));
    chart.Refresh();
}

}
