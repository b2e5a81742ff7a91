// A long run through the window, offscreen, over a real record folder: 10 readings a second on
// 5 channels go through TForm1::AddPoint up to 1.8·10^6 points (a 10-hour run), printing the cost
// of one point without the event loop (goal: under 1 µs). At each level of points held it plays 20
// simulated seconds with the event loop and the charts' replots, the clock moving on before each
// reading as the program's does, and prints the UI thread's busy time per simulated second (goal:
// flat within 1.25x) and the most replots of a chart in one simulated second (10, as the
// program); then one autosave, printing the UI thread's longest stall for the snapshot (goal: at
// most 2 ms at every size; today's way, a copy of the whole record, timed beside it) and for the
// index update after the write (goal: under 50 ms). Exits non-zero when a goal is missed.
#include "bench_goal.h"
#include "mainwindow/actions/action.h"
#include "mainwindow/chart/chart.h"
#include "mainwindow/form1.h"
#include "mainwindow/widgets/lamp_shape.h"
#include "store/record_folder.h"
#include "support/fake_desktop.h"
#include "support/fake_notifier.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int Channels = 5;
constexpr int ReadingsPerSecond = 10;
constexpr int MeasuredSeconds = 20;
constexpr long long Levels[] = {100'000, 500'000, 1'000'000, 1'800'000};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class RunBench {
public:
    RunBench() : store_(notifier_, folder_.path(), [] { return QDateTime::currentDateTime(); })
    {
        form_ = std::make_unique<lmv::mainwindow::TForm1>(notifier_, store_, desktop_);
        form_->show();
        for (lmv::mainwindow::TChart* chart : form_->findChildren<lmv::mainwindow::TChart*>()) {
            chart->SetClock([this] { return simulated_; });
            QObject::connect(chart, &QCustomPlot::afterReplot,
                             [this, chart] { ++replots_[chart]; });
        }
        form_->findChild<lmv::mainwindow::TLampShape*>(QStringLiteral("Shape1"))
            ->SetBrushColor(QColor(0, 255, 0));
        form_->Actn(QStringLiteral("StartStopActn")).Execute();
        QCoreApplication::processEvents();
    }

    int Run()
    {
        std::printf("%12s %14s %16s %14s %18s %18s %16s %10s\n", "points", "ms/point fill",
                    "busy ms/sim s", "replots/s max", "snapshot stall ms", "copy (today) ms",
                    "index stall ms", "file MB");
        double worstFill = 0, leastBusy = 1e9, mostBusy = 0, worstSnapshot = 0, worstCopy = 0,
               worstIndex = 0;
        int fewestReplots = 1 << 30, todaysReplots = 1 << 30;
        for (long long level : Levels) {
            const double fillMs = FillTo(level - MeasuredSeconds * ReadingsPerSecond * Channels);
            const auto [busy, replots] = PlayMeasured();
            clockAfterReading_ = true;
            todaysReplots = std::min(todaysReplots, PlayMeasured().second);
            clockAfterReading_ = false;
            const double copy = TodaysSnapshot();
            const auto [snapshot, index] = Autosave();
            const double mb =
                QFileInfo(store_.RecordDir() + store_.LiveFileName()).size() / 1048576.0;
            std::printf("%12lld %14.5f %16.2f %14d %18.2f %18.2f %16.2f %10.1f\n", points_, fillMs,
                        busy, replots, snapshot, copy, index, mb);
            std::fflush(stdout);
            worstFill = std::max(worstFill, fillMs);
            leastBusy = std::min(leastBusy, busy);
            mostBusy = std::max(mostBusy, busy);
            fewestReplots = std::min(fewestReplots, replots);
            worstSnapshot = std::max(worstSnapshot, snapshot);
            worstCopy = std::max(worstCopy, copy);
            worstIndex = std::max(worstIndex, index);
        }
        lmv::bench::TGoals goals;
        goals.AtMost("AddPoint without the event loop", worstFill * 1000, 1.0, worstFill * 1000,
                     "us/point");
        goals.AtMost("busy time, most over least of the levels", mostBusy / leastBusy, 1.25,
                     mostBusy / leastBusy, "x");
        goals.AtLeast("replots of a chart in a simulated second, the fewest of the levels",
                      fewestReplots, ReadingsPerSecond, todaysReplots, "");
        goals.AtMost("autosave snapshot stall, worst level", worstSnapshot, 2.0, worstCopy, "ms");
        goals.AtMost("index stall after the autosave, worst level", worstIndex, 50.0, worstIndex,
                     "ms");
        return goals.ExitCode();
    }

private:
    // The clock moves on to the reading's time before its points come, as the program's does;
    // today's way moved it after them.
    void AddReading()
    {
        if (!clockAfterReading_)
            simulated_ += milliseconds(1000 / ReadingsPerSecond);
        const double t = double(step_) / ReadingsPerSecond;
        for (int channel = 0; channel < Channels; ++channel)
            form_->AddPoint(channel, t, std::sin(t * 1e-3) * 100.0 + channel);
        points_ += Channels;
        ++step_;
        if (clockAfterReading_)
            simulated_ += milliseconds(1000 / ReadingsPerSecond);
    }

    // Points through AddPoint without the event loop; returns the cost of one point.
    double FillTo(long long points)
    {
        const long long before = points_;
        const Clock::time_point start = Clock::now();
        while (points_ < points)
            AddReading();
        return points_ > before ? Ms(Clock::now() - start) / double(points_ - before) : 0.0;
    }

    // Today's snapshot: a copy of the whole live record, made on the UI thread.
    double TodaysSnapshot()
    {
        const Clock::time_point start = Clock::now();
        const lmv::model::TBaseRecord copy = store_.LiveRecord();
        const double ms = Ms(Clock::now() - start);
        volatile std::size_t channels = copy.Channels.size();
        (void)channels;
        return ms;
    }

    // Busy ms per simulated second and the most replots of one chart in a simulated second.
    std::pair<double, int> PlayMeasured()
    {
        QCoreApplication::processEvents();
        Clock::duration busy{};
        int most = 0;
        for (int second = 0; second < MeasuredSeconds; ++second) {
            replots_.clear();
            for (int reading = 0; reading < ReadingsPerSecond; ++reading) {
                const Clock::time_point start = Clock::now();
                AddReading();
                QCoreApplication::processEvents();
                busy += Clock::now() - start;
            }
            for (const auto& [chart, count] : replots_)
                most = std::max(most, count);
        }
        return {Ms(busy) / MeasuredSeconds, most};
    }

    // The tick's snapshot, then every pass of the event loop until the save is completed.
    std::pair<double, double> Autosave()
    {
        const Clock::time_point start = Clock::now();
        form_->Timer2Timer();
        const double snapshot = Ms(Clock::now() - start);
        double longest = 0.0;
        while (form_->AutosaveBusy()) {
            QThread::msleep(1);
            const Clock::time_point pass = Clock::now();
            QCoreApplication::processEvents();
            longest = std::max(longest, Ms(Clock::now() - pass));
        }
        return {snapshot, longest};
    }

    QTemporaryDir folder_;
    lmv::test::FakeNotifier notifier_;
    lmv::test::FakeDesktop desktop_;
    lmv::store::TRecordStore store_;
    std::unique_ptr<lmv::mainwindow::TForm1> form_;
    milliseconds simulated_{0};
    std::map<const lmv::mainwindow::TChart*, int> replots_;
    long long points_ = 0;
    bool clockAfterReading_ = false;
    long long step_ = 0;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RunBench bench;
    return bench.Run();
}
