// Every state of a run met by every event of the operator, the instrument and the disk: no file of
// another folder changes, no record holds two connections' readings, and the title the operator
// typed is on disk at the end, a stored record written once for it. The window runs over a real
// record folder with the instrument on a pseudo-terminal; one row per case.
#include "named_child.h"

#include "link/instrument_link.h"
#include "mainwindow/actions/action.h"
#include "mainwindow/form1.h"
#include "mainwindow/widgets/port_combo_box.h"
#include "mainwindow/widgets/prop_form.h"
#include "mainwindow/widgets/record_list_view.h"
#include "sim_channels.h"
#include "store/index_file.h"
#include "store/record_file.h"
#include "store/record_folder.h"
#include "support/fake_desktop.h"
#include "support/fake_notifier.h"
#include "support/pty_instrument.h"
#include "support/saves_seen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace lmv::test {
namespace {

enum class TState { None, Recording, FinalSavePending, TitrationAwaiting, PortLost };
enum class TEvent {
    Stop,
    Start,
    FolderSwitch,
    ListClick,
    KeyboardMove,
    Removal,
    NewConnectionSameType,
    NewConnectionOtherType,
    Unplug,
    DiskFullThenFreed,
    Close
};

struct JoinCase {
    const char* name;
    TState state;
    TEvent event;
    bool applies;  // false: the event cannot happen in that state (its action is disabled)
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

// The readings' values tell whose they are: the first connection's stay below 100, the next
// one's start at 1000, the stored records' lie between.
constexpr double FirstConnection = 1.0, NextConnection = 1000.0, StoredValue = 500.0;
constexpr int MeterType = 3, TitrationType = 41;

int Source(double y) { return y < 100.0 ? 1 : (y < NextConnection ? 0 : 2); }

class Form1RunJoinsTest : public ::testing::TestWithParam<JoinCase> {
protected:
    Form1RunJoinsTest() { store.SetFilter(store::ShowAllEntries, store.FilterDate()); }

    mainwindow::TForm1& Form()
    {
        if (!form)
            form = std::make_unique<mainwindow::TForm1>(notifier, store, desktop);
        return *form;
    }
    mainwindow::TRecordListView& List()
    {
        return Named<mainwindow::TRecordListView>(Form(), QStringLiteral("ListBox1"));
    }
    mainwindow::TPropForm& Props()
    {
        return Named<mainwindow::TPropForm>(Form(), QStringLiteral("PropForm"));
    }

