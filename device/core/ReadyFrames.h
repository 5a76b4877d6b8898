#pragma once

#include <QImage>

#include <atomic>
#include <deque>
#include <mutex>

// Finished exposures waiting for the coordinator, oldest first. A frame that
// completes while an earlier one still waits queues behind it instead of
// replacing it, so quick exposures are all stored, in order. An exposure that
// gave no image is queued as a failure, so it is reported, not dropped.
//
// The ready flag given at construction is set while the queue holds an entry
// (both change under one lock), which keeps the flag contract of the back
// ends. Threads: push on the sensor library's thread, take on the
// coordinator's monitor; any thread may clear.
class ReadyFrames
{
public:
    // More than this many waiting frames means the coordinator is gone; the
    // oldest is dropped then, with a warning, to bound memory.
    static constexpr int kCapacity = 16;

    enum class Entry { None, Frame, Failed };

    explicit ReadyFrames(std::atomic<bool> &readyFlag) : m_ready(readyFlag) {}

    void push(const QImage &frame);
    void pushFailed();
    // The oldest entry; the image only for Entry::Frame.
    Entry take(QImage &frame);
    int size() const;
    void clear();

private:
    void append(const QImage &frame, bool failed);

    std::atomic<bool> &m_ready;
    mutable std::mutex m_mutex;
    struct Item {
        QImage image;
        bool failed = false;
    };
    std::deque<Item> m_items;
};
