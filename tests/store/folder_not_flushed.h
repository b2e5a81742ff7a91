#pragma once
// An fsync that fails with EIO for folders only: a save whose file is renamed into place and
// whose folder then cannot be flushed to disk.
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace lmv::test {

inline int FolderNotFlushed(int fd)
{
    struct stat file {};
    if (::fstat(fd, &file) == 0 && S_ISDIR(file.st_mode)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

}
