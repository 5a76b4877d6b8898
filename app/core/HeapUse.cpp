#include "HeapUse.h"

#include <cstdlib> // defines __GLIBC__ there

#ifdef __GLIBC__
#include <malloc.h>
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
