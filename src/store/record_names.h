#pragma once
// Which names inside a record folder the store may touch.
#include <QString>
#include <QStringList>

namespace lmv::store {

// The index's own name in any letter case: never a recording.
bool IsHeaderName(const QString& name);

// A bare name of a recording: not empty, no path separator, no "..", not the index. Entries
// failing this are never used for a file operation.
bool IsSafeRecordName(const QString& name);

// The name a new recording gets: "N", then "N_0", "N_0_1", ... while `taken` says yes.
template <typename Taken> QString NewRecordName(qsizetype entryCount, Taken taken)
{
    QString name = QString::number(entryCount);
    for (int i = 0; taken(name); ++i)
        name = QStringLiteral("%1_%2").arg(name).arg(i);
    return name;
}

// The name a save gives its temporary file beside `target`: the target's name, a mark that no
// person types and six random letters. A crash may leave it behind.
QString SaveTemporaryName(const QString& target);

// A save's temporary file left by a crash: a regular file whose name SaveTemporaryName makes.
// Nothing else is ever taken for one, whatever it holds: copies an operator keeps beside the
// records ("0.backup", "Header.OLDONE") are the operator's.
bool IsStaleSaveTemporary(const QString& folder, const QString& name);

// Removes the stale temporaries of a folder; returns the names removed.
QStringList RemoveStaleSaveTemporaries(const QString& folder);

}
