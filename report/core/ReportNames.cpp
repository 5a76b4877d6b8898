/*
 * Names a new report by counting up from the list's size plus one until no exact match; with names
 * 1, 2 and 4 it tries 4, then returns 5.
 */
#include "ReportNames.h"

namespace ReportNames
{

QString nextReportName(const QStringList &existingNames)
{
    int n = existingNames.size() + 1;
    while (existingNames.contains(QString::number(n)))
        ++n;
    return QString::number(n);
}

} // namespace ReportNames
