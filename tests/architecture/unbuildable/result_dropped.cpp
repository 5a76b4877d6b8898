// Must not build: a read whose failure nobody looks at.
#include "DbResult.h"

DbRead<int> count();

void drops()
{
    count();
}
