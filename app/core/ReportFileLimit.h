#pragma once

#include <QtGlobal>

// The largest report or template file the editor's reader takes. Below every
// subsystem, so the archive can refuse a report entry its reader would refuse
// without the report layer's headers.
namespace ReportFileLimit
{

inline constexpr qint64 MaxBytes = qint64(4) << 20;

} // namespace ReportFileLimit
