// The help and language menus of the main window: the language switch rule
// against a real configuration database, the manuals and the update page
// handed to the system's URL handlers.
#include "AppShutdown.h"
#include "ReadValue.h"
#include "LanguageSwitch.h"
#include "Localconfig.h"
#include "ManualList.h"
#include "PathText.h"
#include "Reading.h"
#include "TestSupport.h"
#include "ToothChoice.h"
#include "message.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <memory>

// Lets the step enum be a QtTest column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(LanguageSwitch::Step)

namespace
{

// Stands in for the system's handlers: records what would have been opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Each URL passed to open, in call order; the tests compare the whole list exactly.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Marks a case in which phone 456 has no settings row at all, distinct from any stored text,
// including the empty string.
const QString kNoRow = QStringLiteral("<no row>");

// Runs statements on the configuration file beside the program's own connection.
bool onConfigFile(const QStringList &statements)
{
    // Opens a separately named connection so the program's own connection is left alone. Every
    // statement runs even after an earlier one fails, and ok stays false once any step fails. An
    // empty list succeeds as long as the file opens.
    bool ok = true;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test_side"));
        d.setDatabaseName(QStringLiteral("VintrasolSQL_config.db"));
        ok = d.open();
        for (const QString &s : statements)
            ok = QSqlQuery(d).exec(s) && ok;
        d.close();
    }
    // The inner block has already destroyed the handle, because Qt warns when a connection is
    // removed while a handle to it still exists.
    QSqlDatabase::removeDatabase(QStringLiteral("test_side"));
    return ok;
}

} // namespace

class tst_HelpMenu : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Held by unique_ptr so that choiceDuringTheNoticeIsIgnored can destroy the recorder while its
    // own hook is set and make a fresh one afterwards.
    std::unique_ptr<NoticeRecorder> m_recorder = std::make_unique<NoticeRecorder>();
    NoticeRecorder &notices() { return *m_recorder; }
    UrlRecorder m_opened;

    // Notices are cleared after construction, so only those caused by the test's own actions
    // remain.
    std::unique_ptr<Reading> makeWindow()
    {
        auto w = std::make_unique<Reading>();
        notices().clear();
        return w;
    }

    // On a missing action, QVERIFY2 returns from this helper only: the test is marked failed, but
    // the caller goes on.
    void trigger(Reading &w, const QString &action)
    {
        QAction *a = w.findChild<QAction *>(action);
        QVERIFY2(a, qPrintable(action));
        a->trigger();
    }

