#include "LanguageSwitch.h"

#include <QCoreApplication>

namespace
{
// Qt lays the whole interface out right to left when the installed
// translation turns this text into "RTL"; naming it here keeps it in the
// language files.
[[maybe_unused]] const char *const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
} // namespace

namespace LanguageSwitch
{

const QStringList &keys()
{
    static const QStringList all = {
        QStringLiteral("ch"),      QStringLiteral("en"),      QStringLiteral("spain"),
        QStringLiteral("french"),  QStringLiteral("Arabic"),  QStringLiteral("Portuguese"),
        QStringLiteral("Persian"), QStringLiteral("Russian"), QStringLiteral("Vietnamese"),
        QStringLiteral("Thai"),    QStringLiteral("Turkish"), QStringLiteral("Japanese"),
    };
    return all;
}

bool isKey(const QString &key)
{
    return !key.isEmpty() && keys().contains(key, Qt::CaseSensitive);
}

Step decide(const QString &chosen, const QString &stored)
{
    if (!isKey(chosen))
        return Step::Ignore;
    return chosen == stored ? Step::AlreadyStored : Step::Store;
}

} // namespace LanguageSwitch
