#include "mainwindow/recording/live_run.h"

#include "mainwindow/record_display/shown_record.h"
#include "mainwindow/recording/long_run_reserve.h"
#include "mainwindow/rules/device_types.h"
#include "store/record_file.h"
#include "store/record_folder.h"

#include <algorithm>

namespace lmv::mainwindow {

double TLiveRun::Elapsed() const { return clock_.Elapsed(store_.Now()); }

// A run that holds no reading yet belongs to whichever instrument sends the first: its start
// may have come before the new instrument's first frame.
bool TLiveRun::TakesReadingOf(int deviceType)
{
    if (deviceType_ == dtNone || !HoldsReading()) {
        deviceType_ = deviceType;
        store_.EditLiveRecord().Mode = deviceType;
    }
    return deviceType_ == deviceType;
}

bool TLiveRun::HoldsReading() const
{
    const auto& channels = store_.LiveRecord().Channels;
    return std::any_of(channels.begin(), channels.end(), [](const model::TSingleChannel& channel) {
        return !channel.Points.empty();
    });
}

void TLiveRun::AddPoint(int channel, double x, double y)
{
    if (StorePoint(channel, x, y))
        view_.ShowLivePoint(channel, x, y);
}

bool TLiveRun::StorePoint(int channel, double x, double y)
{
    if (!PointFits(channel)) {
        view_.RecordFull();
        return false;
    }
    store_.AddChannelPoint(channel, x, y);
    return true;
}

// The file is measured again after a quarter of the points that fit, and at every point in its
// last megabyte, so that other channels' first points and texts typed meanwhile are never missed.
bool TLiveRun::PointFits(int channel)
{
    constexpr qint64 CheckedEveryPoint = (qint64(1) << 20) / 16;
    if (pointsBeforeCheck_ > 0) {
        --pointsBeforeCheck_;
        return true;
    }
    const qint64 fits = store::PointsThatFit(store_.LiveRecord(), std::size_t(channel), fileCap_);
    pointsBeforeCheck_ = std::max<qint64>(0, (fits - CheckedEveryPoint) / 4);
    return fits > 0;
}

const QString& TLiveRun::FileName() const { return store_.LiveFileName(); }
const QString& TLiveRun::AwaitingResultsFile() const { return store_.AwaitingResultsFileName(); }

const QString& TLiveRun::EndOfRunFileName() const
{
    return Recording() ? FileName() : AwaitingResultsFile();
}

void TLiveRun::Start(int deviceType)
{
    store_.SettleUnsavedRun();
    state_.Start();
    pointsBeforeCheck_ = 0;
    deviceType_ = deviceType;
    clock_.Start(store_.Now());
    autosave_.RunStarted();
    store_.ForgetAwaitingResults();
}

void TLiveRun::NewLiveRecord(int deviceType)
{
    StartLiveRecord(store_.EditLiveRecord(), deviceType);
    ReserveForLongRun(store_.EditLiveRecord());
}

void TLiveRun::CreateFile()
{
    store_.EditLiveRecord().DateTime = store_.Now();
    store_.OpenLiveFile();
}

void TLiveRun::FinishFile() { store_.FinishLiveFile(store_.LiveRecord().Mode == dtTitrator); }

void TLiveRun::DiscardFile() { store_.DiscardLiveFile(); }

QString TLiveRun::AutosaveDue() const
{
    return TAutosavePolicy::Due(Recording(), FileName(), store_.UnsavedRunFile());
}

}
