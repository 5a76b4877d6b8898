#pragma once

#include "Exposure.h"

#include <deque>

// The exposures between arming and filing, and the choice the next one
// takes: the patient on show and the tooth chosen. Plain state: the
// coordinator calls it under its lock from the GUI thread (choices, arming)
// and from its monitor (shots, frames, losses).
class ExposureLedger
{
public:
    struct Patient {
        QString id;
        QString recordId;
        QString name;
    };

    // The patient on show now; samePatient when she is the one shown before
    // (the caller compares ids: lists pad them, the new-patient form does
    // not). Another patient ends an arming's following of the tooth choice
    // (the arming keeps its own patient) and the choice itself: a tooth is
    // chosen for the patient on show, never taken over from the one before.
    void showPatient(const Patient &patient, bool samePatient);
    const Patient &shownPatient() const { return m_shown; }
    int chosenTooth() const { return m_tooth; }
    // The tooth chosen now (0: withdrawn). An arming not yet shot follows
    // the choice to another tooth of its patient until it is withdrawn.
    void chooseTooth(int tooth);

    enum class Arming {
        Allowed,
        FrameInFlight, // an earlier exposure's frame is on its way
        NoPatient,     // nobody is on show
        NoTooth,       // no tooth chosen for the patient on show since she was chosen
    };
    // Whether a sensor that needs one (XV) may be armed now, whoever asks
    // (the window, a re-arm after a frame or a time-out). Refused while a
    // frame of an earlier exposure is on its way (frameInFlight: the sensor
    // acquires or holds a frame not taken yet), so a new arming never takes
    // it over, and without a patient and a tooth chosen for her: a shot
    // would have no record to go to.
    Arming mayArm(bool frameInFlight) const;
    // The arming is being made: its record is made now, replacing an arming
    // that was never shot, before the sensor is asked, so a shot it reports
    // at once finds it.
    const Exposure &armed();
    // The sensor refused the arming just made: the record goes.
    void armingRefused();
    // The sensor began an exposure: an armed record is fixed; a sensor
    // without arming (flat panel) opens its record here.
    void shot(bool xvFamily);
    // The record a finished frame is filed under, which ends it; an unknown
    // record (!known()) when none was opened. A flat panel's frame whose
    // start went unseen opens its record now.
    Exposure takeFrame(bool xvFamily);
    // The sensor went away, or an exposure ended without a frame; records
    // still awaiting a frame stay while one is on its way (frameComing).
    void sensorGone(bool frameComing);
    // A flat panel waited for its frame in vain: its oldest exposure ended.
    void flatTimedOut();

private:
    Exposure fromChoice();

    Patient m_shown;
    int m_tooth = 0;
    uint64_t m_nextSequence = 1;
    Exposure m_armed;            // !known(): not armed
    bool m_following = false;    // m_armed follows the tooth choice
    std::deque<Exposure> m_shot; // oldest first
};
