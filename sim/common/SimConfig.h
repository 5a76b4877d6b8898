/*
 * Reads key=value configuration files into a map and parses integers from it, with a fallback when
 * a key is missing or not a number.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace sim
{

// "key=value" lines; '#' starts a comment. Empty map when the file is missing.
inline std::map<std::string, std::string> readKeyValueFile(const std::string &path)
{
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return that CRLF line endings leave, so values don't end in '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first '=', so a value may itself contain '='; lines without one are
        // skipped, and a repeated key keeps its last value.
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

inline int intValue(const std::map<std::string, std::string> &values, const std::string &key, int fallback)
{
    const auto it = values.find(key);
    if (it == values.end())
        return fallback;
    char *end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // Only leading digits count: "12ms" gives 12, "ms" gives the fallback.
    return end == it->second.c_str() ? fallback : int(v);
}

} // namespace sim
