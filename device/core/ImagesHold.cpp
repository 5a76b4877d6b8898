/*
 * The release store pairs with the acquire load, so a reader that sees the new value also sees the
 * writes made before set.
 */
#include "ImagesHold.h"

#include <atomic>

namespace ImagesHold
{

namespace
{
std::atomic<bool> g_held{false};
} // namespace

void set(bool held)
{
    g_held.store(held, std::memory_order_release);
}

bool on()
{
    return g_held.load(std::memory_order_acquire);
}

} // namespace ImagesHold
