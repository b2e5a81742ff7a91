// The window's side of the record list: the owner made over the record area's controls, and the
// entries that open a folder and name it in the caption.
#include "mainwindow/form1.h"
#include "mainwindow/record_list/record_area_view.h"
#include "mainwindow/record_list/record_list_commands.h"
#include "mainwindow/shown_record_props.h"
#include "mainwindow/widgets/record_list_view.h"
#include "mainwindow/window_recording.h"

#include <QDateEdit>

namespace lmv::mainwindow {

void TForm1::CreateRecordListCommands()
{
    RecordList = std::make_unique<TRecordListCommands>(
        TRecordListParts{.notifier = notifier_,
                         .desktop = desktop_,
                         .store = store_,
                         .shownRecord = shownRecord_,
                         .run = LiveRecording->LiveRun(),
                         .recordArea = *RecordArea,
                         .showAll = Actn(TActionId::ShowAllActn),
                         .byDate = Actn(TActionId::ByDateActn),
                         .showProps = Actn(TActionId::ShowPropsActn),
                         .remove = Actn(TActionId::RemoveActn),
                         .showRecord = [this](const QString& fileName) { ShowRecord(fileName); },
                         .leaveShownRecord = [this] { Props->SavePropsAndClosePropForm(); },
                         .showPropForm = [this](bool shown) { Props->SetPropFormShown(shown); },
                         .setCaption = [this](const QString& text) { SetCaptionAndTitle(text); }},
        *this);
    connect(&RecordArea->DatePicker(), &QDateEdit::dateChanged, this,
            [this] { RunReportingErrors([this] { RecordList->DateTimePicker1Change(); }); });
    connect(&RecordArea->List(), &QListView::clicked, this,
            [this] { RunReportingErrors([this] { RecordList->ListBox1Click(); }); });
    connect(&RecordArea->List(), &TRecordListView::KeyboardMoved, this,
            [this] { RunReportingErrors([this] { RecordList->ListBox1KeyMove(); }); });
}

void TForm1::OpenBase(const QString& folder) { RecordList->OpenBase(folder); }

// On the desktop the window's caption is also the program's title in the task bar.
void TForm1::SetCaptionAndTitle(const QString& text) { setWindowTitle(text); }

}
