// A live run of an ion meter on a pseudo-terminal at the simulator's top rate, 550 readings a
// second over its four channels: the frames come as the link hands them, through the router, the
// readings table and the charts, the window shown offscreen. Each phase plays PhaseSeconds and
// prints the program's CPU per second (the sender thread's own left out), the share of it that
// fitting the table's columns took, and the resident memory grown per point stored. Today's way
// is played beside it: every reading lays out every cell of its row, and a heading's change
// applies the widths and lays out every cell of the table.
// Goals: fitting the columns at most 5 % of the program's CPU; at most 40 bytes of resident memory
// per point stored.
//   readings_bench [SECONDS]   (default 20 per phase)
#include "bench_goal.h"
#include "bench_window.h"
#include "instrument_frames.h"
#include "link/instrument_link.h"
#include "mainwindow/actions/action.h"
#include "mainwindow/widgets/cell_width.h"
#include "mainwindow/widgets/port_combo_box.h"
#include "mainwindow/widgets/readings_grid_view.h"
#include "resident_memory.h"
#include "sim_channels.h"
#include "support/pty_instrument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace lmv;
using Clock = std::chrono::steady_clock;

constexpr int ReadingsPerSecond = 550;
constexpr int DeviceType = 1;
constexpr double GoalShare = 0.05;
constexpr double GoalBytesPerPoint = 40;

double CpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The instrument: readings of its channels in turn, paced to the rate, each frame written whole.
class TSender {
public:
    explicit TSender(test::PtyInstrument& pty) : pty_(pty) {}
    ~TSender() { Stop(); }

    void Start()
    {
        thread_ = std::thread([this] { Send(); });
    }
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    double CpuSeconds() const { return cpu_.load(); }

private:
    void Send()
    {
        const auto start = Clock::now();
        const int channels = int(lmvsim::StreamedChannels(DeviceType).size());
        for (long long sent = 0; !stop_; ++sent) {
            const auto due =
                start + std::chrono::microseconds(sent * 1'000'000 / ReadingsPerSecond);
            std::this_thread::sleep_until(due);
            const double seconds = double(sent) / ReadingsPerSecond;
            const std::vector<uint8_t> frame = lmvsim::MeasurementFrameBytes(
                lmvsim::StreamedReading(DeviceType, int(sent % channels), seconds));
            pty_.Write(
                QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
            cpu_ = ::CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        }
    }

    test::PtyInstrument& pty_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<double> cpu_ = 0.0;
};

// Today's fitting, done beside the grid's own: every cell of a changed row laid out at every
// change, and a heading's change applying the widths and laying out every cell of the table.
class TTodaysFitting : public QObject {
public:
    explicit TTodaysFitting(mainwindow::TReadingsGridView& grid) : grid_(grid)
    {
        QAbstractItemModel& model = *grid.model();
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    Timed([&] { FitCells(topLeft.row(), bottomRight.row()); });
                });
        connect(&model, &QAbstractItemModel::headerDataChanged, this, [this] {
            Timed([&] {
                for (int column = 0; column < grid_.model()->columnCount(); ++column)
                    SetWidth(column,
                             grid_.model()
                                 ->headerData(column, Qt::Horizontal, Qt::SizeHintRole)
                                 .toSize()
                                 .width());
                FitHeadings();
                FitCells(0, grid_.model()->rowCount() - 1);
            });
        });
    }
    double Seconds() const { return seconds_; }

private:
    template <class TFit> void Timed(TFit&& fit)
    {
        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        fit();
        seconds_ += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    }
    void FitHeadings()
    {
        const int margin =
            2 * (grid_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid_) + 1);
        for (int column = 0; column < grid_.model()->columnCount(); ++column)
            Widen(column,
                  grid_.fontMetrics().horizontalAdvance(
                      grid_.model()->headerData(column, Qt::Horizontal).toString()) +
                      margin);
    }
    void FitCells(int firstRow, int lastRow)
    {
        for (int column = 0; column < grid_.model()->columnCount(); ++column)
            for (int row = firstRow; row <= lastRow; ++row) {
                const QModelIndex index = grid_.model()->index(row, column);
                if (!index.data().toString().isEmpty())
                    Widen(column, mainwindow::CellWidthNeeded(grid_, index));
            }
    }
    void Widen(int column, int needed)
    {
        if (needed > grid_.columnWidth(column))
            SetWidth(column, needed);
    }
    // As the grid set its widths: not taken for the operator's resizing.
    void SetWidth(int column, int width)
    {
        const QSignalBlocker quiet(grid_.horizontalHeader());
        grid_.setColumnWidth(column, width);
    }

    mainwindow::TReadingsGridView& grid_;
    double seconds_ = 0.0;
};

