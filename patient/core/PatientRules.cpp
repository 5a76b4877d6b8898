/*
 * Pure helpers of the patient windows: text bounds for list queries, the zero-padded id, ages,
 * header labels, the search notice, the birthday to save, the calendar language and the list's
 * column widths. Each helper takes everything it needs as arguments, so the same inputs give the
 * same result.
 */
#include "PatientRules.h"

#include "LanguageLocale.h"

namespace PatientRules
{

namespace
{
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
}

TimeRange wholeListRange(const QDateTime &now)
{
    return {QString::fromLatin1(kListStart), now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))};
}

QDate filterFirstDay(int filter, const QDate &today)
{
    switch (filter) {
    case Today:
        return today;
    case ThisWeek:
        // On a Thursday (4) this goes back three days, to the Monday.
        return today.addDays(1 - today.dayOfWeek()); // Monday = 1 ... Sunday = 7
    case ThisMonth:
        return QDate(today.year(), today.month(), 1);
    default:
        return {};
    }
}

TimeRange filterRange(int filter, const QDate &today)
{
    const QDate first = filterFirstDay(filter, today);
    if (!first.isValid())
        return {};
    // The hour suffixes make the bounds cover whole days once timeRangeEnd adds ":59:59" to the
    // end.
    return {first.toString(kDateFormat) + QStringLiteral(" 00"),
            today.toString(kDateFormat) + QStringLiteral(" 23")};
}

QString timeRangeEnd(const QString &end)
{
    return end + QStringLiteral(":59:59");
}

QString paddedId(qint64 id)
{
    return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
}

int ageInYears(const QDate &birth, const QDate &today)
{
    if (!birth.isValid() || !today.isValid())
        return 0;
    int age = today.year() - birth.year();
    // The age is one year less while this year's birthday is still ahead. Someone born on the 10th
    // of a month is, on the 9th of that month, one below the year difference.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}

QStringList headerLabels(const QString &translated)
{
    return translated.simplified().split(QLatin1Char(','));
}

bool searchNoticeNeeded(const QString &keyword, int matches)
{
    return matches == 0 && !keyword.isEmpty();
}

QString birthdayToSave(const QString &loaded, bool edited, const QDate &editorDate)
{
    return edited ? editorDate.toString(kDateFormat) : loaded;
}

std::optional<QLocale::Language> calendarLanguage(const QString &code)
{
    if (const auto locale = LanguageLocale::forCode(code))
        return locale->language();
    return std::nullopt;
}

QVector<int> listColumnWidths(const QVector<int> &needed, const QVector<int> &designed, int available,
                              int nameColumn)
{
    QVector<int> widths(needed.size());
    int total = 0;
    for (int c = 0; c < needed.size(); ++c) {
        widths[c] = qMax(needed[c], designed.value(c));
        total += widths[c];
    }
    // When the widened widths overflow, every column falls back to its need before the name column
    // is fitted.
    if (total > available)
        widths = needed;
    int others = 0;
    for (int c = 0; c < widths.size(); ++c)
        others += c == nameColumn ? 0 : widths[c];
    const int nameFloor = qMin(needed.value(nameColumn), designed.value(nameColumn));
    // Example: needed {50,80,60}, designed {60,100,50}, available 300 and name column 1 give
    // widths {60,100,60}, others 120, and a name width of max(80, min(100, 180)) = 100. nameColumn
    // must be an index of needed, because it is written unchecked.
    widths[nameColumn] = qMax(nameFloor, qMin(widths[nameColumn], available - others));
    return widths;
}

} // namespace PatientRules
