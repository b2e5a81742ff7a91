#include "store/record_names.h"

#include "store/index_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace lmv::store {

bool IsHeaderName(const QString& name)
{
    return name.compare(QLatin1String(HeaderFileName), Qt::CaseInsensitive) == 0;
}

bool IsSafeRecordName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
        !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
        name != QLatin1String(".") && !IsHeaderName(name);
}

namespace {

// Characters no file name typed by a person holds together.
const QString SaveMark = QStringLiteral(".~lmv2pr-save~");

}

QString SaveTemporaryName(const QString& target)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString name = target + SaveMark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

bool IsStaleSaveTemporary(const QString& folder, const QString& name)
{
    static const QRegularExpression temporary(QStringLiteral("^.+") +
                                              QRegularExpression::escape(SaveMark) +
                                              QStringLiteral("[A-Za-z]{6}$"));
    if (!temporary.match(name).hasMatch())
        return false;
    const QFileInfo info(QDir(folder).filePath(name));
    return info.isFile() && !info.isSymLink();
}

QStringList RemoveStaleSaveTemporaries(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsStaleSaveTemporary(folder, name) && QFile::remove(dir.filePath(name)))
            removed << name;
    }
    return removed;
}

}
