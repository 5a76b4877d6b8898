/*
 * Forwards each call to the ledger under m_lock, so GUI, sensor and monitor threads never change
 * ledger state at the same moment. Tooth numbers are checked against the FDI chart before they
 * reach the ledger. pass() runs the pure monitor decision outside the lock and keeps its memory,
 * then locks only to note a report in the ledger.
 */
#include "ExposureCoordinator.h"

#include "PatientId.h"

void ExposureCoordinator::showPatient(const QString &id, const QString &recordId, const QString &name)
{
    std::lock_guard<std::mutex> g(m_lock);
    // The ledger's shown patient is read under the same lock, so the comparison and the update
    // cannot be split by another thread's showPatient.
    const bool same = PatientId::samePatient(id, m_ledger.shownPatient().id);
    m_ledger.showPatient({id, recordId, name}, same);
}

void ExposureCoordinator::chooseTooth(int tooth)
{
    std::lock_guard<std::mutex> g(m_lock);
    // Example: 47 passes as it is; 49 or 0 arrives as 0, which withdraws the choice.
    m_ledger.chooseTooth(isTooth(tooth) ? tooth : 0);
}

ExposureCoordinator::Arming ExposureCoordinator::arm(bool frameInFlight, Exposure *made)
{
    std::lock_guard<std::mutex> g(m_lock);
    const Arming verdict = m_ledger.mayArm(frameInFlight);
    if (verdict == Arming::Allowed)
        *made = m_ledger.armed();
    return verdict;
}

void ExposureCoordinator::armingRefused()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_ledger.armingRefused();
}

int ExposureCoordinator::chosenTooth() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_ledger.chosenTooth();
}

void ExposureCoordinator::exposureStarted(bool xvFamily)
{
    // A flat panel returns here without touching the ledger; its record opens when pass() sees
    // report 2.
    if (!xvFamily)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    m_ledger.shot(true);
}

MonitorDecision::Step ExposureCoordinator::pass(const MonitorDecision::Flags &flags, bool otherFrameComing)
{
    // No lock is needed here: m_memory is read and written only by the monitor thread.
    const MonitorDecision::Step step = MonitorDecision::decide(flags, m_memory);
    m_memory = step.memory;
    if (step.report >= 0) {
        std::lock_guard<std::mutex> g(m_lock);
        // Report 2 is a newly seen acquisition. Reports 0 (gone) and 1 (back) both reach
        // sensorGone, with a frame still coming when the sensor acquires, holds an image or the
        // other family delivers one.
        if (step.report == 2)
            m_ledger.shot(flags.xvFamily);
        else
            m_ledger.sensorGone(flags.acquiring || flags.imageReady || otherFrameComing);
    }
    return step;
}

Exposure ExposureCoordinator::takeFrame(bool xvFamily)
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_ledger.takeFrame(xvFamily);
}

void ExposureCoordinator::flatTimedOut()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_ledger.flatTimedOut();
}

bool ExposureCoordinator::isTooth(int tooth)
{
    // Example: 47 gives quadrant 4 and position 7, an adult tooth; 55 gives 5 and 5, a child
    // tooth. 0, 100 and negative numbers all fall outside quadrants 1 to 8.
    const int quadrant = tooth / 10;
    const int position = tooth % 10;
    if (quadrant >= 1 && quadrant <= 4)
        return position >= 1 && position <= 8;
    if (quadrant >= 5 && quadrant <= 8)
        return position >= 1 && position <= 5;
    return false;
}
