// The ends of a run where it meets the other concerns: a final save that fails and the folder
// switched or the window closed after it, edits of the finished record, a run whose instrument
// went away or was replaced, a run started before its instrument's first reading. The window
// runs over a real record folder with the instrument on a pseudo-terminal.
#include "instrument_on_line.h"
#include "named_child.h"
#include "support/file_contents.h"

#include "mainwindow/actions/action.h"
#include "mainwindow/form1.h"
#include "mainwindow/recording/run_state.h"
#include "mainwindow/widgets/lamp_shape.h"
#include "mainwindow/widgets/prop_form.h"
#include "sim_channels.h"
#include "store/index_file.h"
#include "store/record_file.h"
#include "store/record_folder.h"
#include "support/fake_desktop.h"
#include "support/fake_notifier.h"
#include "support/full_disk.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace lmv::test {
namespace {

class Form1RunEndsTest : public ::testing::Test {
protected:
    Form1RunEndsTest() { store.SetFilter(store::ShowAllEntries, store.FilterDate()); }

    mainwindow::TForm1& Form()
    {
        if (!form)
            form = std::make_unique<mainwindow::TForm1>(notifier, store, desktop);
        return *form;
    }
    mainwindow::TAction& StartStop() { return Form().Actn(QStringLiteral("StartStopActn")); }
    mainwindow::TPropForm& Props()
    {
        return Named<mainwindow::TPropForm>(Form(), QStringLiteral("PropForm"));
    }

    // One reading of channel 0, the curve's own channel on every page layout used here.
    void Reading(int deviceType, double value)
    {
        lmvsim::TMeasurement reading;
        reading.deviceType = deviceType;
        reading.value = value;
        line.Send(reading);
    }
    void StartFrame() { line.Send(lmvsim::StartFrameBytes()); }
    void StopFrame() { line.Send(lmvsim::StopFrameBytes()); }
    // A run of the instrument with its points: started and fed by its frames.
    QString Run(int deviceType, int points)
    {
        Reading(deviceType, 0.5);
        StartFrame();
        EXPECT_TRUE(Form().Recording());
        for (int i = 0; i < points; ++i) {
            now = now.addSecs(1);
            Reading(deviceType, 1.0 + i);
        }
        return store.LiveFileName();
    }

    void TickTimer2()
    {
        QMetaObject::invokeMethod(&Named<QTimer>(Form(), QStringLiteral("Timer2")), "timeout");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->AutosaveBusy(); }, 5000));
        QCoreApplication::processEvents();
    }

    // Typed as the operator would, Cyrillic included.
    void TypeTitle(const QString& text)
    {
        Props().TitleEdit->clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(Props().TitleEdit, &press);
    }

    model::TBaseRecord OnDisk(const QString& dir, const QString& name)
    {
        model::TBaseRecord record;
        store::ReadRecordFile(dir + name, record);
        return record;
    }
    std::size_t PointsOnDisk(const QString& dir, const QString& name)
    {
        const model::TBaseRecord record = OnDisk(dir, name);
        return record.Channels.empty() ? 0 : record.Channels[0].Points.size();
    }
    QString IndexedTitle(const QString& name) const
    {
        for (const model::TBaseHeaderRecord& entry : store.HeaderList())
            if (entry.FileName == name)
                return entry.Title;
        return QStringLiteral("<not indexed>");
    }

    // Another record folder with its own record "0", as every folder has.
    QString OtherFolder()
    {
        const QString dir = folder.path() + QStringLiteral("/Other/");
        EXPECT_TRUE(QDir().mkpath(dir));
        model::TBaseRecord record;
        record.Title = QStringLiteral("Чужая");
        record.Channels = {{0, {{1, 1}, {2, 2}}}};
        store::WriteRecordFile(dir + QStringLiteral("0"), record);
        store::WriteHeaderFile(dir + QStringLiteral("Header"),
                               {{record.Title, QStringLiteral("0"), record.DateTime}});
        return dir;
    }
    void OpenFolder(const QString& dir)
    {
        desktop.folders.push_back(dir);
        Form().Actn(QStringLiteral("OpenBaseActn")).ExecuteReportingErrors();
    }
    bool FitsTheStatusPanel(const QString& text)
    {
        const auto& panel = Named<QLabel>(Form(), QStringLiteral("StatusBar1Panel2"));
        return QFontMetrics(panel.font()).horizontalAdvance(text) <= panel.contentsRect().width();
    }
    bool Told(const QString& part) const
    {
        return std::any_of(notifier.boxes.begin(), notifier.boxes.end(),
                           [&](const QString& box) { return box.contains(part); });
    }

    QTemporaryDir folder;
    FakeNotifier notifier;
    QDateTime now{QDate(2018, 3, 26), QTime(9, 30, 0)};
    store::TRecordStore store{notifier, folder.path(), [this] { return now; }};
    FakeDesktop desktop;
    std::unique_ptr<mainwindow::TForm1> form;
    InstrumentOnLine line{[this]() -> mainwindow::TForm1& { return Form(); }};
};

