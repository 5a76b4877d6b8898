#pragma once

// Keeps the allocator from holding freed image memory. glibc raises its
// mapping threshold (and with it the trim threshold) to the largest block
// freed so far, so after the first image every frame and copy comes from a
// heap, and a heap keeps what is freed at its top below that threshold and
// every hole between small long-lived allocations. Each thread that
// allocates gets a heap of its own, up to eight per core: with the pool's
// hundred threads each kept a frame, and the heaps' holes another frame per
// exposure. Both calls do nothing where the C library is not glibc.
class HeapUse
{
public:
    // At most a few thread heaps, so at most a few frames kept at their
    // tops. Before any thread other than the calling one allocates: glibc
    // fixes the number at the first thread heap it makes. False when the
    // allocator refused.
    static bool limitThreadHeaps();
    // Hands the free pages of every heap back to the system: the frames and
    // pictures of a finished exposure or of the last patient. Any thread;
    // walks the free lists, so once per finished piece of work.
    static bool releaseFree();
    // releaseFree() once resident memory has grown by `growthBytes` since
    // the last release: each release makes the next image touch fresh
    // pages again (tens of milliseconds a frame on a slow machine), so it
    // comes every few exposures, and resident memory stays within that
    // growth of its level after a release. True when it released.
    static bool releaseFreeOnceGrown(long long growthBytes);
    // The number limitThreadHeaps() sets, the main heap included.
    static constexpr int kThreadHeaps = 4;
};
