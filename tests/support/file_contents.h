#pragma once
// A file's bytes as the tests compare them: "<missing>" for a file that cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace lmv::test {

inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}
