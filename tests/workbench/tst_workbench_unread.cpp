// Reads the windows make while another program (a backup or sync tool)
// holds a database: the window refuses, keeps what it had or says why, and
// never takes the failed read as an empty answer or stores defaults over the
// clinic's values.
#include "AppConstants.h"
#include "DatabaseHold.h"
#include "Doctor.h"
#include "Localconfig.h"
#include "MainWindowFixture.h"
#include "Patient.h"
#include "Print_view.h"
#include "StoreFailure.h"
#include "TestWorkDir.h"
#include "deviceconfig.h"
#include "print_file_manager.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QSqlDatabase>
#include <QTableView>

#include <functional>
#include <memory>

using namespace workbench_test;

class tst_WorkbenchUnread;
using Step = std::function<void(tst_WorkbenchUnread &)>;
// Q_DECLARE_METATYPE lets a Step travel through a QTest data column. The forward declaration just
// above lets Step take the test class by reference before that class is defined.
Q_DECLARE_METATYPE(Step)

namespace
{

// Every row that expects a notice compares against this text. The last row uses a different text.
const QString kInUse = StoreFailure::notReadText(StoreFailure::DatabaseInUse);

// The clinic's own settings, none of them the built-in ones.
void storeClinicSettings()
{
    Localconfig config;
    // QVERIFY inside a void helper returns only from the helper. The failure is still recorded
    // against the running row.
    QVERIFY(config.insertLanguage("en", "456"));
    QVERIFY(config.insertColor("line", "#00ff00"));
    // Data rows later compare against these three values: the "#00ff00" line colour and the
    // K2/AC/40uGy device row.
    QVERIFY(config.insertDeviceConfig("K2", "AC", "40uGy"));
}

void storeLanguage(const char *language)
{
    // The at-start rows call this from their before step. That runs inside the setUpWindow
    // callback, so the language is stored before the hold is taken.
    QVERIFY(Localconfig().updateLanguage(language, QString::fromLatin1(kInstallationKey)));
}

QList<QStringList> deviceRows()
{
    // Reads the config file directly rather than through a window, so a check sees what was
    // stored, not what is displayed.
    return readRowTexts(Localconfig::filePath(),
                        "SELECT type, mode, threshold FROM deviceconfig ORDER BY id");
}

// Our connections give up on a held database at once rather than after
// their usual wait.
void waitBriefly()
{
    // Both connections are closed first because SQLite connect options take effect only when a
    // connection is opened again. After this, a held file makes a read fail within 50 ms.
    for (const char *name : {"qt_sql_vintrasol", "qt_sql_vintrasol_config"}) {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(name), false);
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    }
}

