#include "AcquisitionOwner.h"

void AcquisitionOwner::begin(const Selection &current)
{
    m_owner = current;
    m_inFlight = true;
}
