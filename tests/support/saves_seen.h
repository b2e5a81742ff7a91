#pragma once
// Counts the files that the saves put in place while this lives, through the store's save calls:
// how often a file was written. The real system calls do the writing.
#include "store/save_calls.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace lmv::test {

class SavesSeen {
public:
    SavesSeen() { Seen().clear(); }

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

    store::TSaveCallsOverride calls_{{::write, ::fsync, Rename}};
};

}