    // The operator types the instrument's terminal into the chooser and presses "<-".
    void Connect()
    {
        pty = std::make_unique<PtyInstrument>();
        ASSERT_TRUE(pty->Open());
        Named<mainwindow::TPortComboBox>(Form(), QStringLiteral("ComboBox1"))
            .setEditText(pty->DevicePath());
        Named<QToolButton>(Form(), QStringLiteral("Button1")).click();
        ASSERT_TRUE(form->Link().Connected());
        QObject::disconnect(counting);
        counting = QObject::connect(&form->Link(), &link::TInstrumentLink::GoodFrame,
                                    [this] { ++handled; });
    }
    void Disconnect() { Named<QToolButton>(Form(), QStringLiteral("Button1")).click(); }
    void Unplug()
    {
        pty->CloseMaster();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Link().Connected(); }, 5000));
    }
    void Send(const std::vector<uint8_t>& frame)
    {
        const int before = handled;
        ASSERT_TRUE(pty->Write(
            QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return handled > before; }, 5000));
    }
    void Readings(int deviceType, double from, int count)
    {
        for (int i = 0; i < count; ++i) {
            lmvsim::TMeasurement reading;
            reading.deviceType = deviceType;
            reading.value = from + i;
            now = now.addSecs(1);
            Send(lmvsim::MeasurementFrameBytes(reading));
        }
    }

    void TickTimer2()
    {
        QMetaObject::invokeMethod(&Named<QTimer>(Form(), QStringLiteral("Timer2")), "timeout");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->AutosaveBusy(); }, 5000));
        QCoreApplication::processEvents();
    }
    void TypeTitle(const QString& text)
    {
        Props().show();
        Props().TitleEdit->clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(Props().TitleEdit, &press);
    }
    int LineOf(const QString& name) const
    {
        for (std::size_t i = 0; i < store.FilteredList().size(); ++i)
            if (store.FilteredList()[i].FileName == name)
                return int(i);
        return -1;
    }
    void Click(const QString& name)
    {
        List().setCurrentRow(LineOf(name));
        emit List().clicked(List().currentIndex());
    }
    // Arrow keys from the line selected now to the line of that record.
    void MoveWithKeys(const QString& name)
    {
        List().setFocus();
        const int target = LineOf(name);
        ASSERT_GE(target, 0);
        for (int step = 0; step < 100 && List().currentRow() != target; ++step)
            QTest::keyClick(&List(), List().currentRow() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(List().currentRow(), target);
    }

    QString Stored(const QString& title)
    {
        model::TBaseRecord record;
        record.Title = title;
        record.DateTime = store.Now();
        record.Channels = {{0, {{1, StoredValue}, {2, StoredValue}}}};
        return store.SaveNewRecord(record);
    }
    void MakeOtherFolder()
    {
        other = folder.path() + QStringLiteral("/Other/");
        ASSERT_TRUE(QDir().mkpath(other));
        model::TBaseRecord record;
        record.Title = QStringLiteral("Чужая");
        record.Channels = {{0, {{1, StoredValue}}}};
        store::WriteRecordFile(other + QStringLiteral("0"), record);
        store::WriteHeaderFile(other + QStringLiteral("Header"),
                               {{record.Title, QStringLiteral("0"), record.DateTime}});
    }
    QMap<QString, QByteArray> FilesOf(const QString& dir) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dir).entryList(QDir::Files)) {
            QFile file(dir + name);
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    }
    // The sources of the readings each record file of the folder holds, for those with two.
    QStringList MixedRecords(const QString& dir) const
    {
        QStringList mixed;
        for (const QString& name : QDir(dir).entryList(QDir::Files)) {
            model::TBaseRecord record;
            if (name == QStringLiteral("Header") ||
                !store::ReadRecordFile(dir + name, record).Found)
                continue;
            std::set<int> sources;
            for (const model::TSingleChannel& channel : record.Channels)
                for (const model::TPoint& point : channel.Points)
                    sources.insert(Source(point.Y));
            if (sources.size() > 1)
                mixed << name;
        }
        return mixed;
    }

    void Arrange(TState state)
    {
        Form();
        MakeOtherFolder();
        ownFolder = store.RecordDir();
        edited = Stored(QStringLiteral("S"));
        neighbour = Stored(QStringLiteral("T"));
        Form().Actn(QStringLiteral("ShowAllActn")).Execute();
        Connect();
        runType = state == TState::TitrationAwaiting ? TitrationType : MeterType;
        Readings(runType, FirstConnection, 1);
        if (state == TState::None) {
            Click(edited);
            TypeTitle(Title);
            writesBefore = disk.Count(ownFolder + edited);
            return;
        }
        Send(lmvsim::StartFrameBytes());
        ASSERT_TRUE(form->Recording());
        edited = store.LiveFileName();
        Readings(runType, FirstConnection + 1, 3);
        if (state == TState::FinalSavePending) {
            disk.SetFull(true);
            Send(lmvsim::StopFrameBytes());
            disk.SetFull(false);
            ASSERT_EQ(store.UnsavedRunFile(), edited);
        }
        if (state == TState::TitrationAwaiting) {
            Send(lmvsim::StopFrameBytes());
            ASSERT_EQ(form->AwaitingResultsFile(), edited);
        }
        TypeTitle(Title);
        if (state == TState::PortLost)
            Unplug();
    }

    // A new connection's instrument: its start-up readings, then a run of its own.
    void NewConnection(int deviceType)
    {
        if (form->Link().Connected())
            Disconnect();
        Connect();
        Readings(deviceType, NextConnection, 2);
    }

    void Happen(TEvent event)
    {
        switch (event) {
        case TEvent::Stop:
            form->Actn(QStringLiteral("StartStopActn")).ExecuteReportingErrors();
            break;
        case TEvent::Start:
            Send(lmvsim::StartFrameBytes());
            Readings(runType, FirstConnection + 10, 2);
            break;
        case TEvent::FolderSwitch:
            desktop.folders.push_back(other);
            form->Actn(QStringLiteral("OpenBaseActn")).ExecuteReportingErrors();
            break;
        case TEvent::ListClick:
            Click(neighbour);
            break;
        case TEvent::KeyboardMove:
            MoveWithKeys(neighbour);
            break;
        case TEvent::Removal:
            MoveWithKeys(neighbour);
            notifier.answers = {common::BoxAnswer::Yes};
            form->Actn(QStringLiteral("RemoveActn")).ExecuteReportingErrors();
            break;
        case TEvent::NewConnectionSameType:
            NewConnection(runType);
            break;
        case TEvent::NewConnectionOtherType:
            NewConnection(runType == MeterType ? TitrationType : MeterType);
            break;
        case TEvent::Unplug:
            Unplug();
            break;
        case TEvent::DiskFullThenFreed:
            disk.SetFull(true);
            TickTimer2();
            disk.SetFull(false);
            TickTimer2();
            break;
        case TEvent::Close:
            break;
        }
        form->close();
    }

    static inline const QString Title = QStringLiteral("Правка оператора");

    QTemporaryDir folder;
    FakeNotifier notifier;
    QDateTime now{QDate(2018, 3, 26), QTime(9, 30, 0)};
    store::TRecordStore store{notifier, folder.path(), [this] { return now; }};
    FakeDesktop desktop;
    SavesSeen disk;
    std::unique_ptr<mainwindow::TForm1> form;
    std::unique_ptr<PtyInstrument> pty;
    QMetaObject::Connection counting;
    int handled = 0;
    int runType = MeterType;
    QString ownFolder, other, edited, neighbour;
    int writesBefore = 0;
};

