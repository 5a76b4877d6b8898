#include "PrivilegeSkip.h"
#include "ReadValue.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "MainDatabase.h"
#include "PatientArchive.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>

// An import that dies half-way, settled by the next start. The import runs in
// a child process (this program again) that kills itself with SIGKILL at a
// named step; the parent then runs what the start runs and compares the
// folders with the old set, or with an import that was not interrupted.
namespace
{

const char *const kKillAt = "IMPORT_KILL_AT";

QMap<QString, QByteArray> snapshot(const QString &root)
{
    return folderContents(root);
}

const QDateTime kWhen(QDate(2026, 3, 4), QTime(5, 6, 7));

// Child: args zip, images, reports. Dies at the step, or exits 3 when the
// import ended without reaching it.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString point = qEnvironmentVariable(kKillAt);
    PatientArchive::setStepHookForTesting([point](const QString &at) {
        if (at == point)
            std::raise(SIGKILL);
    });
    const QStringList args = app.arguments();
    PatientArchive::importArchive(args.at(1), args.at(2), args.at(3), kWhen);
    return 3;
}

// Child: args images, reports, zip. Dies once half the archive is written,
// or exits 3 when the export ended before.
const char *const kKillExport = "EXPORT_KILL_HALF_WAY";

int runExportChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    PatientArchive::exportArchive(args.at(1), args.at(2), args.at(3), nullptr, [](double fraction) {
        if (fraction >= 0.5)
            std::raise(SIGKILL);
    });
    return 3;
}

} // namespace

class tst_ImportRecovery : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithAll};
    QByteArray m_database;
    QString m_zip;

    // The set in place before the import: an older database with its
    // journal, images the archive replaces and one it does not hold, the
    // picture folders, and reports.
    void makeOldSet(const QString &root)
    {
        QDir(root).removeRecursively();
        TestFile::put(root + "/images/VintrasolSQL.db", "older database");
        TestFile::put(root + "/images/VintrasolSQL.db-journal", "the older database's journal");
        TestFile::put(root + "/images/1.bmp", "older 1");
        TestFile::put(root + "/images/2.bmp", "older 2");
        TestFile::put(root + "/images/40.bmp", "only here");
        TestFile::put(root + "/images/icon/star.png", "picture");
        TestFile::put(root + "/reportInfo/Li7/.patient-id", "7");
        TestFile::put(root + "/reportInfo/Li7/1.xml", "older report");
    }

    QProcess::ExitStatus importKilledAt(const QString &point, const QString &root,
                                        const QString &zip = QString())
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kKillAt, point);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {zip.isEmpty() ? m_zip : zip, root + "/images", root + "/reportInfo"});
        if (!child.waitForFinished(60000))
            return QProcess::NormalExit;
        return child.exitStatus();
    }

    // Runs the program on the work folder until it has passed the start's
    // tidying, then ends it.
    void startUntilTidied()
    {
        QProcess program;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QVERIFY(startProgramCopy(program, m_dir, extra));
        // The login window, built after the tidying, stores the default
        // account: the start has passed the tidying then.
        QTRY_VERIFY_WITH_TIMEOUT(
            readRowTexts("images/VintrasolSQL.db", "SELECT phone FROM doctors").contains({"admin"}), 30000);
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(30000));
    }