// The stop's save fails on a full disk; the folder switch tries it once more in its own folder.
// Whether that works or not, nothing of the run is ever written into the folder opened.
TEST_F(Form1RunEndsTest, AFailedFinalSaveIsTriedInItsOwnFolderAndNeverWrittenIntoAnother)
{
    for (const bool freedBeforeTheSwitch : {false, true}) {
        SCOPED_TRACE(freedBeforeTheSwitch);
        form.reset();
        notifier.boxes.clear();
        const QString other = OtherFolder();
        const QByteArray otherRecord = Contents(other + "0");
        const QByteArray otherIndex = Contents(other + "Header");
        OpenFolder(folder.path() + QStringLiteral("/Own%1/").arg(freedBeforeTheSwitch));
        const QString own = store.RecordDir();
        const QString name = Run(3, 4);
        {
            std::optional<FullDisk> disk(std::in_place);
            StopFrame();
            ASSERT_FALSE(form->Recording());
            ASSERT_EQ(store.UnsavedRunFile(), name);
            if (freedBeforeTheSwitch)
                disk.reset();
            OpenFolder(other);
        }
        ASSERT_EQ(store.RecordDir(), other);
        TickTimer2();
        TickTimer2();
        EXPECT_EQ(Contents(other + "0"), otherRecord);
        EXPECT_EQ(Contents(other + "Header"), otherIndex);
        EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
        if (freedBeforeTheSwitch) {
            EXPECT_EQ(PointsOnDisk(own, name), 4u);
            EXPECT_FALSE(Told("не сохранены"));
        } else {
            EXPECT_TRUE(
                Told(QStringLiteral("Последние точки записи \"%1\" не сохранены").arg(own + name)));
        }
    }
}

TEST_F(Form1RunEndsTest, AtTheCloseAFailedFinalSaveIsTriedOnceMoreOrTold)
{
    const QString name = Run(3, 3);
    const QString own = store.RecordDir();
    {
        FullDisk disk;
        StopFrame();
        ASSERT_EQ(store.UnsavedRunFile(), name);
        form->close();
    }
    EXPECT_TRUE(Told(QStringLiteral("Последние точки записи \"%1\" не сохранены").arg(own + name)));
    EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
}

// A title typed for the finished run after its stop failed to save goes into the run's record:
// the retries never write the run without it.
TEST_F(Form1RunEndsTest, ATitleTypedAfterAFailedStopIsNotUndoneByTheRetry)
{
    const QString name = Run(3, 3);
    {
        FullDisk disk;
        StopFrame();
    }
    ASSERT_EQ(store.UnsavedRunFile(), name);
    Props().show();
    TypeTitle(QStringLiteral("После стопа"));
    Props().close();
    TickTimer2();
    TickTimer2();
    const model::TBaseRecord stored = OnDisk(store.RecordDir(), name);
    EXPECT_EQ(stored.Title, "После стопа");
    EXPECT_EQ(stored.Channels.at(0).Points.size(), 3u);
    EXPECT_EQ(IndexedTitle(name), "После стопа");
    EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
}