// The CPU the grid's own fitting takes: from its timer's event to the end of its timeout.
class TGridFitting : public QObject {
public:
    explicit TGridFitting(mainwindow::TReadingsGridView& grid)
        : timer_(*grid.findChild<QTimer*>(QStringLiteral("columnFit")))
    {
        timer_.installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this,
                [this] { seconds_ += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start_; });
    }
    double Seconds() const { return seconds_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            start_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        return false;
    }

private:
    QTimer& timer_;
    double start_ = 0.0;
    double seconds_ = 0.0;
};

struct TPhase {
    double cpuPerSecond = 0.0;
    double fittingShare = 0.0;
    double bytesPerPoint = 0.0;
};

class TReadingsBench {
public:
    explicit TReadingsBench(int seconds) : seconds_(seconds) {}

    int Run()
    {
        mainwindow::TForm1& form = window_.form;
        form.resize(1200, 800);
        form.show();
        QCoreApplication::processEvents();
        if (!pty_.Open())
            return Fail("no pseudo-terminal");
        form.findChild<mainwindow::TPortComboBox*>(QStringLiteral("ComboBox1"))
            ->setEditText(pty_.DevicePath());
        form.findChild<QToolButton*>(QStringLiteral("Button1"))->click();
        if (!form.Link().Connected())
            return Fail("the port did not open");
        TSender sender(pty_);
        sender.Start();
        Play(2);
        form.Actn(QStringLiteral("StartStopActn")).Execute();
        if (!form.Recording())
            return Fail("the run did not start");
        auto& grid = *form.findChild<mainwindow::TReadingsGridView*>(QStringLiteral("StringGrid1"));
        TGridFitting gridFitting(grid);
        const TPhase now = Measure(sender, [&] { return gridFitting.Seconds(); });
        TPhase today;
        {
            TTodaysFitting todays(grid);
            today = Measure(sender, [&] { return gridFitting.Seconds() + todays.Seconds(); });
        }
        sender.Stop();
        form.Actn(QStringLiteral("StartStopActn")).Execute();
        std::printf("%-8s %14s %14s %16s\n", "way", "CPU ms/s", "fitting share", "bytes/point");
        for (const auto& [name, phase] : {std::pair{"now", now}, std::pair{"today", today}})
            std::printf("%-8s %14.1f %13.1f%% %16.0f\n", name, phase.cpuPerSecond * 1000,
                        phase.fittingShare * 100, phase.bytesPerPoint);
        bench::TGoals goals;
        goals.AtMost("fitting the readings table's columns, share of the program's CPU",
                     now.fittingShare * 100, GoalShare * 100, today.fittingShare * 100, "%");
        goals.AtMost("a live run's resident memory per point stored", now.bytesPerPoint,
                     GoalBytesPerPoint, today.bytesPerPoint, "bytes");
        return goals.ExitCode();
    }

private:
    int Fail(const char* why)
    {
        std::fprintf(stderr, "%s\n", why);
        return 2;
    }

    void Play(double seconds)
    {
        QElapsedTimer played;
        played.start();
        while (played.elapsed() < seconds * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    template <class TFitting> TPhase Measure(const TSender& sender, TFitting&& fitting)
    {
        const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - sender.CpuSeconds();
        const double fitted = fitting();
        const long kb = bench::RssKb();
        const long long points = LivePoints();
        Play(seconds_);
        const double used = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - sender.CpuSeconds() - cpu;
        const long long added = LivePoints() - points;
        return {used / seconds_, (fitting() - fitted) / used,
                added > 0 ? double(bench::RssKb() - kb) * 1024 / double(added) : 0.0};
    }

    long long LivePoints() const
    {
        long long points = 0;
        for (const model::TSingleChannel& channel : window_.store.LiveRecord().Channels)
            points += qsizetype(channel.Points.size());
        return points;
    }

    int seconds_;
    bench::TBenchWindow window_;
    test::PtyInstrument pty_;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::printf("%d readings a second for %d s a phase\n", ReadingsPerSecond, seconds);
    return TReadingsBench(seconds).Run();
}
