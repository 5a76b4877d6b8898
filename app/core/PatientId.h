#pragma once

#include <QString>

// Patient ids as the lists, panes and sensor hand-over carry them: decimal
// texts, padded or not. Below every subsystem, so the device layer can tell
// two patients apart without the patient windows' rules.
namespace PatientId
{

// Decimal id from a list or pane text ("000012", "12"); -1 when not a number.
int idFromText(const QString &text);
// True for an id that names a stored patient at all ("" and "0" do not).
bool isPatientId(const QString &text);
// True when both texts name the same stored patient, whatever their padding
// ("2" and "000002"); texts that name no patient ("", "0", "-1") match nothing.
bool samePatient(const QString &a, const QString &b);

} // namespace PatientId
