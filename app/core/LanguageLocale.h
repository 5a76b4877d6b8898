#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

// What Qt itself formats and translates in the interface language: dates
// (month names) and the texts of Qt's own dialogs (colours, files,
// printing). GUI thread.
namespace LanguageLocale
{

// The locale of a stored language code, compared exactly as the program's
// translation files are chosen; an empty code is English, as at a first
// start. Nothing for any other text.
std::optional<QLocale> forCode(const QString &code);

// A date as the language writes it with its month named (Chinese and
// Japanese mark it with their own characters), so that day and month cannot
// be taken for each other in any language.
QString dateFormat(const QLocale &locale);

// Installs Qt's own translation for locale ("qtbase_<name>.qm") from every
// one of folders that has one; where two translate a text, the earlier
// folder's wins. The file of the earliest folder that has one, or empty when
// none has (Qt ships none for some languages).
QString installQtTranslation(QCoreApplication &app, const QLocale &locale, const QStringList &folders);

} // namespace LanguageLocale
