#pragma once

#include "Exposure.h"

#include <QString>

// Where a finished detector frame goes, decided from plain facts the window
// gathers; the window only carries the verdict out and says it.
namespace FrameFiling
{

// What the database says of the owner's patient row.
enum class OwnerRow {
    Unknown, // no answer (unreadable database): the insert reports its own failure
    Missing, // ids are never given out again, so the patient was deleted
    Present,
};

struct Facts {
    bool held = false; // patient data is being replaced
    Exposure exposure; // whose frame it is; unknown when no arming was seen
    bool frameExists = false;
    OwnerRow ownerRow = OwnerRow::Unknown;
    QString shownId; // the patient on show now, as the selection gave it
};

enum class Verdict {
    KeepHeld,      // kept aside, log folder first: a row would land in the outgoing set
    KeepUnknown,   // no exposure record came with the frame: nobody can say whose it is
    KeepNoPatient, // nobody was chosen for the acquisition
    KeepFailed,    // the owner has no record, or the frame file is gone
    KeepDeleted,   // the owner was deleted while the frame was in flight
    FileShown,     // filed under the owner, who is on show
    FileElsewhere, // filed under the owner while another patient (or none) is on show
};

Verdict decide(const Facts &facts);

inline bool files(Verdict v)
{
    return v == Verdict::FileShown || v == Verdict::FileElsewhere;
}

} // namespace FrameFiling
