/*
 * The queue and the shared ready flag change only under m_mutex, so the flag is true exactly while
 * an entry waits.
 */
#include "ReadyFrames.h"

#include <QDebug>

void ReadyFrames::push(const QImage &frame)
{
    append(frame, false);
}

void ReadyFrames::pushFailed()
{
    append(QImage(), true);
}

void ReadyFrames::append(const QImage &frame, bool failed)
{
    std::lock_guard<std::mutex> g(m_mutex);
    // At 16 entries the oldest leaves before the new one arrives, so the queue never holds more
    // than 16.
    if (int(m_items.size()) >= kCapacity) {
        qWarning() << "ready frames: nobody takes them; the oldest is dropped";
        m_items.pop_front();
    }
    m_items.push_back({frame, failed});
    // The flag is set after the entry is queued, under the same lock, so a reader that sees it
    // finds the entry.
    m_ready.store(true, std::memory_order_release);
}

ReadyFrames::Entry ReadyFrames::take(QImage &frame)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_items.empty()) {
        m_ready.store(false, std::memory_order_release);
        return Entry::None;
    }
    Item item = std::move(m_items.front());
    m_items.pop_front();
    // The flag is cleared as the last entry leaves.
    if (m_items.empty())
        m_ready.store(false, std::memory_order_release);
    // A failure leaves frame as it was.
    if (item.failed)
        return Entry::Failed;
    frame = std::move(item.image);
    return Entry::Frame;
}

int ReadyFrames::size() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return int(m_items.size());
}

void ReadyFrames::clear()
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_items.clear();
    m_ready.store(false, std::memory_order_release);
}
