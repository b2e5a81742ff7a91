// A run whose final save failed: retried into its own folder only, ended by a write that holds
// every point of the run, given up with a word when its last try fails too.
#include "store/record_folder.h"
#include "store/start_dir.h"
#include "support/fake_notifier.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace lmv::store {
namespace {

class UnsavedRunTest : public ::testing::Test {
protected:
    UnsavedRunTest()
    {
        store.SetRecordDir(DefaultRecordDir(store.StartDir()));
        store.EditLiveRecord().Channels = {{0, {}}, {1, {}}};
        store.OpenLiveFile();
        name = store.LiveFileName();
        store.AddChannelPoint(0, 1, 1);
        store.AddChannelPoint(1, 1, 2);
    }
    // The stop's save on a full disk.
    void FailTheFinish()
    {
        const test::FullDisk disk;
        EXPECT_ANY_THROW(store.FinishLiveFile(false));
        EXPECT_TRUE(store.LiveFileName().isEmpty());
    }
    static std::size_t Points(const model::TBaseRecord& rec)
    {
        std::size_t points = 0;
        for (const model::TSingleChannel& channel : rec.Channels)
            points += channel.Points.size();
        return points;
    }
    std::size_t LivePoints() const { return Points(store.LiveRecord()); }
    std::size_t PointsOnDisk(const QString& dir)
    {
        model::TBaseRecord rec;
        ReadRecordFile(dir + name, rec);
        return Points(rec);
    }

    QTemporaryDir temp;
    test::FakeNotifier notifier;
    TRecordStore store{notifier, temp.path(),
                       [] { return QDateTime(QDate(2018, 3, 8), QTime(9, 0)); }};
    QString name;
};

TEST_F(UnsavedRunTest, OnlyAWriteWithEveryPointOfTheRunSavesIt)
{
    FailTheFinish();
    ASSERT_EQ(store.UnsavedRunFile(), name);
    model::TBaseRecord older = store.LiveRecord();
    older.Channels[1].Points.clear();
    store.SaveRecordFile(name, older);
    EXPECT_EQ(store.UnsavedRunFile(), name) << "a copy from before the last point";
    model::TBaseRecord titled = store.LiveRecord();
    titled.Title = QStringLiteral("Опыт");
    store.SaveRecordFile(name, titled);
    EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
    EXPECT_TRUE(notifier.boxes.isEmpty());
}

TEST_F(UnsavedRunTest, ARemovedFileIsNoLongerRetried)
{
    FailTheFinish();
    store.DeleteRecord(name);
    EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
    EXPECT_FALSE(QFile::exists(store.RecordDir() + name));
}

// The switch tries once more where the run was recorded; a failure there is told and given up.
TEST_F(UnsavedRunTest, AFolderSwitchSettlesItInItsOwnFolder)
{
    for (const bool diskFreed : {false, true}) {
        SCOPED_TRACE(diskFreed);
        notifier.boxes.clear();
        const QString own = store.RecordDir();
        store.AddChannelPoint(0, 2, 2);
        FailTheFinish();
        const QString other = temp.filePath(QStringLiteral("other%1/").arg(diskFreed));
        {
            std::optional<test::FullDisk> disk(std::in_place);
            if (diskFreed)
                disk.reset();
            store.SetRecordDir(other);
        }
        EXPECT_TRUE(store.UnsavedRunFile().isEmpty());
        EXPECT_FALSE(QFile::exists(other + name));
        EXPECT_EQ(PointsOnDisk(own) == LivePoints(), diskFreed);
        EXPECT_EQ(std::any_of(notifier.boxes.begin(), notifier.boxes.end(),
                              [&](const QString& box) {
                                  return box.startsWith(
                                      QStringLiteral("Последние точки записи \"%1\" не сохранены")
                                          .arg(own + name));
                              }),
                  !diskFreed);
        store.SetRecordDir(own);
        store.OpenLiveFile();
        name = store.LiveFileName();
    }
}

}
}