private slots:
    void initTestCase()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(100);
        // Sends file, http and https URLs to m_opened, so nothing opens for real and each test can
        // check what would have opened.
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &m_opened, "open");
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void init()
    {
        // Each test starts from fresh databases, a reset shutdown state, no notices or recorded
        // URLs, and no manual folder, since the tests create files in the working directory.
        resetDatabases();
        AppShutdown::resetForTests();
        notices().clear();
        m_opened.urls.clear();
        QDir("manual").removeRecursively();
    }

    void switchRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<LanguageSwitch::Step>("step");
        using S = LanguageSwitch::Step;
        // decide compares case-sensitively. An exact match is AlreadyStored. Any other stored
        // value (EN, a language name or nothing) gives Store. A chosen key that is not a menu key,
        // including a key in other case or an empty one, gives Ignore.
        QTest::newRow("same") << "ch"
                              << "ch" << S::AlreadyStored;
        QTest::newRow("other") << "en"
                               << "ch" << S::Store;
        QTest::newRow("stored in other case") << "en"
                                              << "EN" << S::Store;
        QTest::newRow("stored as a name") << "en"
                                          << "English" << S::Store;
        QTest::newRow("nothing stored") << "Arabic"
                                        << "" << S::Store;
        QTest::newRow("last key") << "Japanese"
                                  << "ch" << S::Store;
        QTest::newRow("key in other case") << "EN"
                                           << "ch" << S::Ignore;
        QTest::newRow("unknown key") << "german"
                                     << "ch" << S::Ignore;
        QTest::newRow("empty key") << ""
                                   << "" << S::Ignore;
    }

    void switchRule()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(LanguageSwitch::Step, step);
        QCOMPARE(LanguageSwitch::decide(chosen, stored), step);
    }

    // The menu on a real configuration database: what is stored afterwards
    // and what the user is told (3000 ms each).
    void menuSwitch_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("sabotage"); // statements that make writes fail
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("notice");
        // The expected notices are exact texts; done is shared by every row whose write succeeds,
        // and failed by the rows whose write fails.
        const QString done = "语言切换成功，重启软件后生效";
        const QString failed = "语言切换失败！";
        QTest::newRow("same language") << "language_ch"
                                       << "ch" << QStringList() << "ch"
                                       << "无需进行语言切换！";
        QTest::newRow("other language") << "language_en"
                                        << "ch" << QStringList() << "en" << done;
        QTest::newRow("EN is not en") << "language_en"
                                      << "EN" << QStringList() << "en" << done;
        QTest::newRow("no row yet") << "language_Arabic" << kNoRow << QStringList() << "Arabic" << done;
        // The trigger aborts any UPDATE of settinginfo, so the ch row survives and the failure
        // notice is shown.
        QTest::newRow("write refused") << "language_Thai"
                                       << "ch"
                                       << QStringList{"CREATE TRIGGER no_update BEFORE UPDATE ON settinginfo "
                                                      "BEGIN SELECT RAISE(ABORT, 'locked'); END"}
                                       << "ch" << failed;
        // The driver reports success but nothing changes: still a failure.
        QTest::newRow("write silently dropped") << "language_Thai"
                                                << "ch"
                                                << QStringList{"CREATE TRIGGER drop_update BEFORE UPDATE ON "
                                                               "settinginfo BEGIN SELECT RAISE(IGNORE); END"}
                                                << "ch" << failed + "\n数据库未保留写入的内容";
        // With no row, storing means inserting one; the trigger aborts that insert, so no row for
        // 456 exists afterwards.
        QTest::newRow("no row, insert refused")
            << "language_french" << kNoRow
            << QStringList{"CREATE TRIGGER no_insert BEFORE INSERT ON settinginfo BEGIN SELECT RAISE(ABORT, "
                           "'locked'); END"}
            << kNoRow << failed;
    }

    void menuSwitch()
    {
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(QStringList, sabotage);
        QFETCH(QString, after);
        QFETCH(QString, notice);
        Localconfig config;
        // The starting row is written before the sabotage, so the triggers affect only what the
        // menu does.
        if (before != kNoRow)
            QVERIFY(config.insertLanguage(before, "456"));
        // An empty list here only checks that the file opens.
        QVERIFY(onConfigFile(sabotage));
        auto w = makeWindow();
        const QString title = w->windowTitle();

        trigger(*w, action);

        // Exactly one notice is expected, held for 3000 ms.
        QCOMPARE(notices().texts(), QStringList{notice});
        QCOMPARE(notices().notices().first().ms, 3000);
        QStringList rows;
        {
            // Reads through its own connection, not Localconfig, so the check sees what the file
            // holds; ordering by id makes duplicate rows show as extra entries.
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "count_side");
            d.setDatabaseName("VintrasolSQL_config.db");
            d.open();
            QSqlQuery q("SELECT language FROM settinginfo WHERE phone = '456' ORDER BY id", d);
            while (q.next())
                rows << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("count_side");
        QCOMPARE(rows, after == kNoRow ? QStringList() : QStringList{after});
        // The running window keeps its language until the next start.
        QCOMPARE(w->windowTitle(), title);
    }

    // The notice waits in an event loop, so the menu can be used again
    // meanwhile; that second choice must not store anything.
    void choiceDuringTheNoticeIsIgnored()
    {
        Localconfig config;
        QVERIFY(config.insertLanguage("ch", "456"));
        auto w = makeWindow();
        QStringList shown;
        // The recorder is destroyed while this test's own show hook is in place, and recreated
        // once the first trigger has returned.
        m_recorder.reset();
        // The hook runs on the first notice, while the first switch is still showing it, and
        // chooses Thai from there. shown holding one entry and the stored value staying en prove
        // the nested choice did nothing.
        message::setShowHook([&](const QString &text, int) {
            shown << text;
            if (shown.size() == 1)
                trigger(*w, "language_Thai");
        });
        trigger(*w, "language_en");
        m_recorder = std::make_unique<NoticeRecorder>();
        QCOMPARE(shown, QStringList{"语言切换成功，重启软件后生效"});
        QCOMPARE(readValue(config.getLanguage("456")), QString("en"));

        // Once the first has ended, the menu works again.
        trigger(*w, "language_Thai");
        QCOMPARE(readValue(config.getLanguage("456")), QString("Thai"));
    }

    // Every entry of the submenu stores its own key.
    void everyMenuEntryStoresItsKey_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        // Each action's object name is language_ followed by the key it stores, for all twelve
        // entries.
        const char *rows[][2] = {{"language_en", "en"},
                                 {"language_ch", "ch"},
                                 {"language_spain", "spain"},
                                 {"language_french", "french"},
                                 {"language_Arabic", "Arabic"},
                                 {"language_Portuguese", "Portuguese"},
                                 {"language_Persian", "Persian"},
                                 {"language_Russian", "Russian"},
                                 {"language_Vietnamese", "Vietnamese"},
                                 {"language_Thai", "Thai"},
                                 {"language_Turkish", "Turkish"},
                                 {"language_Japanese", "Japanese"}};
        for (const auto &r : rows)
            QTest::newRow(r[0]) << r[0] << r[1];
    }

    void everyMenuEntryStoresItsKey()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        Localconfig config;
        // The starting value none yet matches no key, so every row must take the Store path.
        QVERIFY(config.insertLanguage("none yet", "456"));
        auto w = makeWindow();
        trigger(*w, action);
        QCOMPARE(readValue(config.getLanguage("456")), key);
    }

    void manuals_data()
    {
        QTest::addColumn<QStringList>("entries"); // a trailing '/' makes a folder
        QTest::addColumn<QStringList>("opened");
        // The single entry - means the folder is not created at all, as distinct from an empty
        // folder.
        QTest::newRow("no folder") << QStringList{"-"} << QStringList();
        QTest::newRow("empty folder") << QStringList() << QStringList();
        QTest::newRow("no pdf file") << QStringList{"notes.txt", "old.pdf/", "guide.pdf.bak"}
                                     << QStringList();
        // Only files whose suffix is pdf in any case open, sorted by name ignoring case; the
        // folder named like a PDF, the .bak file and the text file are skipped.
        QTest::newRow("several, name order ignoring case")
            << QStringList{"b.PDF", "c.user.v2.pdf", "A.pdf", "notes.txt", "B2.pdf/", "a_en.Pdf"}
            << QStringList{"A.pdf", "a_en.Pdf", "b.PDF", "c.user.v2.pdf"};
    }

    void manuals()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, opened);
        if (entries != QStringList{"-"}) {
            QVERIFY(QDir().mkpath("manual"));
            for (const QString &e : entries) {
                if (e.endsWith('/'))
                    QVERIFY(QDir("manual").mkpath(e));
                else
                    TestFile::put("manual/" + e, "%PDF-1.4\n");
            }
        }
        auto w = makeWindow();
        trigger(*w, "manual");

        QList<QUrl> expected;
        for (const QString &name : opened)
            expected << QUrl::fromLocalFile(QDir("manual").absoluteFilePath(name));
        QCOMPARE(m_opened.urls, expected);
        // Opening nothing gives one 3000 ms notice; opening something gives no notice, and each
        // URL must point at an existing file.
        if (opened.isEmpty()) {
            QCOMPARE(notices().texts(), QStringList{"无产品说明书！"});
            QCOMPARE(notices().notices().first().ms, 3000);
        } else {
            QVERIFY(notices().texts().isEmpty());
            for (const QUrl &url : qAsConst(m_opened.urls))
                QVERIFY2(QFileInfo(url.toLocalFile()).isFile(), qPrintable(url.toString()));
        }
        // ManualList::manualFiles must find the same number of files that the menu opened.
        QCOMPARE(ManualList::manualFiles("./manual").size(), opened.size());
    }

    // With no program for PDF files (no handler and no viewer on this
    // platform) nothing opens: one notice names every manual's full path,
    // long enough to be written down.
    void manualsWithoutViewer()
    {
        QVERIFY(QDir().mkpath("manual"));
        for (const QString &name : QStringList{"b.pdf", "A user.pdf"})
            TestFile::put("manual/" + name, "%PDF-1.4\n");
        // The file handler is removed only around the trigger and put back at once, so later tests
        // keep recording.
        QDesktopServices::unsetUrlHandler("file");
        auto w = makeWindow();
        trigger(*w, "manual");
        QDesktopServices::setUrlHandler("file", &m_opened, "open");

        // Each path kept whole, so that Arabic and Persian keep its slashes
        // in place.
        const QString folder = QDir::currentPath() + "/manual/";
        // The paths come in the same case-insensitive order, A user.pdf before b.pdf, each on its
        // own line through PathText::shown, and the notice lasts at least 10000 ms.
        QCOMPARE(notices().texts(),
                 QStringList{"无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：\n" +
                             PathText::shown(folder + "A user.pdf") + "\n" +
                             PathText::shown(folder + "b.pdf")});
        QVERIFY(notices().notices().first().ms >= 10000);
        QVERIFY(m_opened.urls.isEmpty());
    }

    // Arabic and Persian mirror the interface, but the FDI chart keeps the
    // patient's right on the viewer's left.
    void toothChartKeepsItsSidesRightToLeft()
    {
        // The direction is set before the window is built so that its layout mirrors.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto w = makeWindow();
        w->resize(1520, 860);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Gives a tooth label's left edge in window coordinates, or -1 when no label is found.
        auto xOf = [&](int tooth) {
            const QLabel *label =
                w->findChild<QLabel *>(ToothChoice::labels()[ToothChoice::toggleOfTooth(tooth)].label);
            return label ? label->mapTo(w.get(), QPoint(0, 0)).x() : -1;
        };
        const auto manager = w->findChild<QWidget *>("manager");
        // The manager widget starting in the right half shows that the layout really mirrored.
        const bool mirrored = manager && manager->mapTo(w.get(), QPoint(0, 0)).x() > w->width() / 2;
        // Reset before any check, so that a failing QVERIFY cannot leave later tests mirrored.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY2(mirrored, "the rest of the window is laid out right to left");
        // Teeth 18, 11, 21 and 28 must run left to right even though the rest of the window
        // mirrors.
        QVERIFY(xOf(18) >= 0 && xOf(28) >= 0);
        QVERIFY(xOf(18) < xOf(11));
        QVERIFY(xOf(11) < xOf(21));
        QVERIFY(xOf(21) < xOf(28));
    }

    // The address comes from the site settings; only a secure page opens,
    // and a menu entry that opens nothing says why.
    void updatePage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("notices");
        const QStringList notSet{"未设置软件更新地址"};
        const QStringList invalid{"软件更新地址无效，只能打开 https 地址"};
        // Only an https address with a host opens, unchanged. An empty or blank setting gives the
        // not-set notice, and another scheme or a missing host gives the invalid notice.
        QTest::newRow("https") << "https://updates.example.com/velquin?lang=en"
                               << "https://updates.example.com/velquin?lang=en" << QStringList();
        QTest::newRow("not set") << ""
                                 << "" << notSet;
        QTest::newRow("blank") << "   "
                               << "" << notSet;
        QTest::newRow("plain http") << "http://updates.example.com/velquin"
                                    << "" << invalid;
        QTest::newRow("local file") << "file:///etc/hosts"
                                    << "" << invalid;
        QTest::newRow("no host") << "https://"
                                 << "" << invalid;
    }

    void updatePage()
    {
        QFETCH(QString, setting);
        QFETCH(QString, opened);
        QFETCH(QStringList, notices);
        {
            // Scoped so that QSettings writes settings.ini when destroyed, before the window reads
            // it.
            QSettings s("settings.ini", QSettings::IniFormat);
            s.setValue("web/update_url", setting);
        }
        auto w = makeWindow();
        trigger(*w, "update_software");
        // At most one URL opens, and it equals the setting as written.
        QCOMPARE(m_opened.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        QCOMPARE(this->notices().texts(), notices);
    }
};

// QTEST_MAIN creates a full QApplication, which the window and the wait for its exposure need.
QTEST_MAIN(tst_HelpMenu)
#include "tst_helpmenu.moc"
