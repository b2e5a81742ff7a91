#include "reader_watch.h"

#include <QSocketNotifier>
#include <sys/inotify.h>
#include <unistd.h>

namespace lmv::lmvsim {

TReaderWatch::TReaderWatch(const QString& devicePath)
{
    descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0)
        return;
    if (::inotify_add_watch(descriptor_, devicePath.toLocal8Bit().constData(), IN_OPEN) < 0) {
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TReaderWatch::ReadEvents);
}

TReaderWatch::~TReaderWatch()
{
    delete notifier_;
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TReaderWatch::ReadEvents()
{
    alignas(inotify_event) char buffer[4096];
    bool opened = false;
    while (::read(descriptor_, buffer, sizeof buffer) > 0)
        opened = true;
    if (opened)
        emit Opened();
}

}
