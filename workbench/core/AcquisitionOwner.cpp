/*
 * Fixes whose frame is in flight; after arm, a later begin keeps the armed owner.
 */
#include "AcquisitionOwner.h"

void AcquisitionOwner::arm(const Selection &current)
{
    m_owner = current;
    m_inFlight = true;
    m_armed = true;
}

void AcquisitionOwner::begin(const Selection &current)
{
    if (!m_armed)
        m_owner = current;
    m_inFlight = true;
}
