#pragma once

#include "MainDatabase.h"
#include "StoreFailure.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

// The one way the patient windows change a stored patient: toggle the star or
// save the detail editors. GUI thread (the windows' database connection).
namespace PatientChange
{

enum Mode { Star = 0, Save = 1 };

// What the detail editors hold at the moment of a save.
struct Editors {
    // The stored record the editors were filled from: a save writes only
    // over that record, never over one changed meanwhile.
    PatientFields loaded;
    QString phone;
    QString name;
    bool man = false;
    // The birthday as loaded and whether the user touched the date editor
    // since, so that a stored value the editor cannot show survives a save.
    QString loadedBirthday;
    bool birthdayEdited = false;
    QDate editorDate;
    QString allergic;
    QString doctor;
    QString nurse;
};

// What a change did once the database answered; a database that could not
// answer is the failed read around it.
struct Outcome {
    enum Kind {
        Written,
        // The save wrote nothing: the stored record is no longer the loaded one.
        Stale,
        // No stored patient has this id, or the mode asks for nothing.
        Refused,
    };
    Kind kind = Refused;
    // Star state after the change (unchanged unless a star was written).
    bool starred = false;
    // Birthday text stored by a written save (else the loaded one).
    QString birthday;
};
using Result = DbRead<Outcome>;

// A patient's editable fields from a getPatientInfo object.
PatientFields fieldsOf(const QJsonObject &info);

// What an editing window shows after the record it was filled from
// (`loaded`) was changed elsewhere to `stored`: each field the user changed
// (typed differs from loaded) keeps the typing, every other one takes the
// stored value; storedBytes are the stored ones, so a save goes over the
// record as it is now.
PatientFields keepTyping(const PatientFields &loaded, const PatientFields &stored,
                         const PatientFields &typed);
// Whether any field of typed differs from loaded (storedBytes aside).
bool typedAny(const PatientFields &loaded, const PatientFields &typed);

// Applies `mode` to patient `id`, whose star is `starred` now. Refuses without
// writing when no stored patient has this id: an update that matches no row
// would otherwise count as done. A save is refused as stale, writing nothing, when
// the stored record differs from editors.loaded. Every text is stored on
// one line without the characters StoredText keeps out. A change that was
// written, and a save refused as stale (the record changed elsewhere, maybe
// by another program), are announced through PatientEvents, so that every
// window shows the record as stored. Any other mode does nothing and is refused.
Result apply(MainDatabase &db, int id, int mode, bool starred, const Editors &editors);

} // namespace PatientChange
