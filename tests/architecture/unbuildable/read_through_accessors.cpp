// Builds: the value is reached only through a decision on failure.
#include "DbResult.h"

int reads(const DbRead<int> &read)
{
    if (const std::optional<int> n = read.ifRead())
        return *n;
    return read.valueOr(-1);
}