// The titration device's question answered No: the close cannot stop the run, and its last
// write carries the title typed.
TEST_F(Form1RunEndsTest, TheCloseWritesTheTitleTypedForARunItCannotStop)
{
    const QString name = Run(41, 2);
    TypeTitle(QStringLiteral("Титрование"));
    notifier.answers = {common::BoxAnswer::No};
    form->close();
    EXPECT_TRUE(form->Recording());
    const model::TBaseRecord stored = OnDisk(store.RecordDir(), name);
    EXPECT_EQ(stored.Title, "Титрование");
    EXPECT_EQ(stored.Channels.at(0).Points.size(), 2u);
}

// The instrument on the line before was of type 3; the new one's start comes before its first
// reading.
TEST_F(Form1RunEndsTest, ARunWithoutReadingsTakesTheTypeOfItsFirstReading)
{
    Reading(3, 7.0);
    StartFrame();
    const QString name = store.LiveFileName();
    for (int i = 0; i < 3; ++i)
        Reading(41, 100.0 + i);
    EXPECT_TRUE(form->Recording()) << "its own instrument's readings do not end it";
    EXPECT_EQ(store.LiveRecord().Mode, 41);
    StopFrame();
    const model::TBaseRecord stored = OnDisk(store.RecordDir(), name);
    EXPECT_EQ(stored.Mode, 41);
    EXPECT_EQ(stored.Channels.at(0).Points.size(), 3u);
    EXPECT_EQ(store.HeaderList().size(), 1u);

    StartFrame();
    Reading(41, 1.0);
    Reading(3, 2.0);
    EXPECT_FALSE(form->Recording()) << "a run that holds a reading ends for another instrument";
    EXPECT_EQ(form->StatusText(), "Запись остановлена: прибор другого типа");
    EXPECT_TRUE(FitsTheStatusPanel(form->StatusText()));
}

TEST_F(Form1RunEndsTest, ARunWhoseInstrumentWentAwayIsStoppedWithoutTheTitrationQuestion)
{
    const QString name = Run(41, 3);
    line.Disconnect();
    EXPECT_TRUE(StartStop().Action()->isEnabled()) << "the run can still be stopped";
    ASSERT_TRUE(StartStop().Execute());
    EXPECT_FALSE(form->Recording());
    EXPECT_TRUE(notifier.boxes.isEmpty());
    EXPECT_EQ(PointsOnDisk(store.RecordDir(), name), 3u);
    EXPECT_FALSE(StartStop().Execute()) << "no run starts without an instrument";
}

// One record never holds two connections' readings; a titration run so ended takes no end-of-run
// values from the new connection.
TEST_F(Form1RunEndsTest, APortOpenedAgainEndsTheRunOfTheConnectionBefore)
{
    const QString name = Run(41, 3);
    line.Disconnect();
    Reading(41, 50.0);
    EXPECT_FALSE(form->Recording());
    EXPECT_EQ(form->StatusText(), "Запись остановлена: новое подключение");
    EXPECT_TRUE(FitsTheStatusPanel(form->StatusText()));
    EXPECT_TRUE(form->AwaitingResultsFile().isEmpty());
    const model::TBaseRecord stored = OnDisk(store.RecordDir(), name);
    ASSERT_EQ(stored.Channels.at(0).Points.size(), 3u);
    EXPECT_EQ(stored.Channels.at(0).Points.back().Y, 3.0);
    EXPECT_EQ(store.LiveRecord().Channels.at(0).Points.size(), 3u);
    EXPECT_TRUE(FitsTheStatusPanel(mainwindow::RunEndedText(mainwindow::RecordFullReason())));
}

}
}
