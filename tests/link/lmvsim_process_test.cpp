#include "link/instrument_link.h"
#include "link/recording_handlers.h"
#include "support/fake_notifier.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <set>

namespace lmv::link {
namespace {

class LmvsimProcess : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (sim.state() != QProcess::NotRunning) {
            sim.kill();
            sim.waitForFinished(2000);
        }
    }

    // Starts the simulator and returns the terminal path of its first line.
    QString Start(const QStringList& arguments)
    {
        sim.start(LMVSIM_PATH, arguments);
        if (!sim.waitForStarted(5000) || !QTest::qWaitFor([&] { return sim.canReadLine(); }, 5000))
            return {};
        return QString::fromLocal8Bit(sim.readLine()).trimmed();
    }
    // Opens the simulator's terminal as the program does, its frames handed to `handlers`.
    bool Connect(TInstrumentLink& link, const QString& path)
    {
        link.SetHandlers(&handlers);
        link.Driver().SetDevicePath(path);
        return link.Connect();
    }

    QProcess sim;
    test::FakeNotifier notifier;
    test::RecordingHandlers handlers;
};

TEST_F(LmvsimProcess, StreamsMeasurementsAnswersTheClockAndStopsOnSigterm)
{
    const QString path = Start({"--device", "41", "--rate", "20", "--channels", "3"});
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    {
        TInstrumentLink link(notifier);
        ASSERT_TRUE(Connect(link, path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return handlers.calls.size() >= 6; }, 5000));
        const std::optional<TRxFrame> clock = link.Request(GetClockFrame, 1);
        ASSERT_TRUE(clock.has_value());
        EXPECT_EQ(clock->length, 7);
        const std::optional<TRxFrame> acknowledgement = link.Request(SetClockFrame, 7);
        ASSERT_TRUE(acknowledgement.has_value());
        EXPECT_EQ(acknowledgement->code(), SetClockFrame);
    }
    EXPECT_EQ(notifier.beeps, 0);
    std::set<int> channels;
    for (const auto& call : handlers.calls) {
        if (call.slot != "Measurement")
            continue;
        EXPECT_EQ(call.frame.bytes[15], 41);
        channels.insert(call.frame.bytes[8]);
    }
    EXPECT_EQ(channels, (std::set{0, 1, 2}));
    ::kill(pid_t(sim.processId()), SIGTERM);
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST_F(LmvsimProcess, AnswersServiceRequestsUntilToldToFail)
{
    const QString path =
        Start({"--notebook-pages", "1", "--fault", "silent", "--fault-after", "2"});
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    TInstrumentLink link(notifier);
    link.SetRequestTimeout(500);
    link.Driver().SetDevicePath(path);
    ASSERT_TRUE(link.Connect());
    std::fill_n(link.TxFrame + 3, 4, 0);
    link.TxFrame[3] = 8;
    const std::optional<TRxFrame> point = link.Request(CalibrationPointFrame, 5);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->length, 58);
    link.TxFrame[3] = 1;
    const std::optional<TRxFrame> page = link.Request(NotebookPageFrame, 2);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->bytes[3], 0xFF);
    EXPECT_FALSE(link.Request(GetClockFrame, 1).has_value());
    EXPECT_EQ(notifier.beeps, 1);
}

TEST_F(LmvsimProcess, RejectsABadOption)
{
    sim.start(LMVSIM_PATH, {"--rate", "fast"});
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains("--rate"));
    sim.start(LMVSIM_PATH, {"--fault", "sometimes"});
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains("--fault"));
}

// Frames sent before the port opened are gone, so the first run may be cut; the simulator plays
// the next after 3 s of streaming. A loaded machine slows that streaming down, so the wait ends on
// what came rather than on the time: a whole run, or more readings than two pauses hold without
// one. Only a simulator that stopped sending meets the time limit.
TEST_F(LmvsimProcess, PlaysTitrationRunsBetweenStreamedReadings)
{
    const QString path = Start({"--device", "41", "--rate", "50", "--channels", "2", "--run", "2"});
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    TInstrumentLink link(notifier);
    ASSERT_TRUE(Connect(link, path));
    const std::vector<std::string> expected{"Start", "0",    "1",   "7",   "0",   "1",
                                            "7",     "Stop", "255", "253", "252", "0"};
    constexpr std::ptrdiff_t PauseReadings = 3 * 50 * 2;  // 3 s at 50 a second of 2 channels
    constexpr int SilentSimulatorMs = 60000;
    const auto runStart = [&] {
        return std::find_if(handlers.calls.begin(), handlers.calls.end(),
                            [](const auto& call) { return call.slot == "Start"; });
    };
    const auto wholeRunCame = [&] {
        return handlers.calls.end() - runStart() >= std::ptrdiff_t(expected.size());
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return wholeRunCame() ||
                std::ssize(handlers.calls) > 2 * (PauseReadings + std::ssize(expected));
        },
        SilentSimulatorMs));
    ASSERT_TRUE(wholeRunCame()) << "no whole run within two pauses' readings";
    std::vector<std::string> run;
    for (auto call = runStart(); run.size() < expected.size(); ++call)
        run.push_back(call->slot == "Measurement" ? std::to_string(call->frame.bytes[8])
                                                  : call->slot);
    EXPECT_EQ(run, expected)
        << "start, two readings of potential, second channel and volume, stop, end-of-run values";
}

// A program that opens the port a while after the simulator started still gets the results run
// from its start: the run waits for it.
TEST_F(LmvsimProcess, TheResultsRunWaitsForAProgramOnTheLine)
{
    const QString path = Start({"--device", "3", "--rate", "50", "--results"});
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    QTest::qWait(1500);
    TInstrumentLink link(notifier);
    ASSERT_TRUE(Connect(link, path));
    const auto seen = [&](const char* slot) {
        return std::find_if(handlers.calls.begin(), handlers.calls.end(),
                            [slot](const auto& call) { return call.slot == slot; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen("Stop") != handlers.calls.end(); }, 10000))
        << handlers.Slots();
    EXPECT_LT(seen("Start"), seen("TitrationParams")) << handlers.Slots();
    EXPECT_LT(seen("TitrationParams"), seen("Stop")) << handlers.Slots();
    EXPECT_LT(seen("Text"), seen("Stop")) << handlers.Slots();
}

// A coulometer's table row needs its determination's results, channels 1 to 7, the row closed
// by channel 6: the streaming sends them now and then besides the current.
TEST_F(LmvsimProcess, ACoulometerStreamsItsDeterminationResults)
{
    const QString path = Start({"--device", "38", "--rate", "50"});
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    TInstrumentLink link(notifier);
    ASSERT_TRUE(Connect(link, path));
    std::vector<int> channels;
    handlers.hook = [&channels](const std::string& slot, const TRxFrame& frame) {
        if (slot == "Measurement")
            channels.push_back(frame.bytes[8]);
    };
    const auto rowClosed = [&] { return std::find(channels.begin(), channels.end(), 6); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowClosed() != channels.end(); }, 10000));
    const std::set<int> before(channels.begin(), rowClosed());
    EXPECT_EQ(before, (std::set{0, 1, 2, 3, 4, 5, 7}));
}

}
}
