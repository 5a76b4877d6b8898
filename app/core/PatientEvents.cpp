/*
 * Holds the single PatientEvents, built the first time instance() is called.
 */
#include "PatientEvents.h"

PatientEvents &PatientEvents::instance()
{
    static PatientEvents events;
    return events;
}
