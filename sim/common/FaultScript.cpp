#include "FaultScript.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace sim
{
namespace
{

const std::pair<const char *, CommandFault> kCommandFaults[] = {
    {"fail-next-command", CommandFault::Fail},
    {"timeout-next-command", CommandFault::NeverComplete},
    {"late-next-command", CommandFault::Late},
    {"twice-next-command", CommandFault::Twice},
    {"foreign-next-command", CommandFault::Foreign},
    {"abort-next-command", CommandFault::Abort},
    {"immediate-next-command", CommandFault::Immediate},
};

// Value of "key=N" among the words; fallback when absent or not a number.
int option(const std::vector<std::string> &words, const std::string &key, int fallback)
{
    for (const std::string &w : words) {
        if (w.rfind(key + "=", 0) != 0)
            continue;
        const std::string v = w.substr(key.size() + 1);
        char *end = nullptr;
        const long n = std::strtol(v.c_str(), &end, 10);
        if (end != v.c_str() && *end == '\0')
            return int(n);
    }
    return fallback;
}

} // namespace

bool FaultScript::apply(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    if (words.empty())
        return false;
    const std::string &name = words.front();
    std::lock_guard<std::mutex> g(m_mutex);
    for (const auto &entry : kCommandFaults) {
        if (name != entry.first)
            continue;
        PendingCommandFault f;
        f.kind = entry.second;
        f.command = option(words, "cmd", -1);
        f.code = option(words, "code", -1);
        f.delayMs = option(words, "ms", 3000);
        m_commandFaults.push_back(f);
        return true;
    }
    if (name == "unplug")
        ++m_unplugs;
    else if (name == "replug")
        ++m_replugs;
    else if (name == "short-frame")
        ++m_shortFrames;
    else if (name == "fail-init")
        m_initFailures += std::max(1, option(words, "count", 1));
    else
        return false;
    return true;
}

PendingCommandFault FaultScript::takeCommandFault(int command)
{
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto it = m_commandFaults.begin(); it != m_commandFaults.end(); ++it) {
        if (it->command == -1 || it->command == command) {
            const PendingCommandFault f = *it;
            m_commandFaults.erase(it);
            return f;
        }
    }
    return {};
}

namespace
{
bool takeOne(std::mutex &m, int &count)
{
    std::lock_guard<std::mutex> g(m);
    if (count <= 0)
        return false;
    --count;
    return true;
}
} // namespace

bool FaultScript::takeUnplug()
{
    return takeOne(m_mutex, m_unplugs);
}
bool FaultScript::takeReplug()
{
    return takeOne(m_mutex, m_replugs);
}
bool FaultScript::takeShortFrame()
{
    return takeOne(m_mutex, m_shortFrames);
}
bool FaultScript::takeInitFailure()
{
    return takeOne(m_mutex, m_initFailures);
}

void FaultScript::clear()
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_commandFaults.clear();
    m_unplugs = m_replugs = m_shortFrames = m_initFailures = 0;
}

std::vector<std::string> takeFaultFile()
{
    std::error_code ec;
    const std::filesystem::path file(kFaultFileName);
    if (!std::filesystem::exists(file, ec))
        return {};
    // Renamed first, so a line appended meanwhile waits for the next look.
    const std::filesystem::path taken(std::string(kFaultFileName) + ".taken");
    std::filesystem::rename(file, taken, ec);
    if (ec)
        return {};
    std::vector<std::string> lines;
    {
        std::ifstream in(taken);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
    }
    std::filesystem::remove(taken, ec);
    return lines;
}

namespace
{
// A name no other writer of this folder uses at the same moment.
std::string uniqueSuffix()
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    return std::to_string(random()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool writeWholeFile(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}
} // namespace

// The reader takes the file by renaming it, so nothing may write into the
// file in place: a line appended to a file the reader has just renamed would
// be lost with it. Each line goes out as a whole file linked to the name only
// if no file holds it; lines already waiting are taken over by renaming them
// away (whoever renames first owns them) and sent again with ours.
bool writeFaultFile(const std::string &dir, const std::string &line)
{
    namespace fs = std::filesystem;
    const fs::path target = fs::path(dir) / kFaultFileName;
    const std::string suffix = uniqueSuffix();
    const fs::path temporary = target.string() + ".new-" + suffix;
    std::string lines = line + "\n";
    std::vector<fs::path> taken; // removed once their lines are out again
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::error_code ec, ignored;
        if (!writeWholeFile(temporary, lines)) {
            fs::remove(temporary, ignored);
            return false; // what was taken over stays in its .claim file
        }
        fs::create_hard_link(temporary, target, ec);
        fs::remove(temporary, ignored);
        if (!ec) {
            for (const fs::path &file : taken)
                fs::remove(file, ignored);
            return true;
        }
        const fs::path claimed = target.string() + ".claim-" + suffix + "-" + std::to_string(attempt);
        fs::rename(target, claimed, ec);
        if (ec)
            continue; // the reader took it first: try again
        std::ifstream in(claimed, std::ios::binary);
        const std::string waiting((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        lines = waiting + lines;
        taken.push_back(claimed);
    }
    return false;
}

namespace
{
constexpr const char *kUnpluggedFileName = "sensor.unplugged";
}

bool unpluggedMarked()
{
    std::error_code ec;
    return std::filesystem::exists(kUnpluggedFileName, ec);
}

void markUnplugged(bool unplugged)
{
    std::error_code ec;
    if (unplugged)
        std::ofstream(kUnpluggedFileName) << "unplug\n";
    else
        std::filesystem::remove(kUnpluggedFileName, ec);
}

} // namespace sim
