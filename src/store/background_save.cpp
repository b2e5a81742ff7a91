#include "store/background_save.h"

#include "common/current_error.h"
#include "store/thread_handover.h"

namespace lmv::store {

TBackgroundSave::~TBackgroundSave() { Wait(); }

void TBackgroundSave::Start(std::function<void()> write, std::function<void()> written)
{
    Wait();
    error_.clear();
    inFlight_ = true;
    worker_ = std::thread([this, write = std::move(write), written = std::move(written)] {
        try {
            write();
        } catch (...) {
            error_ = common::CurrentErrorMessage();
        }
        HandOver(this);
        if (written)
            written();
    });
}

void TBackgroundSave::Join()
{
    if (worker_.joinable())
        worker_.join();
}

QString TBackgroundSave::Wait()
{
    if (!inFlight_)
        return {};
    Join();
    inFlight_ = false;
    return error_;
}

}
