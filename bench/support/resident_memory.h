#pragma once
// The process's resident memory as the kernel counts it, for the benchmarks that measure memory.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace lmv::bench {

// VmRSS in kB; -1 where /proc cannot be read.
inline long RssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}
