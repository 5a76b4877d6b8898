#pragma once

// Records the program's calls into the simulated XV library, in order, while
// passing each on to it; tests add their own entries (signals, markers) to the
// same log from any thread.
//
//   XvCallLog log;            // installed until destroyed
//   ... run ...
//   QCOMPARE(log.all().mid(log.all().size() - 2), (QStringList{"generate ...", "release"}));
//
// Entries: "init <result>", "release", "mode <mode>", "generate <raw> <out>",
// "start <result>", "stop"; the frames handed to the image callback are kept.

#include "XvDetectorApi.h"

#include <QStringList>

#include <cstdint>
#include <mutex>
#include <vector>

// Writes "./sdk/Settings/xv.ini" for a small simulated sensor that connects
// and transfers at once.
bool writeXvSettings(int width, int height);

class XvCallLog
{
public:
    XvCallLog();
    ~XvCallLog();
    XvCallLog(const XvCallLog &) = delete;
    XvCallLog &operator=(const XvCallLog &) = delete;

    void add(const QString &entry);
    QStringList all() const;
    int count(const QString &entry) const;
    // Entries from the last one equal to marker on (all when absent).
    QStringList since(const QString &marker) const;
    std::vector<std::vector<uint32_t>> frames() const;

    // Used by the recording library functions.
    static XvCallLog *current();
    void addFrame(const uint32_t *pixels, int width, int height);

private:
    mutable std::mutex m_mutex;
    QStringList m_entries;
    std::vector<std::vector<uint32_t>> m_frames;
};
