#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One exposure from its arming (flat panel: the start of its acquisition) to
// the filing of its frame: whose it is and what tooth it shows. The frame is
// filed by this record alone, never by whoever is on show when it arrives.
struct Exposure {
    QString patientId; // as the selection gave it; empty for nobody
    QString recordId;
    QString patientName;
    int tooth = 0; // FDI number; 0 for none
    // Counts the exposures of this run from 1; 0: no exposure is known.
    uint64_t sequence = 0;

    bool known() const { return sequence != 0; }
};

Q_DECLARE_METATYPE(Exposure)
