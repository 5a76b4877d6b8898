#pragma once

#include "ThreadHandOff.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

// One exposure from its arming (flat panel: the start of its acquisition) to
// the filing of its frame: whose it is and what tooth it shows. The frame is
// filed by this record alone, never by whoever is on show when it arrives.
//
// The monitor announces it to the window through Qt's event queue, which
// copies it on the monitor's thread and again on the window's; the queue's
// locks are invisible to the thread sanitizer, so each copy takes over what
// the copied record's thread wrote and hands its own writes on.
struct Exposure {
    QString patientId; // as the selection gave it; empty for nobody
    QString recordId;
    QString patientName;
    int tooth = 0; // FDI number; 0 for none
    // Counts the exposures of this run from 1; 0: no exposure is known.
    uint64_t sequence = 0;

    Exposure() = default;
    Exposure(const Exposure &other) { *this = other; }
    Exposure &operator=(const Exposure &other)
    {
        ThreadHandOff::receive(&other);
        // Every member above, in order.
        patientId = other.patientId;
        recordId = other.recordId;
        patientName = other.patientName;
        tooth = other.tooth;
        sequence = other.sequence;
        ThreadHandOff::publish(this);
        return *this;
    }

    bool known() const { return sequence != 0; }
};

Q_DECLARE_METATYPE(Exposure)
