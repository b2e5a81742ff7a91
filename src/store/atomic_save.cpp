#include "store/atomic_save.h"

#include "common/system_error_text.h"
#include "store/record_names.h"
#include "store/save_calls.h"
#include "store/store_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lmv::store {

namespace {

const TSaveCalls SystemCalls{::write, ::fsync, ::rename, ::linkat};
std::atomic<const TSaveCalls*> CallsInForce{&SystemCalls};

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw FileError(QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, reason));
}

[[noreturn]] void FailWithErrno(const QString& path, int error)
{
    Fail(path, common::SystemErrorText(error));
}

// The file a save replaces: links followed as far as they go (40 at most, as the old save did),
// so that a link keeps pointing at the saved file. A link to no file is replaced itself: no file
// is created where it points, outside the folder.
QString LinkTarget(const QString& path)
{
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    for (int links = 0; links < 40 && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() || !info.exists() ? path : info.filePath();
}

QByteArray TemporaryName(const QByteArray& target)
{
    return QFile::encodeName(SaveTemporaryName(QFile::decodeName(target)));
}

constexpr int NameAttempts = 100;

// The errno of a failed flush of the folder's entries, 0 when they are on disk.
int FlushFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int synced = SaveCalls().fsync(fd);
    const int error = errno;
    ::close(fd);
    return synced == 0 ? 0 : error;
}

}

const TSaveCalls& SaveCalls() { return *CallsInForce.load(); }

TSaveCallsOverride::TSaveCallsOverride(const TSaveCalls& calls)
    : calls_(calls), previous_(CallsInForce.exchange(&calls_))
{
}

TSaveCallsOverride::~TSaveCallsOverride() { CallsInForce.store(previous_); }

TAtomicFile::TAtomicFile(const QString& path) : path_(path), target_(LinkTarget(path))
{
    const QFileInfo existing(target_);
    if (existing.isDir())
        Fail(path_, QStringLiteral("это папка"));
    const QByteArray target = QFile::encodeName(target_);
    struct stat old {};
    const bool replaces = ::stat(target.constData(), &old) == 0;
    if (replaces && ::access(target.constData(), W_OK) != 0)
        FailWithErrno(path_, errno);
    // Until an old file's permissions are copied, nobody else may read the new one.
    const mode_t mode = replaces ? 0600 : 0666;
#ifdef O_TMPFILE
    // Read as well: where it cannot be named at the commit, its bytes are copied out.
    const QByteArray folder = QFile::encodeName(existing.absolutePath());
    fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
#endif
    // No unnamed file on this file system (a memory stick's, say): a named one, found by a crash.
    if (fd_ < 0)
        OpenNamedFile(target, mode);
    if (replaces)
        ::fchmod(fd_, old.st_mode & 0777);  // a file system without permissions keeps its own
}

void TAtomicFile::OpenNamedFile(const QByteArray& target, mode_t mode)
{
    for (int attempt = 0; fd_ < 0 && attempt < NameAttempts; ++attempt) {
        temporaryName_ = TemporaryName(target);
        fd_ = ::open(temporaryName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        const int error = errno;
        temporaryName_.clear();
        FailWithErrno(path_, error);
    }
}

TAtomicFile::~TAtomicFile() { Discard(); }

void TAtomicFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaryName_.isEmpty())
        ::unlink(temporaryName_.constData());
    temporaryName_.clear();
}

int TAtomicFile::WriteAll(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = SaveCalls().write(fd_, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;  // a write that takes nothing has no room
        data += written;
        size -= written;
    }
    return 0;
}

void TAtomicFile::Append(QByteArrayView bytes)
{
    if (fd_ < 0)
        Fail(path_, QStringLiteral("файл уже закрыт"));
    if (const int error = WriteAll(bytes.data(), bytes.size())) {
        if (::ftruncate(fd_, size_) != 0 || ::lseek(fd_, size_, SEEK_SET) != size_)
            damaged_ = true;
        FailWithErrno(path_, error);
    }
    size_ += bytes.size();
}

void TAtomicFile::Abandon(int error)
{
    Discard();
    FailWithErrno(path_, error);
}

void TAtomicFile::NameUnnamedFile(const QByteArray& target)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = TemporaryName(target);
        if (SaveCalls().linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                               AT_SYMLINK_FOLLOW) == 0) {
            temporaryName_ = name;
            return;
        }
        if (errno != EEXIST) {
            CopyIntoNamedFile(target);
            return;
        }
    }
    Abandon(EEXIST);
}

// Without /proc the unnamed file cannot be named: its bytes go into a named one, flushed as well.
void TAtomicFile::CopyIntoNamedFile(const QByteArray& target)
{
    struct stat unnamed {};
    const mode_t mode = ::fstat(fd_, &unnamed) == 0 ? unnamed.st_mode & 0777 : 0600;
    const int from = std::exchange(fd_, -1);
    const auto closeUnnamed = qScopeGuard([from] { ::close(from); });
    OpenNamedFile(target, mode);
    std::vector<char> buffer(std::size_t(1) << 20);
    for (qint64 offset = 0; offset < size_;) {
        const ssize_t got =
            ::pread(from, buffer.data(),
                    std::size_t(std::min<qint64>(qint64(buffer.size()), size_ - offset)), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            Abandon(got < 0 ? errno : EIO);
        if (const int error = WriteAll(buffer.data(), got))
            Abandon(error);
        offset += got;
    }
    if (SaveCalls().fsync(fd_) != 0)
        Abandon(errno);
}

void TAtomicFile::Commit()
{
    if (fd_ < 0)
        Fail(path_, QStringLiteral("файл уже закрыт"));
    if (damaged_) {
        Discard();
        Fail(path_, QStringLiteral("файл записан не полностью"));
    }
    if (SaveCalls().fsync(fd_) != 0)
        Abandon(errno);
    const QByteArray target = QFile::encodeName(target_);
    // The unnamed file gets a name beside the target, then takes the target's.
    if (temporaryName_.isEmpty())
        NameUnnamedFile(target);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR)
        Abandon(errno);
    if (SaveCalls().rename(temporaryName_.constData(), target.constData()) != 0)
        Abandon(errno);
    temporaryName_.clear();
    if (const int error = FlushFolder(QFileInfo(target_).absolutePath()))
        throw FolderNotFlushedError(path_, common::SystemErrorText(error));
}

void SaveFileAtomically(const QString& path, QByteArrayView bytes,
                        const std::function<void()>& beforeCommit)
{
    TAtomicFile file(path);
    file.Append(bytes);
    if (beforeCommit)
        beforeCommit();
    file.Commit();
}

void SyncFolder(const QString& folder)
{
    if (const int error = FlushFolder(folder))
        FailWithErrno(folder, error);
}

}
