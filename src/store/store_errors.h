#pragma once
// Failures of the record store, with the texts the operator sees.
#include "common/errors.h"

#include <QString>

namespace lmv::store {

// A record or index file of another version.
class UnknownFormatError : public common::Error {
public:
    UnknownFormatError() : Error(QStringLiteral("Неизвестный формат файла!")) {}
};

// The version digits of a file are no number: the runtime's conversion error.
class InvalidIntegerError : public common::Error {
public:
    explicit InvalidIntegerError(const QString& text)
        : Error(QStringLiteral("'%1' is not a valid integer value").arg(text))
    {
    }
};

// A record file whose chunks contradict each other (a value without its parameter, points
// without their channel).
class DamagedFileError : public common::Error {
public:
    using Error::Error;
};

// Opening, creating, writing or deleting a file failed; the text names the file.
class FileError : public common::Error {
public:
    using Error::Error;
};

// A file written and put in place whose folder could not be flushed to disk afterwards: the save
// is done, though a crash of the system may yet bring back the older file.
class FolderNotFlushedError : public FileError {
public:
    FolderNotFlushedError(const QString& path, const QString& reason)
        : FileError(QStringLiteral("Файл \"%1\" записан, но его папку не удалось сбросить на "
                                   "диск: %2")
                        .arg(path, reason))
    {
    }
};

// No record or index file comes near this (a 10-hour run is about 30 MB), nor a graph file (16.7 M
// points): a larger one is no file of ours and is refused before it is read.
constexpr qint64 MaxStoreFileSize = qint64(256) << 20;

// A file that begins like ours but is larger than any record or index can be, or a graph file
// larger than the cap: refused unread.
class TooLargeFileError : public FileError {
public:
    TooLargeFileError(const QString& path, qint64 size)
        : FileError(QStringLiteral("Файл \"%1\" слишком велик (%2 байт, допустимо не более %3 "
                                   "байт) и не прочитан")
                        .arg(path)
                        .arg(size)
                        .arg(MaxStoreFileSize))
    {
    }
};

// The last try of a run's failed final save failed too: its points since the last good save are
// lost, and the operator must know.
inline QString RunPointsNotSavedText(const QString& path, const QString& reason)
{
    return QStringLiteral("Последние точки записи \"%1\" не сохранены: %2").arg(path, reason);
}

}
