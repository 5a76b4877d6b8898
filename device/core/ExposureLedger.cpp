/*
 * Holds the one armed record, the queue of shot records still waiting for frames, and the current
 * patient and tooth choice. Every record is built by fromChoice, which numbers it from
 * m_nextSequence starting at 1, so sequence 0 marks the absence of a record. Frames take records
 * from the front of the queue, in the order the shots were noted.
 */
#include "ExposureLedger.h"

#include "PatientId.h"

void ExposureLedger::showPatient(const Patient &patient, bool samePatient)
{
    if (!samePatient) {
        m_following = false;
        m_tooth = 0;
    }
    m_shown = patient;
}

void ExposureLedger::chooseTooth(int tooth)
{
    m_tooth = tooth;
    if (tooth == 0)
        m_following = false;
    else if (m_following && m_armed.known())
        m_armed.tooth = tooth;
}

ExposureLedger::Arming ExposureLedger::mayArm(bool frameInFlight) const
{
    // Checked first, so a frame in flight is reported even when no patient or tooth is chosen.
    if (frameInFlight || !m_shot.empty())
        return Arming::FrameInFlight;
    if (!PatientId::isPatientId(m_shown.id))
        return Arming::NoPatient;
    if (m_tooth == 0)
        return Arming::NoTooth;
    return Arming::Allowed;
}

const Exposure &ExposureLedger::armed()
{
    m_armed = fromChoice();
    m_following = true;
    return m_armed;
}

void ExposureLedger::armingRefused()
{
    m_armed = Exposure();
    m_following = false;
}

void ExposureLedger::shot(bool xvFamily)
{
    if (!xvFamily) {
        m_shot.push_back(fromChoice());
        return;
    }
    // An XV shot with no arming opens no record.
    if (!m_armed.known())
        return;
    m_shot.push_back(m_armed);
    m_armed = Exposure();
    m_following = false;
}

Exposure ExposureLedger::takeFrame(bool xvFamily)
{
    if (!m_shot.empty()) {
        const Exposure e = m_shot.front();
        m_shot.pop_front();
        return e;
    }
    // A flat panel frame with an empty queue gets a fresh record from the current choice and the
    // next sequence number.
    if (!xvFamily)
        return fromChoice();
    // Shot and read out between two looks of the monitor.
    const Exposure e = m_armed;
    m_armed = Exposure();
    m_following = false;
    return e;
}

void ExposureLedger::sensorGone(bool frameComing)
{
    if (frameComing) {
        // Its shot may have gone unseen: the arming is the frame's.
        shot(true);
        return;
    }
    // A sensor that comes back has forgotten its arming.
    m_armed = Exposure();
    m_following = false;
    m_shot.clear();
}

void ExposureLedger::flatTimedOut()
{
    // On an empty queue there is nothing to end.
    if (!m_shot.empty())
        m_shot.pop_front();
}

Exposure ExposureLedger::fromChoice()
{
    Exposure e;
    e.patientId = m_shown.id;
    e.recordId = m_shown.recordId;
    e.patientName = m_shown.name;
    e.tooth = m_tooth;
    // Post-increment: the first record gets 1 and the next 2.
    e.sequence = m_nextSequence++;
    return e;
}
