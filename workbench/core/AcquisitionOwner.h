#pragma once

#include <QString>

// Whose image is in flight. A frame belongs to the patient chosen when its
// acquisition became possible, not to whoever is chosen when it arrives: the
// doctor may move on to the next patient while the sensor is still
// uploading, or before the device reports the acquisition at all.
// GUI thread.
class AcquisitionOwner
{
public:
    struct Selection {
        QString id; // as the selection gave it; empty for nobody
        QString recordId;
        QString name;
    };

    // A sensor that needs arming (XV) was armed while `current` was chosen:
    // the frame of this arming is theirs, however late its acquisition is
    // reported. A later arming replaces it.
    void arm(const Selection &current);
    // An acquisition began while `current` was chosen (nobody: empty id).
    // A sensor that fires without arming (flat panel) takes its owner here;
    // an armed one keeps the owner of its arming.
    void begin(const Selection &current);
    // The acquisition ended: its frame was filed, failed or never came; an
    // arming ends with it.
    void end() { m_inFlight = m_armed = false; }
    bool inFlight() const { return m_inFlight; }

    // The patient a finished frame goes to: the one of the arming or
    // acquisition in flight, or `current` when neither was seen.
    Selection ownerOf(const Selection &current) const { return m_inFlight ? m_owner : current; }

private:
    bool m_inFlight = false;
    bool m_armed = false;
    Selection m_owner;
};
