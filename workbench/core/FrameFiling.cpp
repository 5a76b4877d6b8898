/*
 * Checks the facts in a fixed order of priority. The first keep reason that matches wins, and a
 * frame is filed only when it passes all of them.
 */
#include "FrameFiling.h"

#include "PatientRules.h"

namespace FrameFiling
{

Verdict decide(const Facts &f)
{
    if (f.held)
        return Verdict::KeepHeld;
    if (!f.exposure.known())
        return Verdict::KeepUnknown;
    if (f.exposure.patientId.isEmpty())
        return Verdict::KeepNoPatient;
    if (f.exposure.recordId.isEmpty() || !f.frameExists)
        return Verdict::KeepFailed;
    if (f.ownerRow == OwnerRow::Missing)
        return Verdict::KeepDeleted;
    // Both of these verdicts file the frame; they differ only in whether the owner is the patient
    // on show.
    return PatientRules::samePatient(f.exposure.patientId, f.shownId) ? Verdict::FileShown
                                                                      : Verdict::FileElsewhere;
}

} // namespace FrameFiling
