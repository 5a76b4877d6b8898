/*
 * Tests start-up and shutdown: which translation file a stored language name maps to, installing
 * that translation and what the configuration holds afterwards, falling back to English when the
 * configuration cannot be opened, creating the work folders, and running the shutdown handler
 * once. The tests run in a work directory that includes a language folder. initTestCase makes
 * empty files for some languages and removes the Vietnamese one, so the install cases can tell a
 * present file from a missing one. AppShutdown keeps its state between test functions, so each
 * shutdown test resets it before and after.
 */
#include "AppConstants.h"
#include "ReadValue.h"
#include "AppShutdown.h"
#include "Localconfig.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <QtConcurrent>
#include <QtTest>
#include <algorithm>
#include <atomic>

class tst_Startup : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithLanguage};

    // The program's own (Qt's for the same language come beside them).
    static int installedTranslators()
    {
        // Counts only translators parented to qApp, skipping the "qtbase_" ones, so Qt's own
        // translation installed beside the program's does not change the difference checked in
        // installStoredTranslation.
        const QList<QTranslator *> all = qApp->findChildren<QTranslator *>();
        return int(std::count_if(all.begin(), all.end(), [](const QTranslator *t) {
            return !QFileInfo(t->filePath()).fileName().startsWith(QLatin1String("qtbase_"));
        }));
    }

private slots:
    void initTestCase()
    {
        // The translations are built with the program; the choice below only
        // needs the files to exist.
        QDir().mkpath(QStringLiteral("language"));
        // Existing files are left alone; opening a missing one write-only creates it empty, which
        // is all the install cases need.
        for (const char *name : {"EN", "CH", "Thai"}) {
            QFile file(QStringLiteral("language/Language_%1.qm").arg(name));
            if (!file.exists())
                QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Vietnamese maps to a file name, but removing the file makes the "file missing" row
        // install nothing.
        QFile::remove(QStringLiteral("language/Language_Vietnamese.qm"));
    }

    void translationFileFor_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        const QList<QPair<QString, QString>> table = {
            {"en", "EN"},
            {"ch", "CH"},
            {"spain", "Spain"},
            {"french", "French"},
            {"Arabic", "Arabic"},
            {"Portuguese", "Portuguese"},
            {"Persian", "Persian"},
            {"Russian", "Russian"},
            {"Vietnamese", "Vietnamese"},
            {"Thai", "Thai"},
            {"Turkish", "Turkish"},
            {"Japanese", "Japanese"},
            {"", "EN"},
        };
        // The name must match exactly: "en" and "Thai" map, while "EN", "arabic" and "en " give an
        // empty path; an empty name maps to EN.
        for (const auto &row : table)
            QTest::newRow(qPrintable(row.first.isEmpty() ? QStringLiteral("(empty)") : row.first))
                << row.first << QStringLiteral("./language/Language_%1.qm").arg(row.second);
        QTest::newRow("EN in capitals") << "EN"
                                        << "";
        QTest::newRow("Spain capitalised") << "Spain"
                                           << "";
        QTest::newRow("arabic lower case") << "arabic"
                                           << "";
        QTest::newRow("unknown") << "klingon"
                                 << "";
        QTest::newRow("trailing blank") << "en "
                                        << "";
    }
    void translationFileFor()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QCOMPARE(Startup::translationFileFor(language), file);
    }

    void installStoredTranslation_data()
    {
        // A "-" row inserts nothing, so the configuration starts with no language, like a new
        // database.
        QTest::addColumn<QString>("stored"); // "-" for a new database
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("languageAfter");
        QTest::newRow("new database") << "-"
                                      << "./language/Language_EN.qm"
                                      << "en";
        QTest::newRow("ch") << "ch"
                            << "./language/Language_CH.qm"
                            << "ch";
        QTest::newRow("Thai") << "Thai"
                              << "./language/Language_Thai.qm"
                              << "Thai";
        QTest::newRow("EN in capitals") << "EN"
                                        << ""
                                        << "EN";
        QTest::newRow("unknown text") << "deutsch"
                                      << ""
                                      << "deutsch";
        QTest::newRow("file missing") << "Vietnamese"
                                      << ""
                                      << "Vietnamese";
    }
    void installStoredTranslation()
    {
        QFETCH(QString, stored);
        QFETCH(QString, installed);
        QFETCH(QString, languageAfter);
        resetDatabases();
        const QString key = QString::fromLatin1(kInstallationKey);
        Localconfig config;
        // Stored under the installation key, which getLanguage reads back below.
        if (stored != QLatin1String("-"))
            QVERIFY(config.insertLanguage(stored, key));

        const int before = installedTranslators();
        QCOMPARE(Startup::installStoredTranslation(*qApp, config), installed);
        // Exactly one translator is added when a path is returned and none when it is empty; an
        // unknown name or missing file leaves the stored language as it was.
        QCOMPARE(installedTranslators() - before, installed.isEmpty() ? 0 : 1);
        QCOMPARE(readValue(config.getLanguage(key)), languageAfter);
    }

    void unreadableConfigurationFallsBackToEnglish()
    {
        resetDatabases();
        // A directory with the database's name cannot be opened as a file, which forces the
        // fallback.
        QVERIFY(QDir().mkpath(QStringLiteral("VintrasolSQL_config.db"))); // a folder: cannot be opened
        Localconfig config;
        QCOMPARE(Startup::installStoredTranslation(*qApp, config),
                 QStringLiteral("./language/Language_EN.qm"));
        // Removed again so later tests can create the real database.
        QVERIFY(QDir().rmdir(QStringLiteral("VintrasolSQL_config.db")));
    }

    void workFoldersAreCreated()
    {
        // Deleted first, so the checks below prove that createWorkFolders made them.
        QDir(QStringLiteral("log")).removeRecursively();
        QDir(QStringLiteral("Calibration")).removeRecursively();
        Startup::createWorkFolders();
        QVERIFY(QDir(QStringLiteral("log")).exists());
        QVERIFY(QDir(QStringLiteral("Calibration")).exists());
    }

    void shutdownRunsOnceFromAnyThread()
    {
        AppShutdown::resetForTests();
        std::atomic<int> runs{0};
        // The handler calls run again from inside itself; the count of 1 requires that this nested
        // call does nothing.
        AppShutdown::setHandler([&] {
            ++runs;
            AppShutdown::run(); // ending the event loop from inside calls it again
        });
        QList<QFuture<void>> callers;
        // Eight pool threads and the main thread race; a further call after they finish must still
        // not run the handler again.
        for (int i = 0; i < 8; ++i)
            callers << QtConcurrent::run([] { AppShutdown::run(); });
        AppShutdown::run();
        for (auto &c : callers)
            c.waitForFinished();
        AppShutdown::run();
        QCOMPARE(runs.load(), 1);
        QVERIFY(AppShutdown::hasRun());
        // resetForTests clears hasRun, so the next test starts fresh.
        AppShutdown::resetForTests();
        QVERIFY(!AppShutdown::hasRun());
    }

    void shutdownWithoutHandlerWaitsForOne()
    {
        AppShutdown::resetForTests();
        // With no handler set, run does not mark shutdown done, so the first run after setHandler
        // still calls it once.
        AppShutdown::run();
        QVERIFY(!AppShutdown::hasRun());
        int runs = 0;
        AppShutdown::setHandler([&] { ++runs; });
        AppShutdown::run();
        AppShutdown::run();
        QCOMPARE(runs, 1);
        AppShutdown::resetForTests();
    }
};

// QTEST_MAIN builds a QApplication, which the qApp uses above need.
QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
