/*
 * Passes simulated exposure requests through a file in the working directory. writeTriggerFile
 * writes the kind's word under a temporary name and renames it into place, so a reader finds
 * either the whole word or no file. takeTriggerFile drops a file older than the lifetime, reads
 * its first line, and acts only when its own remove succeeds.
 */
#include "ExposureTrigger.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sim
{

Trigger takeTriggerFile()
{
    std::error_code ec;
    const std::filesystem::path file(kTriggerFileName);
    if (!std::filesystem::exists(file, ec))
        return Trigger::None;
    // Radiation that met no ready sensor is gone: an old trigger is dropped.
    const auto age =
        std::filesystem::file_time_type::clock::now() - std::filesystem::last_write_time(file, ec);
    // When the file's time cannot be read, the age check is skipped and the file is still taken.
    if (!ec && age > std::chrono::seconds(kTriggerLifetimeSeconds)) {
        std::filesystem::remove(file, ec);
        return Trigger::None;
    }
    std::string text;
    {
        std::ifstream in(file);
        std::getline(in, text);
    }
    // Only the one who removes the file takes the exposure.
    if (!std::filesystem::remove(file, ec))
        return Trigger::None;
    // A prefix test: "timeout now" gives Timeout, while an empty or unreadable line gives Frame.
    return text.rfind("timeout", 0) == 0 ? Trigger::Timeout : Trigger::Frame;
}

bool writeTriggerFile(const std::string &dir, Trigger kind)
{
    const std::filesystem::path final = std::filesystem::path(dir) / kTriggerFileName;
    const std::filesystem::path temp = std::filesystem::path(dir) / ".exposure.trigger.tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out)
            return false;
        out << (kind == Trigger::Timeout ? "timeout" : "frame") << "\n";
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, final, ec);
    return !ec;
}

} // namespace sim
