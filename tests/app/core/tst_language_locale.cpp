// Dates and Qt's own dialogs follow the chosen interface language.
#include "AppConstants.h"
#include "ConfigDatabase.h"
#include "LanguageLocale.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

class tst_LanguageLocale : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithLanguage};

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each language's usual medium date, month names as Qt's locale data
    // has them.
    void birthDateReads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        // Each row's data tag is its code, so the empty code's row has an empty tag.
        const auto row = [](const char *code, const char *shown) {
            QTest::newRow(code) << QString::fromUtf8(code) << QString::fromUtf8(shown);
        };
        // An empty code gets the same locale and format as "en".
        row("", "Sep 2, 2001");
        row("en", "Sep 2, 2001");
        row("ch", "2001年9月2日");
        row("spain", "2 sept 2001");
        row("french", "2 sept. 2001");
        row("Arabic", "٢ سبتمبر ٢٠٠١");
        row("Portuguese", "2 set. 2001");
        row("Persian", "۲ سپتامبر ۲۰۰۱");
        row("Russian", "2 сент. 2001");
        row("Vietnamese", "2 thg 9, 2001");
        row("Thai", "2 ก.ย. 2001");
        row("Turkish", "2 Eyl 2001");
        row("Japanese", "2001年9月2日");
    }
    void birthDateReads()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        const auto locale = LanguageLocale::forCode(code);
        QVERIFY(locale);
        // The format depends on the locale, not on one pattern shared by all languages.
        const QString format = LanguageLocale::dateFormat(*locale);
        QCOMPARE(locale->toString(QDate(2001, 9, 2), format), shown);
    }

    void unknownCodesHaveNoLocale_data()
    {
        QTest::addColumn<QString>("code");
        // Codes are matched exactly: "EN" and "russian" differ only in case from known codes and
        // still get no locale.
        QTest::newRow("capitals") << "EN";
        QTest::newRow("case") << "russian";
        QTest::newRow("other") << "deutsch";
    }
    void unknownCodesHaveNoLocale()
    {
        QFETCH(QString, code);
        QVERIFY(!LanguageLocale::forCode(code));
    }

    // Expected texts as Debian's Qt catalogues (qttranslations5-l10n) have
    // them; for Vietnamese and Thai, for which Qt has none, as the program's
    // own catalogues of Qt's texts have them; the colour dialog's Arabic and
    // Persian shortcuts moved out of the word, Qt's other texts kept.
    void qtDialogsSpeakTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QString>("lookIn");
        const auto row = [](const char *stored, const char *colours, const char *lookIn) {
            QTest::newRow(stored) << QString::fromUtf8(stored) << QString::fromUtf8(colours)
                                  << QString::fromUtf8(lookIn);
        };
        row("ch", "基本颜色(&B)", "查找范围：");
        row("spain", "Colores &básicos", "Ver en:");
        row("Arabic", "الألوان الأساسيّة (&B)", "اعثر في:");
        row("Russian", "&Основные цвета", "Перейти к:");
        row("Persian", "رنگ‌های پایه (&B)", "جستجو در:");
        row("Thai", "สีพื้นฐาน(&B)", "ค้นหาใน:");
        row("Vietnamese", "Màu &cơ bản", "Tìm trong:");
        // A language with no catalogue leaves Qt's source texts as they are.
        row("unknown", "&Basic colors", "Look in:");
    }
    void qtDialogsSpeakTheStoredLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, colours);
        QFETCH(QString, lookIn);
        resetDatabases();
        ConfigDatabase config;
        // The language is stored first, because installStoredTranslation reads it from the config
        // database.
        QVERIFY(config.insertLanguage(stored, QString::fromLatin1(kInstallationKey)));
        Startup::installStoredTranslation(*QCoreApplication::instance(), config);
        // The texts are fetched before the translators are deleted, so the checks below see what
        // was installed.
        const QString gotColours = QCoreApplication::translate("QColorDialog", "&Basic colors");
        const QString gotLookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        // Deleting a QTranslator removes it from the application, so no row's catalogues carry
        // over into the next.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        QCOMPARE(gotColours, colours);
        QCOMPARE(gotLookIn, lookIn);
    }

    void ownQtCataloguesUseQtsTexts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("languages Qt lacks") << QStringLiteral("qtbase.tsv");
        QTest::newRow("mended right to left") << QStringLiteral("qtbase_rtl.tsv");
    }

    // The program's own catalogues of Qt's texts only work where context and
    // source are exactly Qt's: each is one that Qt's French catalogue knows.
    void ownQtCataloguesUseQtsTexts()
    {
        QFETCH(QString, table);
        // Qt's own French catalogue serves as the list of contexts and sources Qt really uses.
        QTranslator french;
        QVERIFY(
            french.load(QStringLiteral("qtbase_fr"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QFile file(QStringLiteral(TEST_SOURCE_DIR "/translations/") + table);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList unknown;
        int rows = 0;
        while (!file.atEnd()) {
            // chopped(1) drops the line's last character, its newline.
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            // Blank lines and lines starting with '#' are skipped and not counted.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Each line has four tab-separated fields; only the context (first) and the source
            // (second) are checked.
            QCOMPARE(fields.size(), 4);
            // Turns the written "\n" into a real line break so the source matches Qt's text.
            const QString source = QString(fields.at(1)).replace(QLatin1String("\\n"), QLatin1String("\n"));
            ++rows;
            // An empty translation means the French catalogue has no entry for this context and
            // source.
            if (french.translate(fields.at(0).toUtf8(), source.toUtf8()).isEmpty())
                unknown << fields.at(0) + QStringLiteral(": ") + fields.at(1);
        }
        // Guards against an empty table passing because it has nothing to check.
        QVERIFY(rows > 0);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(tst_LanguageLocale)
#include "tst_language_locale.moc"
