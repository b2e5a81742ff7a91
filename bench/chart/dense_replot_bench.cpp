// A replot of a chart whose line of 10^6 points swings the full height in every column of pixels,
// drawn with the width-2 pen: the program's way (each column filled over its span) beside today's
// (the decimated line stroked) and beside the same line stroked with a 1-px pen.
// Goal: the program's replot at most 1.5 times the 1-px one.
#include "bench_goal.h"
#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/series_kinds.h"
#include "stroked_lines.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace lmv;
using Clock = std::chrono::steady_clock;

constexpr int Points = 1'000'000;
constexpr int Replots = 30;
// Today's stroke of such a line takes seconds: a few replots tell its cost.
constexpr int StrokedReplots = 2;

std::vector<model::TPoint> Swinging()
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<model::TPoint> points;
    points.reserve(Points);
    for (int i = 0; i < Points; ++i)
        points.push_back({i * 0.01, value(random)});
    return points;
}

// The median replot, in milliseconds, with the lines drawn that way.
double ReplotMs(mainwindow::TChart& chart, bench::TLineDrawing drawing, int replots = Replots)
{
    const QMetaObject::Connection way = bench::DrawLines(chart, drawing);
    chart.replot();
    std::vector<double> times;
    for (int i = 0; i < replots; ++i) {
        const Clock::time_point start = Clock::now();
        chart.replot();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    QObject::disconnect(way);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mainwindow::TChart chart(QStringLiteral("Chart1"));
    chart.resize(1200, 700);
    chart.show();
    mainwindow::TLineSeries series(QStringLiteral("line"), Qt::red, nullptr);
    series.SetPenWidth(2);
    chart.AddSeries(&series);
    series.Assign(Swinging());
    QCoreApplication::processEvents();

    const double program = ReplotMs(chart, bench::TLineDrawing::AsTheProgram);
    const double stroked = ReplotMs(chart, bench::TLineDrawing::Stroked, StrokedReplots);
    const double thin = ReplotMs(chart, bench::TLineDrawing::StrokedThin);
    std::printf("replot of a dense line, width-2 pen: %.2f ms (today, stroked: %.2f ms); "
                "stroked with a 1-px pen: %.2f ms\n",
                program, stroked, thin);
    bench::TGoals goals;
    goals.AtMost("dense replot, width-2 pen, over the 1-px stroked one", program / thin, 1.5,
                 stroked / thin, "x");
    return goals.ExitCode();
}
