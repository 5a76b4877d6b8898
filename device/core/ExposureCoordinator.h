#pragma once

#include "Exposure.h"
#include "ExposureLedger.h"
#include "MonitorDecision.h"

#include <QString>

#include <mutex>

// The rules between the sensor, the device monitor and the window that keep
// every frame with its exposure's record: the record is fixed at the
// sensor's own report of the shot, a close takes the frames the sensor
// finished before it reports the sensor gone, and the sensor is armed (by
// the window or again after a frame or a time-out) only when the ledger
// allows it. The coordinator carries out what it says; the monitor's
// reports and the frames' filings go through it in the order they happen.
//
// Threads: the choices and armings come from the GUI thread, the shot from
// the sensor library's thread, the passes and frames from the monitor; the
// ledger is guarded by a lock of its own. pass() keeps the monitor's memory
// and belongs to the monitor alone.
class ExposureCoordinator
{
public:
    using Arming = ExposureLedger::Arming;

    // GUI thread.
    void showPatient(const QString &id, const QString &recordId, const QString &name);
    // An FDI number; any other number (0 included) withdraws the choice.
    void chooseTooth(int tooth);
    // Asks the ledger for an arming and, when allowed, makes its record
    // (*made) before the sensor is asked; armingRefused() when it refuses.
    Arming arm(bool frameInFlight, Exposure *made);
    void armingRefused();
    int chosenTooth() const;

    // Sensor thread: the sensor reported the start of an exposure. An XV
    // arming is fixed now, so a tooth chosen before the monitor looks is
    // the next exposure's; a flat panel opens its record at the monitor's
    // report, which this report wakes.
    void exposureStarted(bool xvFamily);

    // Monitor: one pass's step, its report noted in the ledger first, so a
    // patient or tooth chosen after it cannot reach the record.
    // otherFrameComing: the family not in use (a flat panel closed for an
    // XV during its upload) still delivers a frame, whose record stays.
    MonitorDecision::Step pass(const MonitorDecision::Flags &flags, bool otherFrameComing = false);
    // The record of the frame taken now; it ends with the frame.
    Exposure takeFrame(bool xvFamily);
    // A flat panel waited for its frame in vain.
    void flatTimedOut();

    // True for the numbers of the FDI chart (adult 11-48, child 51-85).
    static bool isTooth(int tooth);

private:
    mutable std::mutex m_lock;
    ExposureLedger m_ledger;
    MonitorDecision::Memory m_memory; // the monitor's own
};