// Every file below the reports folder.
QStringList reportFiles()
{
    QStringList files;
    // Recursive and files only. Comparing two such lists checks that no file was added, removed or
    // renamed.
    QDirIterator it(PRINT::FILEMANAGER::print_file_manager::reportsFolder(), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

// The members w, model and patient, and setUpWindow and shutDownWindow, come from
// MainWindowFixture. Data rows receive the test object as a Step argument and reach into these
// members and helpers directly.
class tst_WorkbenchUnread : public QObject, public MainWindowFixture
{
    Q_OBJECT

public:
    // One working directory serves every data row, because it is a member of the single test
    // object. examinationPage lives here too.
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    // Owns the hold on the database file. It is released inside the test once the notices are
    // checked, and again in cleanup so an early failure does not leave it held for the next row.
    std::unique_ptr<DatabaseHold> m_hold;
    // Taken just before the hold. Only the report-saving row's after step compares against it.
    QStringList m_reportsBefore;

    template <typename T> T *child(QWidget *window, const char *name)
    {
        // Searches all descendants by object name. The warning names the missing widget, so a
        // renamed widget is easy to find in the log.
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    void click(QWidget *window, const char *button) { child<QPushButton>(window, button)->click(); }
    QWidget *deviceWindow() { return w->deviceConfigWindow(); }
    // The report editor on screen; editors of earlier windows linger hidden.
    Print_view *reportEditor()
    {
        // Returns null when no editor is visible. The "report editor opened" row relies on that to
        // show the held click opened nothing.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *editor = qobject_cast<Print_view *>(top); editor && editor->isVisible())
                return editor;
        return nullptr;
    }
    void openManager()
    {
        click(w.get(), "manager");
        // Waiting for at least one row lets later steps take index(0, 0) of the list without
        // racing the load.
        QTRY_VERIFY(w->patientWindow()->isVisible());
        QTRY_VERIFY(child<QTableView>(w->patientWindow(), "patient_list")->model()->rowCount() > 0);
    }
    QString examinationPage() const { return QDir(m_dir.path()).filePath("examination.pdf"); }
    void printExaminationPage()
    {
        // Output goes to a PDF file in the working directory. The examination row checks whether
        // that file exists and whether it is empty.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(examinationPage());
        w->Preview(&printer);
    }
    void search(const QString &keyword)
    {
        // The keyword is set before the click, so the search reads this text.
        child<QLineEdit>(w->patientWindow(), "lineEdit")->setText(keyword);
        click(w->patientWindow(), "SearchButton");
    }
    void openReportEditor()
    {
        choose(*w, patient);
        click(w.get(), "printer");
        // On failure, the message joins the recorded notices with '|', which shows why the editor
        // did not open.
        QVERIFY2(reportEditor(), qPrintable(m_notices.texts().join('|')));
    }

private slots:
    void cleanup()
    {
        // QTest runs this after every data row, failed or not. The hold is released before the
        // window is shut down.
        m_hold.reset();
        shutDownWindow();
    }

    // At-start rows take the hold inside window construction and pass nothing as during. The other
    // rows build the window, run before, take the hold, then run during while held. Every row then
    // waits for the expected notices, releases the hold and runs after.
    void failedReadIsNoAnswer_data()
    {
        QTest::addColumn<QString>("file");     // the database another program holds
        QTest::addColumn<bool>("atStart");     // held while the main window is built
        QTest::addColumn<Step>("before");      // before the hold (and the window, at start)
        QTest::addColumn<Step>("during");      // while held
        QTest::addColumn<QStringList>("told"); // the notices while held
        QTest::addColumn<Step>("after");       // once released
        const QString config = Localconfig::filePath(), main = Model::filePath();
        // A Step that does nothing, for phases a row does not use.
        const Step nothing = [](tst_WorkbenchUnread &) {};

        // Held from the start, with only the in-use notice expected. Once released, every tool
        // colour must be valid. "line" shows the built-in "#ff0000", while the table still holds
        // the clinic's "#00ff00".
        QTest::newRow("tool colours and language at start")
            << config << true << nothing << nothing << QStringList{kInUse}
            << Step([](tst_WorkbenchUnread &t) {
                   // Drawn in the built-in colour, not in none; nothing stored over the clinic's.
                   for (auto it = t.w->toolColors().begin(); it != t.w->toolColors().end(); ++it)
                       QVERIFY2(it.value().isValid(), qPrintable(it.key()));
                   QCOMPARE(t.w->toolColors().value("line"), QColor("#ff0000"));
                   // Exactly one row must remain, the clinic's. So the failed start wrote no
                   // defaults into the colour table.
                   QCOMPARE(readRowTexts(Localconfig::filePath(), "SELECT name, color FROM colortable"),
                            QList<QStringList>({{"line", "#00ff00"}}));
               });
        // No notice is expected here, because the device window reports the failure in its
        // save_time label and disables Save instead.
        QTest::newRow("device settings are not saved as the built-in ones")
            << config << false << nothing << Step([](tst_WorkbenchUnread &t) {
                   t.w->findChild<QAction *>("device_set")->trigger();
                   QVERIFY(t.deviceWindow()->isVisible());
                   QVERIFY(!t.child<QPushButton>(t.deviceWindow(), "save")->isEnabled());
                   QCOMPARE(t.child<QLabel>(t.deviceWindow(), "save_time")->text(), kInUse);
               })
            << QStringList() << Step([](tst_WorkbenchUnread &t) {
                   // Released while the window is open: Save stays off until it reads.
                   t.click(t.deviceWindow(), "save");
                   // The Save click after release must change nothing. Reopening through
                   // device_set must read the stored row again, showing K2 with Save enabled.
                   QCOMPARE(deviceRows(), QList<QStringList>({{"K2", "AC", "40uGy"}}));
                   t.deviceWindow()->close();
                   t.w->findChild<QAction *>("device_set")->trigger();
                   QCOMPARE(t.child<QComboBox>(t.deviceWindow(), "device_type")->currentText(),
                            QString("K2"));
                   QVERIFY(t.child<QPushButton>(t.deviceWindow(), "save")->isEnabled());
               });
        // The first list row is picked while the main database is held. After release, the manager
        // is still open and no patient id is set.
        QTest::newRow("patient chosen in the manager") << main << false << Step([](tst_WorkbenchUnread &t) {
            t.openManager();
        }) << Step([](tst_WorkbenchUnread &t) {
            auto *list = t.child<QTableView>(t.w->patientWindow(), "patient_list");
            t.w->patientWindow()->patientItem_2(list->model()->index(0, 0));
        }) << QStringList{kInUse} << Step([](tst_WorkbenchUnread &t) {
            // Not chosen without her birthday; the manager stays for another try.
            QVERIFY(t.w->patientWindow()->isVisible());
            QVERIFY(t.w->currentPatientId().isEmpty());
        });
        // The held search must give the in-use notice. Repeating the same search after release
        // must give one row and no notice.
        QTest::newRow("patient search is no search without matches")
            << main << false << Step([](tst_WorkbenchUnread &t) { t.openManager(); })
            << Step([](tst_WorkbenchUnread &t) { t.search("Li Lei"); }) << QStringList{kInUse}
            << Step([](tst_WorkbenchUnread &t) {
                   t.search("Li Lei");
                   QCOMPARE(t.m_notices.texts().join("|"), QString());
                   auto *list = t.child<QTableView>(t.w->patientWindow(), "patient_list");
                   QCOMPARE(list->model()->rowCount(), 1);
               });
        // The editor must not open while held. A second click after release opens it, showing the
        // chosen patient's name.
        QTest::newRow("report editor opened")
            << main << false << Step([](tst_WorkbenchUnread &t) { choose(*t.w, t.patient); })
            << Step([](tst_WorkbenchUnread &t) { t.click(t.w.get(), "printer"); }) << QStringList{kInUse}
            << Step([](tst_WorkbenchUnread &t) {
                   QVERIFY(!t.reportEditor());
                   t.click(t.w.get(), "printer");
                   QVERIFY2(t.reportEditor(), qPrintable(t.m_notices.texts().join('|')));
                   QCOMPARE(t.child<QLabel>(t.reportEditor(), "patient_name")->text(), QString("Li Lei"));
               });
        // The page is printed once while held and once after release. The file must be absent
        // after the first attempt and non-empty after the second.
        QTest::newRow("examination page without its doctor")
            << main << false << Step([](tst_WorkbenchUnread &t) { choose(*t.w, t.patient); })
            << Step([](tst_WorkbenchUnread &t) { t.printExaminationPage(); }) << QStringList{kInUse}
            << Step([](tst_WorkbenchUnread &t) {
                   // No page printed with a blank doctor; once readable, printed whole.
                   QVERIFY(!QFile::exists(t.examinationPage()));
                   t.printExaminationPage();
                   QVERIFY(QFileInfo(t.examinationPage()).size() > 0);
               });
        // Hint 1 is shown before the hold. Hint 2 is stored without rebuilding, so the held
        // rebuild is the first to meet it. After release, action 0 keeps its text, data and
        // visibility. Emitting aboutToShow must read again, bringing "Abscess" in without any
        // notice.
        QTest::newRow("preset menu keeps its texts, reads again when opened")
            << main << false << Step([](tst_WorkbenchUnread &t) {
                   QVERIFY(t.model->updateHintText(1, "Caries"));
                   t.w->update_hint_Menu();
                   QCOMPARE(t.w->hintAction(0)->text(), QString("Caries"));
                   QVERIFY(t.model->updateHintText(2, "Abscess"));
               })
            << Step([](tst_WorkbenchUnread &t) { t.w->update_hint_Menu(); }) << QStringList{kInUse}
            << Step([](tst_WorkbenchUnread &t) {
                   QCOMPARE(t.w->hintAction(0)->text(), QString("Caries"));
                   QCOMPARE(t.w->hintAction(0)->data().toString(), QString("Caries"));
                   QVERIFY(t.w->hintAction(0)->isVisible());
                   emit t.w->hintMenu()->aboutToShow();
                   QCOMPARE(t.w->hintAction(1)->text(), QString("Abscess"));
                   QVERIFY(t.m_notices.texts().isEmpty());
               });
        // The language is stored before the held start. After release, the device window's Save
        // button must still have Arial, 9 pt, bold.
        QTest::newRow("Russian Save button font at start")
            << config << true << Step([](tst_WorkbenchUnread &) { storeLanguage("Russian"); }) << nothing
            << QStringList{kInUse} << Step([](tst_WorkbenchUnread &t) {
                   t.w->findChild<QAction *>("device_set")->trigger();
                   const QFont font = t.child<QPushButton>(t.deviceWindow(), "save")->font();
                   QCOMPARE(font.family(), QString("Arial"));
                   QCOMPARE(font.pointSize(), 9);
                   QVERIFY(font.bold());
               });
        // The stored language is Arabic and the config file is held at start. After release, the
        // clinic window's address label must be right-aligned and absolute.
        QTest::newRow("right-to-left clinic address at start")
            << config << true << Step([](tst_WorkbenchUnread &) { storeLanguage("Arabic"); }) << nothing
            << QStringList{kInUse} << Step([](tst_WorkbenchUnread &t) {
                   t.w->findChild<QAction *>("clinic_information")->trigger();
                   QVERIFY(t.w->doctorWindow()->isVisible());
                   QCOMPARE(t.child<QLabel>(t.w->doctorWindow(), "address")->alignment(),
                            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
               });
        // The expected notice comes from StoreFailure::withCause with the in-use cause. After
        // release, the report folder must list exactly the files it had before the hold.
        QTest::newRow("report saved without the patient's images")
            << main << false << Step([](tst_WorkbenchUnread &t) { t.openReportEditor(); })
            << Step([](tst_WorkbenchUnread &t) { t.click(t.reportEditor(), "save_report"); })
            << QStringList{StoreFailure::withCause("保存失败", StoreFailure::DatabaseInUse)}
            << Step([](tst_WorkbenchUnread &t) { QCOMPARE(reportFiles(), t.m_reportsBefore); });
    }

    void failedReadIsNoAnswer()
    {
        QFETCH(QString, file);
        QFETCH(bool, atStart);
        QFETCH(Step, before);
        QFETCH(Step, during);
        QFETCH(QStringList, told);
        QFETCH(Step, after);
        // Cleared before setUpWindow, so notices raised while an at-start window is built are kept
        // for the comparison below.
        m_notices.clear();
        const auto hold = [&] {
            // waitBriefly must come first so the connections reopen with the short busy timeout
            // before the file is held. QVERIFY here leaves only the lambda.
            waitBriefly();
            m_hold = std::make_unique<DatabaseHold>(file, StoreFailure::DatabaseInUse);
            QVERIFY(m_hold->ok());
        };
        setUpWindow(WithPatient, [&] {
            // The clinic's values are stored before anything is held, so any default written over
            // them would show up in the after checks.
            storeClinicSettings();
            if (atStart) {
                before(*this);
                hold();
            }
        });
        w->init_doctor("admin");
        if (!atStart) {
            before(*this);
            // A failed setup stops the row before any hold is taken.
            if (QTest::currentTestFailed())
                return;
            // Notices raised by the before step are dropped, so only those from while held are
            // compared.
            m_notices.clear();
            m_reportsBefore = reportFiles();
            hold();
            during(*this);
        }
        // QTRY_COMPARE keeps polling until the notices match or its timeout passes, which gives
        // queued notices time to arrive.
        QTRY_COMPARE(m_notices.texts(), told);
        m_hold.reset();
        // Cleared after release, so after steps that expect no notice see only their own.
        m_notices.clear();
        after(*this);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_WorkbenchUnread)
#include "tst_workbench_unread.moc"
