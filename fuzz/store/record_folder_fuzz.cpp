// The record folder opened as at start (the cleanup of a save's leftovers, the index read) and
// then rebuilt, over a folder made from the input: files under the names a folder holds (the
// index, records, a save's temporaries, an operator's copies), with bytes of the input, links
// that point nowhere or outside, and subfolders. The oracle: only common::Error leaves the store;
// only regular files named by the save's own mark are removed; no other entry of the folder
// changes until the rebuild, which writes the index alone; nothing is created outside the
// folder; the index read lists what the index's own parser reads from its bytes.
//
// Input: entries of [kind byte][name byte][length byte][that many content bytes] to its end.
#include "common/errors.h"
#include "common/notifier.h"
#include "store/index_file.h"
#include "store/record_folder.h"
#include "store/record_names.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace lmv;

namespace {

class SilentNotifier : public common::Notifier {
public:
    void Beep() override {}
    common::BoxAnswer MessageBox(const QString&, common::BoxIcon, common::BoxButtons,
                                 const QString&) override
    {
        return common::BoxAnswer::Ok;
    }
};

const char* const Names[] = {"Header",   "header",     "0",         "1",        "2",
                             "0_0",      "12",         "0.backup",  "1.record", "Header.backup",
                             "0.OLDONE", "Header.bad", "notes.txt", "7.QwErTy", "sub"};
constexpr int NameCount = int(sizeof Names / sizeof Names[0]);

// The name of entry byte `choice`: one of the folder's usual names or a save's temporary of one.
QString EntryName(uint8_t choice)
{
    const QString name = QString::fromLatin1(Names[(choice & 0x7F) % NameCount]);
    return choice & 0x80 ? store::SaveTemporaryName(name) : name;
}

enum Kind { RegularFile, DanglingLink, OutsideLink, Folder, KindCount };

// What the folder holds: name to bytes, a link to its target, a folder to "<folder>".
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isSymLink()) {
            entries[info.fileName()] = "<link>" + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            entries[info.fileName()] = "<folder>";
        } else {
            QFile file(info.filePath());
            entries[info.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<?>";
        }
    }
    return entries;
}

void Make(const QString& folder, const QString& outside, Kind kind, const QString& name,
          const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return;
    if (kind == RegularFile) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    } else if (kind == DanglingLink) {
        QFile::link(QDir(outside).filePath("missing-" + name), path);
    } else if (kind == OutsideLink) {
        QFile file(QDir(outside).filePath("target-" + name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        file.close();
        QFile::link(file.fileName(), path);
    } else {
        QDir(folder).mkdir(name);
    }
}

// The entries the open may add: copies of a damaged index, and an index where none was.
bool MayBeAdded(const QString& name)
{
    return name == QLatin1String("Header") || name.startsWith(QLatin1String("Header.bad"));
}

// What the index's own parser lists from the bytes of a regular index file.
bool ListedAsParsed(const QString& headerPath, const model::TBaseHeader& listed)
{
    const QFileInfo info(headerPath);
    if (!info.isFile() || info.isSymLink())
        return true;
    QFile file(headerPath);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    model::TBaseHeader parsed;
    try {
        store::ParseHeader(file.readAll(), parsed);
    } catch (const common::Error&) {
        return listed.empty();
    }
    if (parsed.size() != listed.size())
        return false;
    for (std::size_t i = 0; i < parsed.size(); ++i)
        if (parsed[i].FileName != listed[i].FileName || parsed[i].Title != listed[i].Title)
            return false;
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "record_folder_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QTemporaryDir root;
    const QString docs = root.filePath("docs");
    const QString outside = root.filePath("outside");
    QDir().mkpath(outside);
    SilentNotifier notifier;
    store::TRecordStore store(notifier, docs,
                              [] { return QDateTime(QDate(2018, 3, 26), QTime(9, 30)); });
    const QString folder = store.StartDir() + QStringLiteral("Base/");
    QDir().mkpath(folder);
    for (size_t at = 0; at + 3 <= size;) {
        const Kind kind = Kind(data[at] % KindCount);
        const QString entry = EntryName(data[at + 1]);
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        Make(folder, outside, kind, entry,
             QByteArray(reinterpret_cast<const char*>(data + at + 3), qsizetype(length)));
        at += 3 + length;
    }
    const QMap<QString, QByteArray> before = Snapshot(folder);
    const QMap<QString, QByteArray> outsideBefore = Snapshot(outside);
    QStringList temporaries;
    for (auto entry = before.begin(); entry != before.end(); ++entry)
        if (store::IsStaleSaveTemporary(folder, entry.key()))
            temporaries << entry.key();

    try {
        store.SetRecordDir(folder);
    } catch (const common::Error&) {
    }
    const QMap<QString, QByteArray> after = Snapshot(folder);
    for (auto entry = before.begin(); entry != before.end(); ++entry) {
        const bool removed = !after.contains(entry.key());
        if (removed != temporaries.contains(entry.key()))
            std::abort();
        // An empty index is rewritten as an empty list.
        const bool rewritten = entry.key() == QLatin1String("Header") && entry.value().isEmpty();
        if (!removed && !rewritten && after[entry.key()] != entry.value())
            std::abort();
    }
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (!before.contains(entry.key()) && !MayBeAdded(entry.key()))
            std::abort();
    if (Snapshot(outside) != outsideBefore)
        std::abort();
    if (!store.HeaderWriteRefused() && !ListedAsParsed(folder + "Header", store.HeaderList()))
        std::abort();

    try {
        store.RebuildHeader();
    } catch (const common::Error&) {
    }
    const QMap<QString, QByteArray> rebuilt = Snapshot(folder);
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (entry.key() != QLatin1String("Header") && rebuilt.value(entry.key()) != entry.value())
            std::abort();
    // A link to a file outside is written through, as every save does; nothing new is made there.
    if (Snapshot(outside).keys() != outsideBefore.keys())
        std::abort();
    for (const model::TBaseHeaderRecord& listed : store.HeaderList()) {
        const QFileInfo file(folder + listed.FileName);
        if (!file.isFile() || file.isSymLink() || temporaries.contains(listed.FileName))
            std::abort();
    }
    return 0;
}
