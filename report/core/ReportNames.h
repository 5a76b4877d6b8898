#pragma once

#include <QString>
#include <QStringList>

namespace ReportNames
{

// Name for a new report: the list's count plus one, counting further up while
// a report of that name exists, so no saved report is ever replaced.
QString nextReportName(const QStringList &existingNames);

} // namespace ReportNames
