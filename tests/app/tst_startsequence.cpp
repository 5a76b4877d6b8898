// The program's start on working folders as a clinic leaves them: which step
// decides, which steps ran (none after a refusal), and what each step left
// behind, with the program's own steps of every subsystem.

#include "PathText.h"
#include "ReadValue.h"
#include "ConfigDatabase.h"
#include "DatabaseCheck.h"
#include "ImportJournal.h"
#include "MainDatabase.h"
#include "ProgramStart.h"
#include "StartSequence.h"
#include "TerminationSignals.h"
#include "TestWorkDir.h"
#include "print_file_manager.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <iostream>
#include <memory>

using Step = StartSequence::Step;
using Kind = StartSequence::Verdict::Kind;
Q_DECLARE_METATYPE(StartSequence::Step)
Q_DECLARE_METATYPE(QList<StartSequence::Step>)

namespace
{

const QDateTime kNow(QDate(2026, 12, 17), QTime(8, 30, 0));
const QString kConfigConnection = QStringLiteral("qt_sql_vintrasol_config");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray bmp()
{
    QImage image(16, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.bits()[y * image.bytesPerLine() + x] = uchar(x * 16 + y);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

// A database of the system's sqlite3 with content.
void makeDatabase(const QString &file)
{
    QCOMPARE(QProcess::execute("sqlite3", {file, "CREATE TABLE other(x); INSERT INTO other VALUES (1);"}), 0);
}

// The files a kill leaves in every folder the program writes.
void leaveKillLeftovers()
{
    writeFile("images/.7.bmp.3fa0c1.part", bmp());                         // killed before the rename
    writeFile("images/.8.bmp.9b.part", bmp().left(100));                   // killed mid-write
    writeFile("images.export-Ab12Cd/VintrasolSQL.db", "a copy");           // killed export
    writeFile("reportInfo/A1/.r.xml.77aa.part", "<report");                // killed report save
    writeFile("print/.template_config.xml.c0ffee.part", "<tem");           // killed template save
    writeFile("Calibration/.xv_calibration.dat.5e2a.part", "XVCAL1 24\n"); // killed calibration import
    writeFile("work_dir/Rodud0015X/.gain.gn.d00d.part", "gain");           // the same on a flat panel
}

// The test program doubles as a program whose start a SIGTERM reaches as
// the given step is entered: the signal's real way in, once per process.
// Prints the verdict's kind, step, the steps run, the verdict's texts and
// whether it holds the working folder's lock.
int startSignalledAt(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!TerminationSignals::install(&app, [](int) {}))
        return 2;
    PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(QDir::currentPath());
    StartSequence::Hooks hooks = ProgramStart::hooks();
    const Step at = Step(QByteArray(argv[2]).toInt());
    hooks.entering = [at](Step step) {
        if (step == at)
            std::raise(SIGTERM);
    };
    StartSequence start(app, hooks);
    const StartSequence::Verdict verdict = start.run(kNow, 300);
    std::cout << int(verdict.kind) << '\n' << int(verdict.step) << '\n';
    for (const Step step : start.stepsRun())
        std::cout << int(step) << ' ';
    std::cout << '\n'
              << verdict.title.toUtf8().toPercentEncoding().constData() << '\n'
              << verdict.notice.toUtf8().toPercentEncoding().constData() << '\n'
              << QFileInfo::exists(Startup::lockFilePath()) << std::endl;
    return 0;
}

} // namespace

class tst_StartSequence : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWorkDir> m_dir;
    QProcess m_holder;

    // Another program keeps file locked (as a backup tool does) until the
    // test ends.
    void holdDatabase(const QString &file)
    {
        m_holder.start("sqlite3", {file});
        QVERIFY(m_holder.waitForStarted(10000));
        // The checks below read the file meanwhile: the holder waits them out
        // instead of giving up at its first busy answer.
        m_holder.write(".timeout 20000\nBEGIN EXCLUSIVE;\n");
        QTRY_VERIFY_WITH_TIMEOUT(DatabaseCheck::check(file, false, 0).state == DatabaseCheck::State::InUse,
                                 20000);
    }

