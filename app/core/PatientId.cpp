/*
 * Parses decimal id texts: unparsable or negative text gives -1, and only a positive id names a
 * patient.
 */
#include "PatientId.h"

namespace PatientId
{

int idFromText(const QString &text)
{
    bool ok = false;
    const int id = text.toInt(&ok, 10);
    return ok && id >= 0 ? id : -1;
}

bool isPatientId(const QString &text)
{
    return idFromText(text) > 0;
}

bool samePatient(const QString &a, const QString &b)
{
    const int first = idFromText(a.trimmed());
    // Requiring first > 0 stops two unparsable texts, both -1, from matching.
    return first > 0 && first == idFromText(b.trimmed());
}

} // namespace PatientId
