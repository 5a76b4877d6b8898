#include "FrameFiling.h"

#include "PatientRules.h"

namespace FrameFiling
{

Verdict decide(const Facts &f)
{
    if (f.held)
        return Verdict::KeepHeld;
    if (f.owner.id.isEmpty())
        return Verdict::KeepNoPatient;
    if (f.owner.recordId.isEmpty() || !f.frameExists)
        return Verdict::KeepFailed;
    if (f.ownerRow == OwnerRow::Missing)
        return Verdict::KeepDeleted;
    return PatientRules::samePatient(f.owner.id, f.shownId) ? Verdict::FileShown : Verdict::FileElsewhere;
}

} // namespace FrameFiling
