#include "HeapUse.h"

#include <atomic>
#include <cstdio>
#include <cstdlib> // defines __GLIBC__ there

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

bool HeapUse::limitThreadHeaps()
{
#ifdef __GLIBC__
    return mallopt(M_ARENA_MAX, kThreadHeaps) == 1;
#else
    return true;
#endif
}

bool HeapUse::releaseFree()
{
#ifdef __GLIBC__
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

#ifdef __GLIBC__
namespace
{

// Resident bytes from the kernel's account; -1 where it cannot be read.
long long residentBytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long size = 0, pages = -1;
    const bool read = std::fscanf(statm, "%lld %lld", &size, &pages) == 2;
    std::fclose(statm);
    return read ? pages * sysconf(_SC_PAGESIZE) : -1;
}

// Resident bytes right after the last release (or at the first call); -1
// before the first call.
std::atomic<long long> residentAfterRelease{-1};

} // namespace
#endif

bool HeapUse::releaseFreeOnceGrown(long long growthBytes)
{
#ifdef __GLIBC__
    const long long now = residentBytes();
    const long long last = residentAfterRelease.load();
    if (now < 0)
        return false;
    // The first call only notes where resident memory stands.
    if (last < 0) {
        residentAfterRelease.store(now);
        return false;
    }
    if (now - last < growthBytes)
        return false;
    const bool released = releaseFree();
    residentAfterRelease.store(residentBytes());
    return released;
#else
    (void)growthBytes;
    return false;
#endif
}
