// A failure box held open while the instrument goes on sending: the port is read on every poll
// under the box, so each reading is recorded as it comes, stamped with the time it arrived.
#include "named_child.h"

#include "instrument_frames.h"
#include "link/instrument_link.h"
#include "mainwindow/form1.h"
#include "mainwindow/widgets/port_combo_box.h"
#include "sim_channels.h"
#include "store/record_folder.h"
#include "support/fake_desktop.h"
#include "support/fake_notifier.h"
#include "support/pty_instrument.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace lmv::test {
namespace {

class Form1LinkBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainwindow::TForm1Options options;
        options.listPorts = [] { return QList<mainwindow::TListedPort>{}; };
        form = std::make_unique<mainwindow::TForm1>(notifier, store, desktop, options);
        ASSERT_TRUE(instrument.Open());
        Named<mainwindow::TPortComboBox>(*form, "ComboBox1").setEditText(instrument.DevicePath());
        Named<QToolButton>(*form, "Button1").click();
        ASSERT_TRUE(form->Link().Connected());
    }
    void Write(const std::vector<uint8_t>& frame)
    {
        ASSERT_TRUE(instrument.Write(
            QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()))));
    }
    static lmvsim::TMeasurement Reading(double value, int decimalsIndex = 1)
    {
        lmvsim::TMeasurement reading;
        reading.deviceType = 13;
        reading.unitIndex = 3;
        reading.decimalsIndex = decimalsIndex;
        reading.value = value;
        return reading;
    }
    const std::vector<model::TPoint>& RecordedPoints() const
    {
        return store.LiveRecord().Channels.at(0).Points;
    }

    QTemporaryDir folder;
    FakeNotifier notifier;
    store::TRecordStore store{notifier, folder.path(), [] { return QDateTime::currentDateTime(); }};
    FakeDesktop desktop;
    PtyInstrument instrument;
    std::unique_ptr<mainwindow::TForm1> form;
};

TEST_F(Form1LinkBoxTest, ReadingsSentWhileAFailureBoxIsOpenAreRecordedWhenTheyArrive)
{
    QElapsedTimer clock;
    clock.start();
    Write(lmvsim::StartFrameBytes());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Recording(); }, 5000));

    // A reading outside the format table fails its frame; its box stays open for 3 s, and the
    // same failure once more under it only beeps.
    constexpr int Readings = 25;
    std::vector<double> written;
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&] {
        if (written.size() == Readings / 2)
            Write(lmvsim::MeasurementFrameBytes(Reading(0, 7)));
        written.push_back(double(clock.elapsed()) / 1000.0);
        Write(lmvsim::MeasurementFrameBytes(Reading(double(written.size()))));
        if (written.size() == Readings)
            sender.stop();
    });
    notifier.holdBoxMs = 3000;
    Write(lmvsim::MeasurementFrameBytes(Reading(0, 7)));
    sender.start(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecordedPoints().size() >= Readings; }, 10000))
        << RecordedPoints().size();

    EXPECT_EQ(notifier.boxes, QStringList{"Range check error"});
    EXPECT_EQ(notifier.beeps, 1);
    ASSERT_EQ(RecordedPoints().size(), std::size_t(Readings));
    for (int i = 0; i < Readings; ++i) {
        EXPECT_EQ(RecordedPoints()[i].Y, double(i + 1)) << i;
        EXPECT_LT(std::abs(RecordedPoints()[i].X - written[i]), 0.1)
            << "reading " << i << " written at " << written[i] << " s, recorded at "
            << RecordedPoints()[i].X;
    }
}

}
}