    // The start of a program of its own in this working folder, with a
    // SIGTERM raised as step at is entered.
    void runSignalledAt(Step at, StartSequence::Verdict *verdict, QList<Step> *ran, bool *locked)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--signal-at", QString::number(int(at))});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        QVERIFY2(lines.size() >= 6, lines.join('\n').constData());
        verdict->kind = StartSequence::Verdict::Kind(lines.at(0).toInt());
        verdict->step = Step(lines.at(1).toInt());
        for (const QByteArray &step : lines.at(2).simplified().split(' '))
            if (!step.isEmpty())
                *ran << Step(step.toInt());
        verdict->title = QString::fromUtf8(QByteArray::fromPercentEncoding(lines.at(3)));
        verdict->notice = QString::fromUtf8(QByteArray::fromPercentEncoding(lines.at(4)));
        *locked = lines.at(5) == "1";
    }

    // The working folder as each situation of the start finds it.
    void prepare(const QString &situation)
    {
        if (situation == "leftovers" || situation == "damaged" || situation == "signal")
            leaveKillLeftovers();
        if (situation == "signal") {
            writeFile("images/result.bmp", bmp()); // a frame handed over, never stored
            // An import cut short while staging.
            QString error;
            QVERIFY2(ImportJournal::begin("images", &error), qPrintable(error));
        }
        if (situation == "damaged")
            writeFile("images/VintrasolSQL.db", QByteArray(4096, 'x'));
        if (situation == "config held") {
            makeDatabase("VintrasolSQL_config.db");
            makeDatabase("images/VintrasolSQL.db");
            holdDatabase("VintrasolSQL_config.db");
        }
        if (situation == "unsettled") {
            // A reports folder that cannot be made: nothing can be settled.
            writeFile("reportInfo", "not a folder");
        }
        if (situation == "import unsettled") {
            QDir("images").removeRecursively();
            writeFile("images.import-journal", "not a journal of ours\n");
        }
    }

    // What each step's work leaves: only the steps before the signal's did
    // theirs. locked: the started program held the working folder's lock.
    void checkWorkBeforeTheSignal(Step signalled, const QList<Step> &stepsRun, bool locked)
    {
        const QList<std::pair<Step, bool>> worked = {
            {Step::Lock, locked},
            {Step::ImportRecovery, !QFileInfo::exists(ImportJournal::journalPath("images"))},
            {Step::FolderCheck, QFileInfo::exists("images/VintrasolSQL.db")},
            {Step::Language, QFileInfo::exists("VintrasolSQL_config.db")},
            {Step::Tidy, !QFileInfo::exists("images.export-Ab12Cd/VintrasolSQL.db")},
            {Step::InterruptedRun, !QFileInfo::exists("images/result.bmp")},
            {Step::ReportFolders, QFileInfo::exists("reportInfo/.identity-markers")},
        };
        for (const auto &[step, didWork] : worked)
            QVERIFY2(didWork == (stepsRun.contains(step) && step != signalled),
                     qPrintable(StartSequence::stepName(step)));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TestWorkDir>(TestWorkDir::WithLanguage);
        QVERIFY(m_dir->isValid());
        forgetDatabaseConnections();
        // A single-instance key of its own, whatever else runs here.
        QDir().mkpath("tmp");
        qputenv("TMPDIR", QDir::current().absoluteFilePath("tmp").toLocal8Bit());
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(QDir::currentPath());
    }
    void cleanup()
    {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.closeWriteChannel();
            m_holder.waitForFinished(10000);
        }
        forgetDatabaseConnections();
        PRINT::FILEMANAGER::print_file_manager::setApplicationFolderForTesting(QString());
        m_dir.reset();
    }

    void run_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Step>("decidingStep");
        QTest::addColumn<QList<Step>>("stepsRun");
        const QList<Step> all = {Step::Lock, Step::ImportRecovery, Step::FolderCheck,  Step::Language,
                                 Step::Tidy, Step::InterruptedRun, Step::ReportFolders};
        const QList<Step> refusedAtCheck = {Step::Lock, Step::ImportRecovery, Step::FolderCheck,
                                            Step::Language};
        QTest::newRow("fresh installation") << "fresh" << int(Kind::Start) << Step::ReportFolders << all;
        QTest::newRow("leftovers of kills") << "leftovers" << int(Kind::Start) << Step::ReportFolders << all;
        QTest::newRow("report folders that cannot be settled")
            << "unsettled" << int(Kind::Start) << Step::ReportFolders << all;
        QTest::newRow("damaged main database")
            << "damaged" << int(Kind::Refused) << Step::FolderCheck << refusedAtCheck;
        QTest::newRow("configuration held by another program")
            << "config held" << int(Kind::Refused) << Step::FolderCheck << refusedAtCheck;
        QTest::newRow("import whose old set could not be put back")
            << "import unsettled" << int(Kind::Refused) << Step::ImportRecovery
            << QList<Step>{Step::Lock, Step::ImportRecovery, Step::Language};
        // A signal pending as a step is entered ends the start there: the
        // steps before it have done their work, it and those after none.
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("ended by a signal at %s", qPrintable(StartSequence::stepName(all.at(i))))
                << "signal" << int(Kind::Ended) << all.at(i) << all.mid(0, i + 1);
    }
    void run()
    {
        QFETCH(QString, situation);
        QFETCH(int, kind);
        QFETCH(Step, decidingStep);
        QFETCH(QList<Step>, stepsRun);

        prepare(situation);
        if (QTest::currentTestFailed())
            return;

        StartSequence start(*QCoreApplication::instance(), ProgramStart::hooks());
        StartSequence::Verdict verdict;
        QList<Step> ran;
        bool locked = false;
        if (situation == "signal") {
            runSignalledAt(decidingStep, &verdict, &ran, &locked);
            if (QTest::currentTestFailed())
                return;
        } else {
            verdict = start.run(kNow, 300);
            ran = start.stepsRun();
        }
        QCOMPARE(int(verdict.kind), kind);
        QCOMPARE(verdict.step, decidingStep);
        QCOMPARE(ran, stepsRun);
        QCOMPARE(verdict.title.isEmpty(), kind != int(Kind::Refused));
        // A settling that failed is told before the first window, with its cause.
        QCOMPARE(verdict.notice.isEmpty(), situation != "unsettled");
        // The folder and a cause the user can read, not the log's English.
        if (situation == "unsettled")
            QCOMPARE(verdict.notice.split('\n'),
                     QStringList({"Some old report folders could not be sorted out; their reports are not "
                                  "shown for now. This is tried again at the next start.",
                                  PathText::shown(PRINT::FILEMANAGER::print_file_manager::reportsFolder()),
                                  "Cannot write to this folder"}));

        if (situation == "fresh") {
            QVERIFY(QFileInfo("images/VintrasolSQL.db").isFile());
            QVERIFY(QFileInfo::exists("dentalxray.lock"));
        }
        if (situation == "leftovers") {
            // The whole frame is kept under an unrecorded name; nothing else
            // of the kills is left.
            const QStringList kept = QDir("images").entryList({"unrecorded-*.bmp"}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QFile frame("images/" + kept.first());
            QVERIFY(frame.open(QIODevice::ReadOnly));
            QCOMPARE(frame.readAll(), bmp());
            for (const char *folder :
                 {"images", "reportInfo/A1", "print", ".", "Calibration", "work_dir/Rodud0015X"})
                QCOMPARE(QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(QDir().entryList({"images.export-*"}, QDir::Dirs | QDir::Hidden), QStringList());
            // The report folders were settled in the reports folder the
            // program uses.
            QVERIFY(QFileInfo::exists("reportInfo/.identity-markers"));
        }
        if (situation == "damaged") {
            // Nothing is tidied beside a database that needs support.
            QVERIFY(QFileInfo::exists("images/.7.bmp.3fa0c1.part"));
            QVERIFY(QFileInfo::exists("images.export-Ab12Cd/VintrasolSQL.db"));
            QVERIFY(verdict.text.contains(
                QDir::toNativeSeparators(QFileInfo("images/VintrasolSQL.db").absoluteFilePath())));
        }
        if (situation == "config held") {
            QVERIFY(verdict.text.contains(
                QDir::toNativeSeparators(QFileInfo("VintrasolSQL_config.db").absoluteFilePath())));
            // The language comes from no configuration that is held: reading
            // it would wait out the lock statement by statement.
            QVERIFY(!QSqlDatabase::contains(kConfigConnection));
        }
        if (situation == "signal")
            checkWorkBeforeTheSignal(decidingStep, stepsRun, locked);
        if (situation == "import unsettled") {
            QCOMPARE(verdict.title, ImportJournal::noticeTitle());
            // A half-restored set gets no new, empty database.
            QVERIFY(!QFileInfo::exists("images/VintrasolSQL.db"));
            QVERIFY(!QFileInfo::exists("images"));
        }
    }

    // A second instance on the same working folder stops at the lock and
    // touches nothing.
    void secondInstanceStopsAtTheLock()
    {
        leaveKillLeftovers();
        StartSequence first(*QCoreApplication::instance(), ProgramStart::hooks());
        QCOMPARE(int(first.run(kNow, 300).kind), int(Kind::Start));
        writeFile("images/.9.bmp.1.part", "a write under way");
        StartSequence second(*QCoreApplication::instance(), ProgramStart::hooks());
        const StartSequence::Verdict verdict = second.run(kNow, 300);
        QCOMPARE(int(verdict.kind), int(Kind::AlreadyRunning));
        QCOMPARE(second.stepsRun(), QList<Step>{Step::Lock});
        QVERIFY(QFileInfo::exists("images/.9.bmp.1.part"));
        // Once the first lets go, a new instance may start.
        first.release();
        StartSequence third(*QCoreApplication::instance(), ProgramStart::hooks());
        QCOMPARE(int(third.run(kNow, 300).kind), int(Kind::Start));
    }

    // The patient lookup the report folders are settled with reads the main
    // database: a number it holds names that patient, anything else nobody.
    void mainDatabasePatientLookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("stored patient") << "first" << true;
        QTest::newRow("unknown number") << "999" << false;
        QTest::newRow("no number") << "abc" << false;
        QTest::newRow("empty") << "" << false;
    }
    void mainDatabasePatientLookup()
    {
        QFETCH(QString, id);
        QFETCH(bool, found);
        MainDatabase db;
        const int stored = readValue(
            db.insertPatient("13800000000", "13800000000", "Wang Fang", "2", "1980-01-02", "", "0", "", ""));
        QVERIFY(stored > 0);
        const QList<QStringList> rows =
            readRowTexts("images/VintrasolSQL.db",
                         QStringLiteral("SELECT name, created_at FROM patients WHERE id = %1").arg(stored));
        QCOMPARE(rows.size(), 1);
        const auto read = StartSequence::mainDatabasePatient(id == "first" ? QString::number(stored) : id);
        QVERIFY(read);
        QCOMPARE(readValue(read).has_value(), found);
        if (found) {
            QCOMPARE(readValue(read)->name, rows.first().at(0));
            QCOMPARE(readValue(read)->created, rows.first().at(1));
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--signal-at") == 0)
        return startSignalledAt(argc, argv);
    QCoreApplication app(argc, argv);
    tst_StartSequence test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startsequence.moc"
