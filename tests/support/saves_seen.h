#pragma once
// Counts the files that the saves put in place while this lives, through the store's save calls:
// how often a file was written. The real system calls do the writing, but for a disk made full,
// whose every write fails with ENOSPC until it is freed.
#include "store/save_calls.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace lmv::test {

class SavesSeen {
public:
    SavesSeen()
    {
        Seen().clear();
        Full() = false;
    }
    void SetFull(bool full) { Full() = full; }

    int Count(const QString& path) const
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        return int(Seen().count(QDir::cleanPath(path)));
    }

private:
    static QStringList& Seen()
    {
        static QStringList seen;
        return seen;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::atomic<bool>& Full()
    {
        static std::atomic<bool> full{false};
        return full;
    }
    static ssize_t Write(int fd, const void* data, size_t size)
    {
        if (Full()) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    }
    // Saves run on any thread.
    static int Rename(const char* from, const char* to)
    {
        const int result = ::rename(from, to);
        if (result == 0) {
            const std::lock_guard<std::mutex> lock(Mutex());
            Seen() << QDir::cleanPath(QString::fromLocal8Bit(to));
        }
        return result;
    }

    store::TSaveCallsOverride calls_{{Write, ::fsync, Rename, ::linkat}};
};

}
