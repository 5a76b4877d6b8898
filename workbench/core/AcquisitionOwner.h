#pragma once

#include <QString>

// Whose image is in flight. A frame belongs to the patient chosen when its
// acquisition began, not to whoever is chosen when it arrives: the doctor
// may move on to the next patient while the sensor is still uploading.
// GUI thread.
class AcquisitionOwner
{
public:
    struct Selection {
        QString id; // as the selection gave it; empty for nobody
        QString recordId;
        QString name;
    };

    // An acquisition began while `current` was chosen (nobody: empty id).
    void begin(const Selection &current);
    // The acquisition ended: its frame was filed, failed or never came.
    void end() { m_inFlight = false; }
    bool inFlight() const { return m_inFlight; }

    // The patient a finished frame goes to: the one of the acquisition in
    // flight, or `current` when no beginning was seen.
    Selection ownerOf(const Selection &current) const { return m_inFlight ? m_owner : current; }

private:
    bool m_inFlight = false;
    Selection m_owner;
};
