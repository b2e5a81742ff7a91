#pragma once
// A queued call carries a worker's finished write to the caller's thread, and Qt's event queue
// orders the worker's steps before the call. Qt is not built with ThreadSanitizer, which cannot
// see that order: under it, the worker hands over before it posts and the call takes over first.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LMV_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define LMV_THREAD_SANITIZER 1
#endif

#ifdef LMV_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace lmv::store {

inline void HandOver([[maybe_unused]] void* token)
{
#ifdef LMV_THREAD_SANITIZER
    __tsan_release(token);
#endif
}

inline void TakeOver([[maybe_unused]] void* token)
{
#ifdef LMV_THREAD_SANITIZER
    __tsan_acquire(token);
#endif
}

}