private slots:
    void initTestCase()
    {
        resetDatabases();
        {
            MainDatabase db;
            QVERIFY(readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", "")) > 0);
        }
        forgetDatabaseConnections();
        m_database = TestFile::read(MainDatabase::filePath());
        const QString source = m_dir.filePath("source");
        TestFile::put(source + "/images/VintrasolSQL.db", m_database);
        for (int i = 1; i <= 6; ++i)
            TestFile::put(source + QStringLiteral("/images/%1.bmp").arg(i),
                          "archived " + QByteArray::number(i));
        TestFile::put(source + "/reportInfo/Li7/.patient-id", "7");
        TestFile::put(source + "/reportInfo/Li7/1.xml", "archived report");
        TestFile::put(source + "/reportInfo/Wang12/.patient-id", "12");
        TestFile::put(source + "/reportInfo/Wang12/1.xml", "archived report of Wang");
        m_zip = m_dir.filePath("backup.zip");
        QString error;
        QVERIFY2(PatientArchive::exportArchive(source + "/images", source + "/reportInfo", m_zip, &error),
                 qPrintable(error));
    }

    void killedImportIsSettledAtTheNextStart_data()
    {
        using S = ImportJournal::Recovery::State;
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<int>("state");
        // Unpack and check: nothing live was touched.
        QTest::newRow("unpacking") << "staged 2" << false << int(S::Cleared);
        QTest::newRow("unpacked") << "staged" << false << int(S::Cleared);
        QTest::newRow("checked") << "checked" << false << int(S::Cleared);
        // Move-in: the old set comes back whole. In archive order: 1.bmp and
        // 2.bmp replace, 3.bmp to 6.bmp are new, the old database's journal
        // is set aside, the database replaces; then the reports folder.
        QTest::newRow("plan written") << "moving" << false << int(S::RolledBack);
        QTest::newRow("first move") << "moved 1" << false << int(S::RolledBack);
        QTest::newRow("new images in") << "moved 4" << false << int(S::RolledBack);
        QTest::newRow("database journal aside") << "moved 7" << false << int(S::RolledBack);
        QTest::newRow("all files in") << "moved 8" << false << int(S::RolledBack);
        QTest::newRow("reports in") << "reports moved" << false << int(S::RolledBack);
        // Every file in place: the import stands.
        QTest::newRow("moved") << "moved" << true << int(S::Finished);
        QTest::newRow("before restart") << "closed" << true << int(S::Nothing);
    }

    void killedImportIsSettledAtTheNextStart()
    {
        QFETCH(QString, point);
        QFETCH(bool, imported);
        QFETCH(int, state);
        // The same import not interrupted, for the folders it leaves.
        const QString reference = m_dir.filePath("reference");
        makeOldSet(reference);
        const PatientArchive::ImportResult done =
            PatientArchive::importArchive(m_zip, reference + "/images", reference + "/reportInfo", kWhen);
        QVERIFY2(done.ok(), qPrintable(done.detail));

        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        const auto before = snapshot(root);
        QCOMPARE(importKilledAt(point, root), QProcess::CrashExit);

        const ImportJournal::Recovery recovery = ImportJournal::recover(root + "/images");
        QCOMPARE(int(recovery.state), state);
        QVERIFY(recovery.keptFolder.isEmpty());
        QCOMPARE(snapshot(root), imported ? snapshot(reference) : before);
        // A second start finds nothing more to do.
        QCOMPARE(int(ImportJournal::recover(root + "/images").state),
                 int(ImportJournal::Recovery::State::Nothing));
        QCOMPARE(snapshot(root), imported ? snapshot(reference) : before);
    }

    // An archive entry in a folder of its own (older exports could hold
    // some): undoing its move removes the folder it needed too.
    void rollBackRemovesTheFoldersItMade()
    {
        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        const auto before = snapshot(root);
        // The old journal set aside, VintrasolSQL.db, sub/7.bmp, 8.bmp: killed
        // after sub/7.bmp.
        QCOMPARE(importKilledAt("moved 3", root,
                                QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/with_folder.zip")),
                 QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(root + "/images/sub/7.bmp"));
        QCOMPARE(int(ImportJournal::recover(root + "/images").state),
                 int(ImportJournal::Recovery::State::RolledBack));
        QCOMPARE(snapshot(root), before);
    }

    // Staging folders of an import that died before journals were kept:
    // they hold copies from an archive only.
    void stagingLeftWithoutJournalIsRemoved()
    {
        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        const auto before = snapshot(root);
        TestFile::put(PatientArchive::stagingDir(root + "/images") + "/7.bmp", "half an import");
        QCOMPARE(int(ImportJournal::recover(root + "/images").state),
                 int(ImportJournal::Recovery::State::Cleared));
        QCOMPARE(snapshot(root), before);
    }

    // The images folder turns immutable after the second move: the import
    // fails and so does putting the old files back. They stay where they
    // were set aside, named; the next start, with the folder writable again,
    // puts them back.
    void failedRollBackKeepsTheWayBack()
    {
        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        const auto before = snapshot(root);
        const QString images = root + "/images";
        bool immutable = false;
        PatientArchive::setStepHookForTesting([&](const QString &at) {
            if (at == QLatin1String("moved 2"))
                immutable = QProcess::execute("chattr", {"+i", images}) == 0;
        });
        const PatientArchive::ImportResult result =
            PatientArchive::importArchive(m_zip, images, root + "/reportInfo", kWhen);
        PatientArchive::setStepHookForTesting({});
        if (!immutable)
            QSKIP_PRIVILEGE("chattr +i is not available here");
        QProcess::execute("chattr", {"-i", images});
        QCOMPARE(int(result.refusal), int(PatientArchive::Refusal::NotWritable));
        const QString kept = root + "/images-before-import-20260304-050607";
        QCOMPARE(result.keptDir, kept);
        // The two files set aside before the failure wait there.
        const QMap<QString, QByteArray> setAside = {{"1.bmp", "older 1"}, {"2.bmp", "older 2"}};
        QCOMPARE(snapshot(kept), setAside);
        QVERIFY(QFileInfo::exists(ImportJournal::journalPath(images)));
        // Another import on the half-restored set is refused for what it is,
        // and changes nothing.
        const auto held = snapshot(root);
        const PatientArchive::ImportResult again =
            PatientArchive::importArchive(m_zip, images, root + "/reportInfo", kWhen);
        QCOMPARE(int(again.refusal), int(PatientArchive::Refusal::Unsettled));
        QCOMPARE(snapshot(root), held);

        // The next start knows the import failed, not that it was cut short.
        const ImportJournal::Recovery recovery = ImportJournal::recover(images);
        QCOMPARE(int(recovery.state), int(ImportJournal::Recovery::State::RolledBack));
        QVERIFY(recovery.failed);
        QCOMPARE(snapshot(root), before);
    }

    // When even the start cannot put it back, its notice says the import
    // failed, names the kept folder, and the journal still says failed.
    void failedImportStaysFailedAcrossStarts()
    {
        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        const QString images = root + "/images";
        bool immutable = false;
        PatientArchive::setStepHookForTesting([&](const QString &at) {
            if (at == QLatin1String("moved 2"))
                immutable = QProcess::execute("chattr", {"+i", images}) == 0;
        });
        PatientArchive::importArchive(m_zip, images, root + "/reportInfo", kWhen);
        PatientArchive::setStepHookForTesting({});
        if (!immutable)
            QSKIP_PRIVILEGE("chattr +i is not available here");
        const ImportJournal::Recovery recovery = ImportJournal::recover(images);
        QProcess::execute("chattr", {"-i", images});
        QCOMPARE(int(recovery.state), int(ImportJournal::Recovery::State::Incomplete));
        QVERIFY(recovery.failed);
        const QString text = ImportJournal::noticeText(recovery);
        QVERIFY2(text.startsWith("上次患者数据导入失败。"), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(root + "/images-before-import-20260304-050607")));
        QCOMPARE(TestFile::read(ImportJournal::journalPath(images)), QByteArray("phase=failed\n"));
    }

    // A start that cannot put the old set back refuses, names the folder,
    // and keeps everything for the next try.
    void recoveryThatCannotRollBackKeepsEverything()
    {
        const QString root = m_dir.filePath("work");
        makeOldSet(root);
        QCOMPARE(importKilledAt("moved 4", root), QProcess::CrashExit);
        const QString images = root + "/images";
        const QString kept = root + "/images-before-import-20260304-050607";
        const auto killed = snapshot(root);
        if (QProcess::execute("chattr", {"+i", images}) != 0)
            QSKIP_PRIVILEGE("chattr +i is not available here");
        const ImportJournal::Recovery recovery = ImportJournal::recover(images);
        QProcess::execute("chattr", {"-i", images});
        QCOMPARE(int(recovery.state), int(ImportJournal::Recovery::State::Incomplete));
        QCOMPARE(recovery.keptFolder, kept);
        QVERIFY(ImportJournal::noticeText(recovery).contains(QDir::toNativeSeparators(kept)));
        // Only the staging folder (copies from the archive) went.
        auto expected = killed;
        for (auto it = expected.begin(); it != expected.end();)
            it = it.key().startsWith("images.import-staging") ? expected.erase(it) : std::next(it);
        QCOMPARE(snapshot(root), expected);
    }

    // The program started after an import died half-way: it puts the old set
    // back before it tidies images/, so none of the archive's images is
    // renamed as an unrecorded one and nothing of the import is left.
    void programStartSettlesTheImportFirst()
    {
        resetDatabases();
        {
            MainDatabase db;
            const int patient =
                readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", ""));
            QVERIFY(patient > 0);
            const int record = readValue(db.insertRecord(QString::number(patient), "d", "", ""));
            QVERIFY(record > 0);
            QVERIFY(db.insertResult(record, "11", "images/1.bmp"));
            QVERIFY(db.insertResult(record, "12", "images/2.bmp"));
        }
        forgetDatabaseConnections();
        TestFile::put("images/1.bmp", "older 1");
        TestFile::put("images/2.bmp", "older 2");
        const QStringList bmps = {"*.bmp"};
        const QStringList before = QDir("images").entryList(bmps, QDir::Files, QDir::Name);
        QCOMPARE(before, QStringList({"1.bmp", "2.bmp"}));
        // 1.bmp and 2.bmp replaced, 3.bmp and 4.bmp moved in beside the old database.
        QCOMPARE(importKilledAt("moved 4", m_dir.path()), QProcess::CrashExit);

        startUntilTidied();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QDir("images").entryList(bmps, QDir::Files, QDir::Name), before);
        QCOMPARE(TestFile::read("images/1.bmp"), QByteArray("older 1"));
        QStringList beside = QDir(m_dir.path()).entryList({"images*"}, QDir::AllEntries | QDir::Hidden);
        QCOMPARE(beside, QStringList({"images"}));
    }

    // An export killed half-way leaves its partial archive hidden on the
    // target drive; the next start removes it and nothing else there.
    void killedExportLeftItsPartialArchive()
    {
        QDir("drive").removeRecursively();
        resetDatabases();
        {
            MainDatabase db;
            QVERIFY(readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", "")) > 0);
        }
        forgetDatabaseConnections();
        // Radiographs barely compress: random bytes keep the archive as large.
        const auto removeImages = qScopeGuard([] {
            for (int i = 1; i <= 6; ++i)
                QFile::remove(QStringLiteral("images/noise-%1.raw").arg(i));
        });
        QRandomGenerator random(7);
        for (int i = 1; i <= 6; ++i) {
            QByteArray noise(1 << 20, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            TestFile::put(QStringLiteral("images/noise-%1.raw").arg(i), noise);
        }
        TestFile::put("drive/notes.txt", "the clinic's own file");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kKillExport, "1");
        child.setProcessEnvironment(env);
        child.start(
            QCoreApplication::applicationFilePath(),
            {m_dir.filePath("images"), m_dir.filePath("reportInfo"), m_dir.filePath("drive/backup.zip")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = QDir("drive").entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(left.size(), 2);
        QVERIFY2(left.first().startsWith(".backup.zip.") && QFileInfo("drive/" + left.first()).size() > 0,
                 qPrintable(left.join(' ')));

        startUntilTidied();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QDir("drive").entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
        QCOMPARE(QDir(m_dir.path()).entryList({"images.*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }

    void cleanup()
    {
        PatientArchive::setStepHookForTesting({});
        for (const char *folder : {"work", "reference"}) {
            const QString root = m_dir.filePath(QString::fromLatin1(folder));
            if (QFileInfo::exists(root + "/images"))
                QProcess::execute("chattr", {"-i", root + "/images"});
            QDir(root).removeRecursively();
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kKillAt))
        return runChild(argc, argv);
    if (qEnvironmentVariableIsSet(kKillExport))
        return runExportChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ImportRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importrecovery.moc"
