#pragma once

#include "PatientId.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// Plain rules of the patient windows: list ranges, id texts, ages, search
// outcome and the calendar language. No widgets, no database.
namespace PatientRules
{

// Rows of the manager's filter list.
enum Filter { Today = 0, ThisWeek = 1, ThisMonth = 2, All = 3, Starred = 4 };

// Bounds of a list query, compared as texts against the stored
// "yyyy-MM-dd hh:mm:ss" late_time, both inclusive.
struct TimeRange {
    QString begin;
    QString end;
    bool operator==(const TimeRange &o) const { return begin == o.begin && end == o.end; }
};

// The whole list: from the product's first day up to the present second, so
// rows stamped in the future stay out.
inline constexpr char kListStart[] = "2020-01-26 00:00:00";
TimeRange wholeListRange(const QDateTime &now);

// The first day of a dated filter (Today, ThisWeek from Monday, ThisMonth);
// an invalid date for the other filters.
QDate filterFirstDay(int filter, const QDate &today);

// The begin/end pair a dated filter passes on: "yyyy-MM-dd 00" and
// "yyyy-MM-dd 23"; the end is widened to the last second by timeRangeEnd().
// Empty texts for the undated filters.
TimeRange filterRange(int filter, const QDate &today);
QString timeRangeEnd(const QString &end);

// "000012" for 12; ids of more than six digits show in full.
QString paddedId(qint64 id);
// The id texts' rules live below the sensor's layer, which compares them too.
using PatientId::idFromText;
using PatientId::isPatientId;
using PatientId::samePatient;

// Full years from birth to today; 0 on the birthday's own day and before it.
int ageInYears(const QDate &birth, const QDate &today);

// Header labels from one translated text: white space simplified, split at
// commas.
QStringList headerLabels(const QString &translated);

// A search that found nothing falls back to the whole list; only a typed
// keyword earns the "nothing found" notice.
bool searchNoticeNeeded(const QString &keyword, int matches);

// Birthday text a save writes: the editor's date once the user changed it,
// else the text as loaded, so a stored value the editor cannot show survives.
QString birthdayToSave(const QString &loaded, bool edited, const QDate &editorDate);

// Calendar language for an installation language code; "" gives English,
// an unknown code gives nothing (the locale stays as it is).
std::optional<QLocale::Language> calendarLanguage(const QString &code);

// Widths of the patient list's columns: the designed widths (each widened to
// what it needs) when together they fit `available`, else each column's need.
// The name column then takes what the others leave, up to its width, but not
// less than the smaller of its need and its designed width.
QVector<int> listColumnWidths(const QVector<int> &needed, const QVector<int> &designed, int available,
                              int nameColumn);

} // namespace PatientRules
