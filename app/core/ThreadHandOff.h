#pragma once

// Qt's own locks (QMutex, the thread pool's queue, posted events) are futexes
// the thread sanitizer cannot see; a hand-over through them is marked here so
// it does. Both calls compile to nothing in other builds.
#if defined(__SANITIZE_THREAD__)
#define THREAD_HANDOFF_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define THREAD_HANDOFF_CHECKED 1
#endif
#endif

#ifdef THREAD_HANDOFF_CHECKED
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace ThreadHandOff
{
// What this thread wrote so far counts as seen by a thread that later
// receives the same token.
inline void publish(const void *token)
{
#ifdef THREAD_HANDOFF_CHECKED
    __tsan_release(const_cast<void *>(token));
#else
    (void)token;
#endif
}

inline void receive(const void *token)
{
#ifdef THREAD_HANDOFF_CHECKED
    __tsan_acquire(const_cast<void *>(token));
#else
    (void)token;
#endif
}
} // namespace ThreadHandOff
