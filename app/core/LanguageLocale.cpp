#include "LanguageLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace LanguageLocale
{

std::optional<QLocale> forCode(const QString &code)
{
    struct Entry {
        const char *code;
        QLocale::Language language;
    };
    static const Entry table[] = {
        {"", QLocale::English},
        {"en", QLocale::English},
        {"ch", QLocale::Chinese},
        {"spain", QLocale::Spanish},
        {"french", QLocale::French},
        {"Arabic", QLocale::Arabic},
        {"Portuguese", QLocale::Portuguese},
        {"Persian", QLocale::Persian},
        {"Russian", QLocale::Russian},
        {"Vietnamese", QLocale::Vietnamese},
        {"Thai", QLocale::Thai},
        {"Turkish", QLocale::Turkish},
        {"Japanese", QLocale::Japanese},
    };
    for (const Entry &e : table)
        if (code == QLatin1String(e.code))
            return QLocale(e.language, QLocale::AnyCountry);
    return std::nullopt;
}

QString dateFormat(const QLocale &locale)
{
    // Each language's usual medium date with a four-digit year: short
    // enough for the patient panel, and a month named, or counted with its
    // own character, cannot be taken for the day.
    switch (locale.language()) {
    case QLocale::English:
        return QStringLiteral("MMM d, yyyy");
    case QLocale::Chinese:
    case QLocale::Japanese:
        return QStringLiteral("yyyy\u5e74M\u6708d\u65e5");
    case QLocale::Arabic:
    case QLocale::Persian:
        // No shorter month names than the full ones.
        return QStringLiteral("d MMMM yyyy");
    case QLocale::Vietnamese:
        return QStringLiteral("d MMM, yyyy");
    default:
        return QStringLiteral("d MMM yyyy");
    }
}

QString installQtTranslation(QCoreApplication &app, const QLocale &locale, const QStringList &folders)
{
    // Installed last to first: the translator installed last is asked first,
    // so an earlier folder's catalogue mends single texts of a later one's
    // and leaves it all the others.
    QString winner;
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), *folder)) {
            QCoreApplication::installTranslator(translator);
            winner = translator->filePath();
        } else {
            delete translator;
        }
    }
    return winner;
}

} // namespace LanguageLocale
