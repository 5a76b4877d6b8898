// Must not build: the value of a read that may have failed, taken as an answer.
#include "DbResult.h"

int reads(const DbRead<int> &read)
{
    return read.value;
}
