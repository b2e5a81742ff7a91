// The record list: its filter, removal, the rebuilt index, and the record folder or removable
// disk it lists, named in the window caption.
#include "mainwindow/record_list/record_list_commands.h"

#include "common/day_count.h"
#include "common/desktop.h"
#include "common/notifier.h"
#include "mainwindow/actions/action.h"
#include "mainwindow/record_display/live_record_shown.h"
#include "mainwindow/record_display/shown_record.h"
#include "mainwindow/record_list/list_lines.h"
#include "mainwindow/record_list/record_area_view.h"
#include "mainwindow/recording/live_run.h"
#include "mainwindow/widgets/disc_form.h"
#include "mainwindow/widgets/record_list_view.h"
#include "store/index_lists.h"
#include "store/record_folder.h"

#include <QDateEdit>
#include <QSignalBlocker>

namespace lmv::mainwindow {

TRecordListCommands::TRecordListCommands(TRecordListParts parts, QWidget& window)
    : parts_(std::move(parts)), discForm_(new TDiscForm(parts_.desktop, &window))
{
}

void TRecordListCommands::InitRecordFilter()
{
    parts_.recordArea.DatePicker().setDate(
        common::DaysToDateTime(parts_.store.FilterDate()).date());
    if (parts_.store.FilterMode() == store::ShowAllEntries)
        parts_.showAll.Execute();
    else if (parts_.store.FilterMode() == store::ShowEntriesOfDay)
        parts_.byDate.Execute();
}

void TRecordListCommands::ShowAllActnExecute(const TAction& sender)
{
    store::TRecordStore& store = parts_.store;
    store.SetFilter(sender.Tag, store.FilterDate());
    parts_.showAll.SetChecked(sender.Tag == store::ShowAllEntries);
    parts_.byDate.SetChecked(sender.Tag == store::ShowEntriesOfDay);
    parts_.recordArea.DatePicker().setEnabled(store.FilterMode() > 0);
    RefreshBaseList();
}

// Only the day counts: the filter keeps the time of day it was given.
void TRecordListCommands::DateTimePicker1Change()
{
    store::TRecordStore& store = parts_.store;
    const QDate date = parts_.recordArea.DatePicker().date();
    if (date == common::DaysToDateTime(store.FilterDate()).date())
        return;
    store.SetFilter(store.FilterMode(), common::DateTimeToDays(QDateTime(date, QTime(0, 0))));
    RefreshBaseList();
}

void TRecordListCommands::UpdateBaseListTitle(const QString& fileName, const QString& title)
{
    const int line = LineOfFile(parts_.store.FilteredList(), fileName);
    if (line < 0)
        return;
    parts_.store.RetitleListedLine(std::size_t(line), title);
    parts_.recordArea.List().LineChanged(line);
}

void TRecordListCommands::ShowPropsActnExecute()
{
    parts_.showProps.SetChecked(!parts_.showProps.Checked());
    parts_.showPropForm(parts_.showProps.Checked());
}

void TRecordListCommands::RemoveActnUpdate() { parts_.remove.SetEnabled(!LiveRecordIsShown()); }

// The selected line is removed, never the live record's own. It need not be the record on
// screen (a line the keyboard moved to could not be shown): that record keeps its file unless
// it is the one removed.
void TRecordListCommands::RemoveActnExecute()
{
    if (LiveRecordIsShown())
        return;
    if (parts_.notifier.MessageBox(QStringLiteral("Удалить выделенное?"), common::BoxIcon::Question,
                                   common::BoxButtons::YesNo) != common::BoxAnswer::Yes)
        return;
    const int line = parts_.recordArea.List().SelectedLine();
    if (line < 0)
        return;
    store::TRecordStore& store = parts_.store;
    const QString fileName = store.FilteredList()[std::size_t(line)].FileName;
    if (LiveRecordShown(fileName, parts_.run.FileName(), store.BrowseDir()))
        return;
    store.DeleteRecord(fileName);
    if (fileName == parts_.shownRecord.FileName())
        parts_.shownRecord.ForgetFile();
    RefreshBaseList();
}

void TRecordListCommands::RebuildDBActnExecute()
{
    parts_.store.RebuildHeader();
    RefreshBaseList();
}

void TRecordListCommands::OpenBaseActnExecute()
{
    const QString folder = parts_.desktop.BrowseFolder(QString(), QString());
    if (!folder.isEmpty())
        OpenBase(folder);
}

// An index the store cannot read still leaves its folder open (empty and read-only): the caption
// and the list show that folder before the error goes on, so they always agree with the store.
void TRecordListCommands::OpenBase(const QString& folder)
{
    parts_.leaveShownRecord();
    try {
        parts_.store.SetRecordDir(folder);
    } catch (...) {
        if (parts_.store.HeaderWriteRefused())
            ShowListedFolder();
        throw;
    }
    ShowListedFolder();
}

// The record on screen belongs to the folder left: an edit of it must not be written into
// this one.
void TRecordListCommands::ShowListedFolder()
{
    parts_.shownRecord.ForgetFile();
    const QString& browsed = parts_.store.BrowseDir();
    parts_.setCaption(FolderCaption(browsed.isEmpty() ? parts_.store.RecordDir() : browsed));
    parts_.recordArea.List().clearSelection();
    RefreshBaseList();
}

bool TRecordListCommands::LiveRecordIsShown() const
{
    return LiveRecordShown(parts_.shownRecord.FileName(), parts_.run.FileName(),
                           parts_.store.BrowseDir());
}

// A file that cannot be shown (a record of another version, an unreadable file) leaves the
// record on screen, the charts and the properties window as they were: the list goes back to
// that record's line (to none when it is not listed), so that all three name the same record.
// The error goes on to be told.
void TRecordListCommands::ListBox1Click()
{
    try {
        ShowSelectedLine();
    } catch (...) {
        SelectShownRecordsLine();
        throw;
    }
}

// The keys step through the list: a line that cannot be shown keeps the selection, so that the
// next key goes on from there.
void TRecordListCommands::ListBox1KeyMove() { ShowSelectedLine(); }

void TRecordListCommands::ShowSelectedLine()
{
    const int line = parts_.recordArea.List().SelectedLine();
    if (line >= 0)
        parts_.showRecord(parts_.store.FilteredList()[std::size_t(line)].FileName);
}

void TRecordListCommands::SelectShownRecordsLine()
{
    TRecordListView& list = parts_.recordArea.List();
    const QSignalBlocker quiet(list);
    const int shown = LineOfFile(parts_.store.FilteredList(), parts_.shownRecord.FileName());
    list.setCurrentRow(shown);
    if (shown < 0)
        list.clearSelection();
}

// Selecting the shown record's line is no click: nothing is shown anew.
void TRecordListCommands::RefreshBaseList()
{
    const QSignalBlocker quiet(parts_.recordArea.List());
    parts_.recordArea.List().Refill([this] { parts_.store.ApplyFilter(); });
    SelectShownRecordsLine();
}

// A removable disk's records are listed read-only, and the live record keeps saving into the
// record folder, so a disk may be browsed while a recording runs.
void TRecordListCommands::OpenFlashBaseActnExecute()
{
    const int count = discForm_->CountRemovableDrives();
    if (count == 0) {
        parts_.notifier.MessageBox(QStringLiteral("Съемные диски не найдены!"),
                                   common::BoxIcon::None);
        return;
    }
    if (count > 1 && parts_.desktop.ExecModal(*discForm_) != QDialog::Accepted)
        return;
    const QString root = discForm_->GetSelectedDrive();
    if (root.isEmpty())
        return;
    parts_.leaveShownRecord();
    parts_.store.SetBrowseDir(root);
    ShowListedFolder();
}

}