TEST_P(Form1RunJoinsTest, NothingIsLostOrMixed)
{
    const JoinCase& c = GetParam();
    if (!c.applies)
        GTEST_SKIP() << "cannot happen";
    Arrange(c.state);
    if (HasFatalFailure())
        return;
    const QMap<QString, QByteArray> otherBefore = FilesOf(other);
    Happen(c.event);
    QObject::disconnect(counting);

    EXPECT_EQ(FilesOf(other), otherBefore) << "a record folder not the run's";
    EXPECT_EQ(MixedRecords(ownFolder), QStringList()) << "two connections' readings";
    model::TBaseRecord record;
    ASSERT_TRUE(store::ReadRecordFile(ownFolder + edited, record).Found);
    EXPECT_EQ(record.Title, Title) << "the operator's edit";
    if (c.state == TState::None) {
        EXPECT_EQ(disk.Count(ownFolder + edited) - writesBefore, 1) << "one write for one edit";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Joins, Form1RunJoinsTest, ::testing::Values(
    JoinCase{"None_Stop", TState::None, TEvent::Stop, false},
    JoinCase{"None_Start", TState::None, TEvent::Start, true},
    JoinCase{"None_FolderSwitch", TState::None, TEvent::FolderSwitch, true},
    JoinCase{"None_ListClick", TState::None, TEvent::ListClick, true},
    JoinCase{"None_KeyboardMove", TState::None, TEvent::KeyboardMove, true},
    JoinCase{"None_Removal", TState::None, TEvent::Removal, true},
    JoinCase{"None_NewConnectionSameType", TState::None, TEvent::NewConnectionSameType, true},
    JoinCase{"None_NewConnectionOtherType", TState::None, TEvent::NewConnectionOtherType, true},
    JoinCase{"None_Unplug", TState::None, TEvent::Unplug, true},
    JoinCase{"None_DiskFullThenFreed", TState::None, TEvent::DiskFullThenFreed, true},
    JoinCase{"None_Close", TState::None, TEvent::Close, true},
    JoinCase{"Recording_Stop", TState::Recording, TEvent::Stop, true},
    JoinCase{"Recording_Start", TState::Recording, TEvent::Start, true},
    JoinCase{"Recording_FolderSwitch", TState::Recording, TEvent::FolderSwitch, true},
    JoinCase{"Recording_ListClick", TState::Recording, TEvent::ListClick, true},
    JoinCase{"Recording_KeyboardMove", TState::Recording, TEvent::KeyboardMove, true},
    JoinCase{"Recording_Removal", TState::Recording, TEvent::Removal, true},
    JoinCase{"Recording_NewConnectionSameType", TState::Recording, TEvent::NewConnectionSameType, true},
    JoinCase{"Recording_NewConnectionOtherType", TState::Recording, TEvent::NewConnectionOtherType, true},
    JoinCase{"Recording_Unplug", TState::Recording, TEvent::Unplug, true},
    JoinCase{"Recording_DiskFullThenFreed", TState::Recording, TEvent::DiskFullThenFreed, true},
    JoinCase{"Recording_Close", TState::Recording, TEvent::Close, true},
    JoinCase{"FinalSavePending_Stop", TState::FinalSavePending, TEvent::Stop, false},
    JoinCase{"FinalSavePending_Start", TState::FinalSavePending, TEvent::Start, true},
    JoinCase{"FinalSavePending_FolderSwitch", TState::FinalSavePending, TEvent::FolderSwitch, true},
    JoinCase{"FinalSavePending_ListClick", TState::FinalSavePending, TEvent::ListClick, true},
    JoinCase{"FinalSavePending_KeyboardMove", TState::FinalSavePending, TEvent::KeyboardMove, true},
    JoinCase{"FinalSavePending_Removal", TState::FinalSavePending, TEvent::Removal, true},
    JoinCase{"FinalSavePending_NewConnectionSameType", TState::FinalSavePending, TEvent::NewConnectionSameType, true},
    JoinCase{"FinalSavePending_NewConnectionOtherType", TState::FinalSavePending, TEvent::NewConnectionOtherType, true},
    JoinCase{"FinalSavePending_Unplug", TState::FinalSavePending, TEvent::Unplug, true},
    JoinCase{"FinalSavePending_DiskFullThenFreed", TState::FinalSavePending, TEvent::DiskFullThenFreed, true},
    JoinCase{"FinalSavePending_Close", TState::FinalSavePending, TEvent::Close, true},
    JoinCase{"TitrationAwaiting_Stop", TState::TitrationAwaiting, TEvent::Stop, false},
    JoinCase{"TitrationAwaiting_Start", TState::TitrationAwaiting, TEvent::Start, true},
    JoinCase{"TitrationAwaiting_FolderSwitch", TState::TitrationAwaiting, TEvent::FolderSwitch, true},
    JoinCase{"TitrationAwaiting_ListClick", TState::TitrationAwaiting, TEvent::ListClick, true},
    JoinCase{"TitrationAwaiting_KeyboardMove", TState::TitrationAwaiting, TEvent::KeyboardMove, true},
    JoinCase{"TitrationAwaiting_Removal", TState::TitrationAwaiting, TEvent::Removal, true},
    JoinCase{"TitrationAwaiting_NewConnectionSameType", TState::TitrationAwaiting, TEvent::NewConnectionSameType, true},
    JoinCase{"TitrationAwaiting_NewConnectionOtherType", TState::TitrationAwaiting, TEvent::NewConnectionOtherType, true},
    JoinCase{"TitrationAwaiting_Unplug", TState::TitrationAwaiting, TEvent::Unplug, true},
    JoinCase{"TitrationAwaiting_DiskFullThenFreed", TState::TitrationAwaiting, TEvent::DiskFullThenFreed, true},
    JoinCase{"TitrationAwaiting_Close", TState::TitrationAwaiting, TEvent::Close, true},
    JoinCase{"PortLost_Stop", TState::PortLost, TEvent::Stop, true},
    JoinCase{"PortLost_Start", TState::PortLost, TEvent::Start, false},
    JoinCase{"PortLost_FolderSwitch", TState::PortLost, TEvent::FolderSwitch, true},
    JoinCase{"PortLost_ListClick", TState::PortLost, TEvent::ListClick, true},
    JoinCase{"PortLost_KeyboardMove", TState::PortLost, TEvent::KeyboardMove, true},
    JoinCase{"PortLost_Removal", TState::PortLost, TEvent::Removal, true},
    JoinCase{"PortLost_NewConnectionSameType", TState::PortLost, TEvent::NewConnectionSameType, true},
    JoinCase{"PortLost_NewConnectionOtherType", TState::PortLost, TEvent::NewConnectionOtherType, true},
    JoinCase{"PortLost_Unplug", TState::PortLost, TEvent::Unplug, false},
    JoinCase{"PortLost_DiskFullThenFreed", TState::PortLost, TEvent::DiskFullThenFreed, true},
    JoinCase{"PortLost_Close", TState::PortLost, TEvent::Close, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}
}
