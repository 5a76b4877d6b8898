/*
 * Drives PatientArchive's export and import and ImportBackup's backup folders against real files
 * in a TestWorkDir. It checks the results with the system's unzip and sqlite3 rather than with the
 * archive code itself. initTestCase builds one main database through MainDatabase and keeps its
 * bytes in m_database; makeDataSet copies those bytes into each data set, so every test starts
 * from the same single patient row. init empties the work folder before each test, so no test sees
 * another's files. Many tests snapshot a folder tree before and after a call, so any change,
 * leftover staging folder or escaped write shows up as a difference.
 */
#include "ImportBackup.h"
#include "ReadValue.h"
#include "MainDatabase.h"
#include "PatientArchive.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <thread>

// The archive functions against real files; the system's unzip is the
// independent reader of what the export wrote. Hand-made hostile archives
// come from tests/data/archive/make_fixtures.py.
class tst_PatientArchive : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Filled once in initTestCase from the file MainDatabase writes. It holds one patient, Li,
    // which later checks count on: the "1|Li" row, and the one row subtracted from every count in
    // the live-writer test.
    QByteArray m_database; // a main database as the program creates it

    // Fixtures are read in place from the source tree through TEST_SOURCE_DIR and are never copied
    // into the work folder, so a test cannot change them.
    static QString fixture(const QString &name)
    {
        return QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/") + name;
    }

    // Builds a 37x23 BMP whose pixels depend on seed, so images of different seeds differ byte for
    // byte and a swapped or stale file fails a comparison. For example, with seed 15 at x = 20 the
    // red channel is (20*15)&255 = 300&255 = 44.
    static QByteArray bmpBytes(int seed)
    {
        QImage image(37, 23, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * seed) & 255, (y * 7 + seed) & 255, (x ^ y) & 255));
        // Encodes into memory rather than to a file, so callers can write the same bytes anywhere
        // and compare against a fresh call later.
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return out;
    }

    // Every file below `root` (relative path -> bytes), folders as "name/".
    static QMap<QString, QByteArray> snapshot(const QString &root) { return folderContents(root); }

    // Lists the entry names in archive order with unzip -Z1, one per line. On a timeout or
    // non-zero exit it returns a single marker name, so a comparison against an expected list
    // fails visibly instead of matching an empty list.
    static QStringList unzipNames(const QString &zip)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {QStringLiteral("<unzip failed>")};
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Extracts one entry to standard output with unzip -p. Unlike unzipNames it ignores the exit
    // code, so a missing entry or a failed read shows up as empty or short bytes in the comparison
    // that follows.
    static QByteArray unzipContent(const QString &zip, const QString &entry)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }

    // A data set like the program's: the database, numbered images, a work
    // file, picture folders and a hidden file.
    QString makeDataSet(const QString &name)
    {
        const QString images = m_dir.filePath(name);
        // Removing any earlier set of the same name first means a data set never carries files
        // from an earlier call within the same test.
        QDir(images).removeRecursively();
        // The database goes under its real name so export treats it as the database. The numbered
        // images, the non-numbered result.bmp, two picture subfolders and a dot file test which
        // entries export keeps: the tests expect only the five top-level visible files in the
        // archive.
        TestFile::put(images + "/VintrasolSQL.db", m_database);
        TestFile::put(images + "/1.bmp", bmpBytes(1));
        TestFile::put(images + "/15.bmp", bmpBytes(15));
        TestFile::put(images + "/2.bmp", bmpBytes(2));
        TestFile::put(images + "/result.bmp", bmpBytes(99));
        TestFile::put(images + "/icon/star_filled.png", "png");
        TestFile::put(images + "/tooth/11.png", "png");
        TestFile::put(images + "/.hidden", "hidden");
        return images;
    }

    // Runs the system's sqlite3 on `file`; its standard output, trimmed.
    static QString sqlite3(const QString &file, const QString &sql)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file, sql});
        // On failure the result is a marker carrying sqlite3's error text, so it compares unequal
        // to any expected value and the message appears in the test log.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("<sqlite3 failed: %1>")
                .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The reports folder where the program keeps it: beside images/.
    static QString reportsBeside(const QString &images)
    {
        // For images at .../b/images this gives .../b/reportInfo, the reports path the tests pass
        // to importArchive.
        return QFileInfo(images).absolutePath() + QStringLiteral("/reportInfo");
    }

    // Reduces an import to its refusal code as an int; the tests treat 0 as an accepted import.
    static int refusalOf(const QString &zip, const QString &images)
    {
        return int(
            PatientArchive::importArchive(zip, images, reportsBeside(images), QDateTime::currentDateTime())
                .refusal);
    }

private slots:
    // Runs once before all tests: it resets the databases, inserts one patient through
    // MainDatabase, then drops the connections before reading the file, so m_database holds the
    // file as written.
    void initTestCase()
    {
        resetDatabases();
        {
            MainDatabase db;
            // The insert must give a positive value through readValue; this patient is the only
            // one every data set carries.
            QVERIFY(readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", "")) > 0);
        }
        // Connections are forgotten before the read so the file on disk is complete and not held
        // open when its bytes are copied.
        forgetDatabaseConnections();
        m_database = TestFile::read(MainDatabase::filePath());
        // Every SQLite 3 file begins with this header string, so a failed or empty write stops the
        // run here instead of in every later test.
        QVERIFY(m_database.startsWith("SQLite format 3"));
    }

    // Runs before each test and deletes every entry directly under the work folder, hidden ones
    // included. QVERIFY makes an entry that cannot be removed fail at once rather than leak into
    // the next test.
    void init()
    {
        const QDir root(m_dir.path());
        for (const QString &entry : root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(root.filePath(entry)).isDir() ? QDir(root.filePath(entry)).removeRecursively()
                                                            : QFile::remove(root.filePath(entry)));
    }

    // Export must write only the top-level visible files under bare names, leaving icon/, tooth/
    // and .hidden out, and the progress callback must end at exactly 1.0.
    void exportHoldsTheTopLevelFilesByBareName()
    {
        const QString images = makeDataSet("images");
        const QString zip = m_dir.filePath("out.zip");
        QVector<double> fractions;
        QString error;
        QVERIFY2(
            PatientArchive::exportArchive(images, QString(), zip, &error, [&](double f) { fractions << f; }),
            qPrintable(error));
        // Listing order: by name ignoring case.
        QCOMPARE(unzipNames(zip), QStringList({"1.bmp", "15.bmp", "2.bmp", "result.bmp", "VintrasolSQL.db"}));
        // Image entries must match the source files byte for byte.
        for (const char *name : {"1.bmp", "15.bmp"})
            QCOMPARE(unzipContent(zip, name), TestFile::read(images + "/" + name));
        // The database goes in as SQLite's copy of it: the same rows.
        const QString copy = m_dir.filePath("copy.db");
        // Writing the entry to a file lets the system's sqlite3 open it, so the row check depends
        // on neither the archive code nor Qt's SQLite driver.
        TestFile::put(copy, unzipContent(zip, "VintrasolSQL.db"));
        // Row id 1 named Li is the patient initTestCase inserted.
        QCOMPARE(sqlite3(copy, "SELECT id, name FROM patients"), QString("1|Li"));
        QVERIFY(!fractions.isEmpty());
        QCOMPARE(fractions.last(), 1.0);
    }

    // The target lies inside the folder being exported, and a file already holds its name.
    void exportIntoTheImagesFolderLeavesTheArchiveOut()
    {
        const QString images = makeDataSet("images");
        const QString zip = images + "/backup.zip";
        // A non-zip file already sits at the target. Export must replace it, and must pack neither
        // it nor its own output into the archive.
        TestFile::put(zip, "an older file in the way");
        QVERIFY(PatientArchive::exportArchive(images, QString(), zip));
        QVERIFY(!unzipNames(zip).contains("backup.zip"));
        // Five entries: the four BMP files and the database, as in
        // exportHoldsTheTopLevelFilesByBareName.
        QCOMPARE(unzipNames(zip).size(), 5);
        // Exporting again over the archive replaces it.
        QVERIFY(PatientArchive::exportArchive(images, QString(), zip));
        QCOMPARE(unzipNames(zip).size(), 5);
    }

    // One row names a target whose parent folders do not exist; the other names the icon folder
    // that makeDataSet creates.
    void exportFailureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no/such/folder/out.zip";
        QTest::newRow("target is a folder") << "images/icon";
    }

    void exportFailureLeavesNoFile()
    {
        QFETCH(QString, target);
        const QString images = makeDataSet("images");
        const QString zip = m_dir.filePath(target);
        // Recorded before the export, so the test can check afterwards that a folder target is
        // neither removed nor replaced by a file.
        const bool wasFolder = QFileInfo(zip).isDir();
        QString error;
        QVERIFY(!PatientArchive::exportArchive(images, QString(), zip, &error));
        // A failed export must still fill in the error text.
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFileInfo(zip).isDir(), wasFolder);
        if (!wasFolder)
            QVERIFY(!QFileInfo::exists(zip));
    }

    // A kill during an export leaves nothing under a name the user sees
    // beside the target: the archive is written under the write helper's
    // hidden name and takes the chosen name only whole.
    void exportShowsNoArchiveUntilItIsWhole()
    {
        const QString images = makeDataSet("images");
        // A separate empty folder, so any file that appears beside the target during the export is
        // seen.
        const QString stick = m_dir.filePath("stick");
        QVERIFY(QDir().mkpath(stick));
        QStringList seen;
        QString error;
        // At each progress call the callback records the files visible in the folder. entryList
        // without QDir::Hidden skips dot-named files, so only a file under a visible name is
        // caught.
        QVERIFY2(PatientArchive::exportArchive(images, QString(), stick + "/out.zip", &error,
                                               [&](double) { seen << QDir(stick).entryList(QDir::Files); }),
                 qPrintable(error));
        // No visible file may appear at any progress point.
        QCOMPARE(seen, QStringList());
        // Afterwards, with hidden files included, only the final name is left, so the working file
        // was renamed rather than left behind beside it.
        QCOMPARE(QDir(stick).entryList(QDir::Files | QDir::Hidden), QStringList{"out.zip"});
        QCOMPARE(unzipNames(stick + "/out.zip").size(), 5);
    }

    // The database copy of an export killed half-way is removed at the next
    // start; anything else beside the images folder stays.
    void exportLeftoversAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        // Only a folder named after the images folder with the .export- suffix and holding a
        // database counts as an export's copy. Each later row differs from it in one way: the
        // separator, the folder name, or being a plain file.
        QTest::newRow("export copy") << "images.export-Ab12Cd" << true;
        QTest::newRow("the user's folder") << "images-export" << false;
        QTest::newRow("another folder's copy") << "photos.export-Ab12Cd" << false;
        QTest::newRow("a file of that name") << "images.export-File01" << false;
    }
    void exportLeftoversAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        makeDataSet("images");
        const QString path = m_dir.filePath(name);
        // The File01 row makes a plain file; every other row makes a folder holding a database
        // copy.
        if (name.endsWith("File01"))
            TestFile::put(path, "a file");
        else
            TestFile::put(path + "/VintrasolSQL.db", m_database);
        // The returned list must name exactly the paths removed, and none when nothing matched.
        const QStringList gone = PatientArchive::removeExportLeftovers(m_dir.filePath("images"));
        QCOMPARE(gone, removed ? QStringList{path} : QStringList());
        QCOMPARE(QFileInfo::exists(path), !removed);
        // The live database beside the leftovers must survive every row.
        QVERIFY(QFileInfo::exists(m_dir.filePath("images/VintrasolSQL.db")));
    }

    // A folder that holds only an empty subfolder has nothing to export, so export must fail and
    // leave no archive.
    void exportOfAnEmptyFolderFails()
    {
        QDir().mkpath(m_dir.filePath("images/icon"));
        QVERIFY(
            !PatientArchive::exportArchive(m_dir.filePath("images"), QString(), m_dir.filePath("out.zip")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("out.zip")));
    }

    // Each row pairs a raw entry name with the EntryProblem checkEntryName must report. Dots count
    // as a parent step only as a whole path part: a..b.bmp and ... pass, while .. after either
    // separator fails. A colon is refused as DrivePart in each position shown: after a drive
    // letter, with or without a separator, and after a file name.
    void entryNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("problem");
        const int none = int(PatientArchive::EntryProblem::None);
        QTest::newRow("bare name") << QByteArray("15.bmp") << none;
        QTest::newRow("folder entry") << QByteArray("sub/") << none;
        QTest::newRow("dots inside a name") << QByteArray("a..b.bmp") << none;
        QTest::newRow("three dots") << QByteArray("...") << none;
        // An empty name is a problem of its own, distinct from a bare name.
        QTest::newRow("empty") << QByteArray() << int(PatientArchive::EntryProblem::Empty);
        QTest::newRow("leading ..") << QByteArray("../x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("trailing ..") << QByteArray("sub/..") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("backslash ..")
            << QByteArray("a\\..\\..\\x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("mixed separators")
            << QByteArray("a/..\\x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("absolute") << QByteArray("/etc/x") << int(PatientArchive::EntryProblem::Absolute);
        QTest::newRow("backslash absolute")
            << QByteArray("\\x") << int(PatientArchive::EntryProblem::Absolute);
        QTest::newRow("drive") << QByteArray("C:\\x") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("drive relative") << QByteArray("c:x") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("stream") << QByteArray("1.bmp:evil") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("line break") << QByteArray("a\nb") << int(PatientArchive::EntryProblem::ControlChar);
    }

    // Compares as ints so a mismatch prints both numbers.
    void entryNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, problem);
        QCOMPARE(int(PatientArchive::checkEntryName(name)), problem);
    }

    // Maps each fixture to the single refusal importArchive must give for it. Later rows cover the
    // database checks and the report-folder rules.
    void hostileArchiveChangesNothing_data()
    {
        using R = PatientArchive::Refusal;
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("refusal");
        for (const char *f :
             {"parent_slash.zip", "nested_parent.zip", "absolute.zip", "backslash_parent.zip",
              "backslash_absolute.zip", "drive_part.zip", "drive_relative.zip", "symlink.zip"})
            QTest::newRow(f) << QString::fromLatin1(f) << int(R::Unsafe);
        // fails on its last entry, after the others were extracted
        QTest::newRow("bad_checksum.zip") << "bad_checksum.zip" << int(R::CannotRead);
        // The fixture script itself serves as a file that is not a zip at all.
        QTest::newRow("not a zip") << "make_fixtures.py" << int(R::CannotRead);
        // A missing archive is refused as unreadable, the same as a corrupt one.
        QTest::newRow("missing") << "no-such.zip" << int(R::CannotRead);
        // an entry that inflates far beyond the size it states
        QTest::newRow("grows_beyond.zip") << "grows_beyond.zip" << int(R::CannotRead);
        // huge_stated.zip is refused on its stated size as TooLarge. grows_beyond.zip above fails
        // only once inflated, as CannotRead.
        QTest::newRow("huge_stated.zip") << "huge_stated.zip" << int(R::TooLarge);
        // An archive with no entries, or with no database entry, is NotPatientData. A database
        // entry that cannot be used as a database is DatabaseUnusable instead.
        QTest::newRow("empty.zip") << "empty.zip" << int(R::NotPatientData);
        QTest::newRow("no_database.zip") << "no_database.zip" << int(R::NotPatientData);
        QTest::newRow("text_database.zip") << "text_database.zip" << int(R::DatabaseUnusable);
        QTest::newRow("empty_database.zip") << "empty_database.zip" << int(R::DatabaseUnusable);
        // A database holds the program's tables as it makes them, and nothing
        // that acts: a trigger that empties the patients on the next insert, a
        // view in place of a table, a table the program never made, a column
        // of another type (with a check that fails every insert).
        QTest::newRow("foreign_database.zip") << "foreign_database.zip" << int(R::DatabaseForeign);
        QTest::newRow("old_database.zip") << "old_database.zip" << int(R::DatabaseForeign);
        QTest::newRow("trigger") << "db_trigger.zip" << int(R::DatabaseForeign);
        QTest::newRow("view") << "db_view.zip" << int(R::DatabaseForeign);
        QTest::newRow("extra table") << "db_extra_table.zip" << int(R::DatabaseForeign);
        QTest::newRow("changed column type") << "db_changed_type.zip" << int(R::DatabaseForeign);
        // Report entries: a patient folder holds files only, of report size.
        for (const char *f : {"report_too_deep.zip", "report_at_top.zip", "report_dot_folder.zip"})
            QTest::newRow(f) << QString::fromLatin1(f) << int(R::Unsafe);
        // A folder's own name, carried in its entry's comment, is one folder
        // of its own.
        QTest::newRow("report_name_climbs.zip") << "report_name_climbs.zip" << int(R::Unsafe);
        QTest::newRow("report_names_merge.zip") << "report_names_merge.zip" << int(R::Unsafe);
        QTest::newRow("report_huge.zip") << "report_huge.zip" << int(R::CannotRead);
        QTest::newRow("report_bad_checksum.zip") << "report_bad_checksum.zip" << int(R::CannotRead);
        // A name given twice: which of the two would count is no backup's choice.
        QTest::newRow("duplicate_name.zip") << "duplicate_name.zip" << int(R::CannotRead);
        QTest::newRow("duplicate_report.zip") << "duplicate_report.zip" << int(R::CannotRead);
    }

    // Each fixture is imported over a full data set with a report already in place. The whole work
    // tree, images and reports alike, must compare equal afterwards, so a refused import leaves no
    // staging folder, backup or partly moved file.
    void hostileArchiveChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(int, refusal);
        // The data set sits one level down in work/, so the snapshot covers the folders beside
        // images/ where staging and backup folders would go.
        const QString images = makeDataSet("work/images");
        TestFile::put(m_dir.filePath("work/reportInfo/Li7/1.xml"), "the clinic's report");
        const auto before = snapshot(m_dir.filePath("work"));
        const PatientArchive::ImportResult result = PatientArchive::importArchive(
            fixture(file), images, reportsBeside(images), QDateTime::currentDateTime());
        QCOMPARE(int(result.refusal), refusal);
        // Every refusal must carry detail text and name no backup folder.
        QVERIFY(!result.detail.isEmpty());
        QVERIFY(result.backupDir.isEmpty());
        // Neither the folder nor anything beside it (staging, backup, escapes)
        // changed.
        QCOMPARE(snapshot(m_dir.filePath("work")), before);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("evil.bmp")));
        // Also checks two paths outside the tree for an evil.bmp that an entry name escaping the
        // target might have written.
        QVERIFY(!QFileInfo::exists("/tmp/evil.bmp"));
    }

    // Every refusal other than None must have its own non-empty text. The set of texts is as large
    // as the list only if no two refusals share a text, and None alone maps to an empty text.
    void everyRefusalHasItsText()
    {
        using R = PatientArchive::Refusal;
        QSet<QString> texts;
        const QVector<R> refusals = {R::CannotRead,      R::Unsafe,   R::NotPatientData, R::DatabaseUnusable,
                                     R::DatabaseForeign, R::TooLarge, R::NotWritable,    R::Unsettled};
        for (R r : refusals)
            texts.insert(QString::fromUtf8(PatientArchive::refusalText(r)));
        QCOMPARE(texts.size(), refusals.size());
        QVERIFY(!texts.contains(QString()));
        QCOMPARE(QString::fromUtf8(PatientArchive::refusalText(R::None)), QString());
    }

    // A file where the staging folder goes: no folder can be made there, as
    // on a read-only disk (a test running as root writes into read-only
    // folders).
    void unwritableStagingIsRefusedAsSuch()
    {
        const QString images = makeDataSet("work/images");
        // stagingDir gives the path importArchive stages into. A file at that path blocks creating
        // the folder, the way a read-only disk would, even for root.
        TestFile::put(PatientArchive::stagingDir(images), "in the way");
        const auto before = snapshot(m_dir.filePath("work"));
        // with_folder.zip imports when nothing is in the way (see
        // importWithoutReplacedFilesKeepsNoBackup), so NotWritable here comes from the blocked
        // staging path.
        QCOMPARE(refusalOf(fixture("with_folder.zip"), images), int(PatientArchive::Refusal::NotWritable));
        // The blocking file and the data set must be left exactly as they were.
        QCOMPARE(snapshot(m_dir.filePath("work")), before);
    }

    // Exports data set a and imports it over b, which holds older copies of some files and files
    // the archive lacks. The archive's files overwrite, the others stay, and each overwritten file
    // is moved into a dated backup folder.
    void roundTripOverwritesAndKeepsOtherFiles()
    {
        const QString source = makeDataSet("a/images");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, QString(), zip));

        const QString target = m_dir.filePath("b/images");
        // 1.bmp and the database collide with archive entries, 40.bmp and the icon do not, and the
        // journal belongs to the database being replaced.
        TestFile::put(target + "/1.bmp", "older content");
        TestFile::put(target + "/VintrasolSQL.db", "older database");
        TestFile::put(target + "/40.bmp", bmpBytes(40));
        TestFile::put(target + "/icon/star_filled.png", "kept picture");
        TestFile::put(target + "/VintrasolSQL.db-journal", "the live database's journal");
        // The old database's journal leaves with it.
        const QMap<QString, QByteArray> replaced = {
            {"1.bmp", "older content"},
            {"VintrasolSQL.db", "older database"},
            {"VintrasolSQL.db-journal", "the live database's journal"}};
        QVector<double> fractions;
        // A fixed time makes the backup folder's name predictable: 2026-03-04 05:06:07 gives the
        // suffix 20260304-050607.
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        const PatientArchive::ImportResult result = PatientArchive::importArchive(
            zip, target, reportsBeside(target), when, [&](double f) { fractions << f; });
        QVERIFY2(result.ok(), qPrintable(result.detail));
        // The replaced files wait beside the folder, under the import's time.
        QCOMPARE(result.backupDir, m_dir.filePath("b/images-before-import-20260304-050607"));
        // The backup must hold exactly the replaced files and nothing that stayed.
        QCOMPARE(snapshot(result.backupDir), replaced);

        // Expected tree: the source minus what export leaves out (.hidden and tooth/), plus the
        // target's own untouched files, with the target's icon kept over the source's.
        QMap<QString, QByteArray> expected = snapshot(source);
        expected.remove(".hidden");
        expected.remove("tooth/");
        expected.remove("tooth/11.png");
        expected.insert("40.bmp", bmpBytes(40));
        expected.insert("icon/star_filled.png", "kept picture");
        // The database is compared with the archive's entry, which is SQLite's copy made at
        // export, not with the source file's bytes.
        expected.insert("VintrasolSQL.db", unzipContent(zip, "VintrasolSQL.db"));
        QCOMPARE(snapshot(target), expected);
        // Only the images folder and its backup are left beside each other; no staging folder
        // remains.
        QCOMPARE(QDir(m_dir.filePath("b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"images", "images-before-import-20260304-050607"}));
        QVERIFY(!fractions.isEmpty());
        QCOMPARE(fractions.last(), 1.0);
    }

    // An older backup: the tables the program reads as it makes them, the
    // others missing, and the index versions before the covering one made.
    // It comes in, and the program takes it up.
    void olderSchemaImportsAndIsTakenUp()
    {
        // Connections are dropped before the import replaces the database file under them, and
        // again after the insert so sqlite3 reads a closed file.
        forgetDatabaseConnections();
        const QString images = m_dir.filePath("images");
        QVERIFY(QDir().mkpath(images));
        // images starts empty, so the fixture's database is the only one present.
        const PatientArchive::ImportResult result = PatientArchive::importArchive(
            fixture("db_older_schema.zip"), images, reportsBeside(images), QDateTime::currentDateTime());
        QVERIFY2(result.ok(), qPrintable(result.detail));
        {
            MainDatabase db;
            // Opening MainDatabase on the imported file and inserting a patient must succeed on
            // the older schema.
            QVERIFY(readValue(db.insertPatient("139", "d", "Zhao", "1", "1990-01-01", "", "0", "", "")) > 0);
        }
        forgetDatabaseConnections();
        const QString file = images + "/VintrasolSQL.db";
        // The fixture's one row and the new one, in id order.
        QCOMPARE(sqlite3(file, "SELECT name FROM patients ORDER BY id"), QString("fixture\nZhao"));
        // Both names must now be present in sqlite_master, so the program's use of the database
        // added what the older schema lacked.
        QCOMPARE(sqlite3(file, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('hinttext', "
                               "'patients_doctor_recent')"),
                 QString("2"));
    }

    // Empty -journal and -wal files must stay out of the archive: the listing is the same five
    // names as without them.
    void databaseSideFilesStayOut()
    {
        const QString images = makeDataSet("images");
        // As SQLite leaves them between transactions: present, not hot.
        TestFile::put(images + "/VintrasolSQL.db-journal", "");
        TestFile::put(images + "/VintrasolSQL.db-wal", "");
        const QString zip = m_dir.filePath("out.zip");
        QVERIFY(PatientArchive::exportArchive(images, QString(), zip));
        QCOMPARE(unzipNames(zip), QStringList({"1.bmp", "15.bmp", "2.bmp", "result.bmp", "VintrasolSQL.db"}));

        // A journal in an archive is not restored beside the database.
        QFile::remove(images + "/VintrasolSQL.db-journal");
        // The live journal is removed first, so a journal present after the import could only have
        // come from the archive's journal entry.
        QVERIFY(refusalOf(fixture("with_journal.zip"), images) == 0);
        QVERIFY(!QFileInfo::exists(images + "/VintrasolSQL.db-journal"));
        // The fixture's 8.bmp arrived, so the import went through even though the journal stayed
        // out.
        QCOMPARE(TestFile::read(images + "/8.bmp").size(), 66);
    }

    // Importing into an empty images folder replaces nothing, so no backup folder is made and
    // fresh/ holds only images.
    void importWithoutReplacedFilesKeepsNoBackup()
    {
        const QString images = m_dir.filePath("fresh/images");
        QVERIFY(QDir().mkpath(images));
        const PatientArchive::ImportResult result = PatientArchive::importArchive(
            fixture("with_folder.zip"), images, reportsBeside(images), QDateTime::currentDateTime());
        QVERIFY2(result.ok(), qPrintable(result.detail));
        QVERIFY(result.backupDir.isEmpty());
        QCOMPARE(QDir(m_dir.filePath("fresh")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"images"}));
    }

    // Rows go in as transactions of kBatch while exports run: every exported
    // database must pass the system sqlite3's check and hold whole batches.
    void exportWhileRowsAreWrittenIsConsistent()
    {
        // The size of each writer transaction. Each export's patient count, less the one initial
        // patient, must be a multiple of it; for example, 151 rows gives 150, three whole batches.
        constexpr int kBatch = 50;
        const QString images = makeDataSet("live/images");
        const QString live = images + "/VintrasolSQL.db";
        // stop ends the writer. committed counts rows in finished batches, and the loop also ends
        // at 4000 rows, so the writer stops even if the exports run long.
        std::atomic<bool> stop{false};
        std::atomic<int> committed{0};
        QString writerError; // read only after join
        // The writer opens its own named connection on the live file inside its thread. The inner
        // block ends every use of the connection before removeDatabase runs.
        std::thread writer([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
                db.setDatabaseName(live);
                // Waits up to 30 seconds for a lock rather than failing at once while an export
                // reads the file.
                db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=30000");
                if (!db.open())
                    writerError = db.lastError().text();
                QSqlQuery q(db);
                // A small cache spills a transaction's pages into the file
                // before it commits.
                q.exec("PRAGMA cache_size = 2");
                // 400-character values make each batch span many pages, so with the tiny cache,
                // pages reach the file before the commit.
                const QString note(400, QLatin1Char('x'));
                // Stops on the first error, when stop is set, or at 4000 rows, whichever comes
                // first.
                while (writerError.isEmpty() && !stop.load() && committed.load() < 4000) {
                    // Each batch is one transaction, so a consistent copy holds either all of a
                    // batch's kBatch rows or none of them.
                    db.transaction();
                    for (int i = 0; i < kBatch && writerError.isEmpty(); ++i) {
                        q.prepare("INSERT INTO patients (name, phone, allergic) VALUES (?, ?, ?)");
                        q.addBindValue(QStringLiteral("w%1").arg(i));
                        q.addBindValue(QString::number(i));
                        q.addBindValue(note);
                        if (!q.exec())
                            writerError = q.lastError().text();
                    }
                    if (writerError.isEmpty() && !db.commit())
                        writerError = db.lastError().text();
                    committed += kBatch;
                }
                // Releases the statement before close, so the connection closes with no active
                // query.
                q.finish();
                db.close();
            }
            // Placed outside the block, so no QSqlDatabase object is alive when the connection is
            // removed.
            QSqlDatabase::removeDatabase("writer");
        });
        // Waits until at least one batch is in, so every export has writer rows to be measured
        // against.
        QTRY_VERIFY(committed.load() >= kBatch);
        // Rows in finished batches before the first export; every copy must hold at least these.
        const int before = committed.load();
        for (int n = 0; n < 4; ++n) {
            const QString zip = m_dir.filePath(QStringLiteral("live/out%1.zip").arg(n));
            QString error;
            QVERIFY2(PatientArchive::exportArchive(images, QString(), zip, &error), qPrintable(error));
            const QString copy = m_dir.filePath(QStringLiteral("live/copy%1.db").arg(n));
            TestFile::put(copy, unzipContent(zip, "VintrasolSQL.db"));
            // quick_check returns "ok" only for a file that passes SQLite's integrity check.
            QCOMPARE(sqlite3(copy, "PRAGMA quick_check"), QString("ok"));
            // One patient came with the data set; the writer's come in whole batches.
            const int rows = sqlite3(copy, "SELECT COUNT(*) FROM patients").toInt();
            QVERIFY2((rows - 1) % kBatch == 0, qPrintable(QString::number(rows)));
            // Every export starts after before was read, so its copy must hold at least that many
            // writer rows.
            QVERIFY(rows - 1 >= before);
        }
        stop = true;
        writer.join();
        // writerError is read only after join, since the writer thread sets it without a lock.
        QVERIFY2(writerError.isEmpty(), qPrintable(writerError));
    }

    // The prune time is 2026-03-10 12:00. The first row keeps a backup 5 days old and drops one 18
    // days old. 20260303-120000 is exactly seven days old and stays, while 20260303-115959, one
    // second older, goes.
    void backupsArePrunedOnlyAfterASoundStart_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("young and old")
            << QStringList{"images-before-import-20260305-120000", "images-before-import-20260220-120000"}
            << QStringList{"images-before-import-20260305-120000"};
        // Seven days to the second is still kept.
        QTest::newRow("exactly seven days") << QStringList{"images-before-import-20260303-120000"}
                                            << QStringList{"images-before-import-20260303-120000"};
        QTest::newRow("a second more")
            << QStringList{"images-before-import-20260303-115959"} << QStringList{};
        // Other folders beside images/ are never touched.
        QTest::newRow("foreign names") << QStringList{"images-before-import-x", "images.import-staging",
                                                      "other-before-import-20200101-000000"}
                                       << QStringList{"images-before-import-x", "images.import-staging",
                                                      "other-before-import-20200101-000000"};
    }

    // Makes each backup folder with one file beside w/images, prunes at the fixed time, then
    // compares the folders left, minus images, with the expected ones. kept is sorted to match the
    // name order entryList returns.
    void backupsArePrunedOnlyAfterASoundStart()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, kept);
        QVERIFY(QDir().mkpath(m_dir.filePath("w/images")));
        for (const QString &f : folders)
            TestFile::put(m_dir.filePath("w/" + f + "/1.bmp"), "old");
        ImportBackup::pruneAfterSoundStart(m_dir.filePath("w/images"),
                                           QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        QStringList left = QDir(m_dir.filePath("w")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        left.removeAll("images");
        std::sort(kept.begin(), kept.end());
        QCOMPARE(left, kept);
    }

    // With no backup folder yet, the note is empty. newFolder builds names from the time, folders
    // lists them newest first, and the note must end with the newest path in native separators.
    void failedStartNamesTheNewestBackup()
    {
        const QString images = m_dir.filePath("w/images");
        QVERIFY(QDir().mkpath(images));
        QCOMPARE(ImportBackup::startFailureNote(images), QString());
        const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString first = ImportBackup::newFolder(images, t.addDays(-1));
        QVERIFY(QDir().mkpath(first));
        const QString second = ImportBackup::newFolder(images, t);
        QVERIFY(QDir().mkpath(second));
        // Two imports in one second get two folders.
        const QString third = ImportBackup::newFolder(images, t);
        // Same time as second, and second's folder already exists, so newFolder appends -2.
        QCOMPARE(third, second + "-2");
        QVERIFY(QDir().mkpath(third));
        // Newest first: the -2 folder, then the one at t, then the one a day earlier.
        QCOMPARE(ImportBackup::folders(images), QStringList({third, second, first}));
        const QString note = ImportBackup::startFailureNote(images);
        // Invisible direction marks keep the path whole in right-to-left text.
        QString visible = note;
        // U+200E is the left-to-right mark, and U+2066 and U+2069 open and close a left-to-right
        // isolate. Removing them leaves the plain path to compare.
        visible.remove(QChar(0x200E)).remove(QChar(0x2066)).remove(QChar(0x2069));
        QVERIFY2(visible.endsWith(QDir::toNativeSeparators(third)), qPrintable(note));
    }

    // Two patient folders with their markers, as the report editor leaves
    // them; files beside the folders and deeper folders are no reports.
    void makeReports(const QString &reports, const QByteArray &tag)
    {
        // Clears the folder first, so each call leaves exactly these five files. tag records which
        // call made a report's content.
        QDir(reports).removeRecursively();
        TestFile::put(reports + "/Li7/.patient-id", "7");
        TestFile::put(reports + "/Li7/1.xml", "<report>Li 1 " + tag + "</report>");
        TestFile::put(reports + "/Li7/2.xml", "<report>Li 2 " + tag + "</report>");
        TestFile::put(reports + "/Wang12/.patient-id", "12");
        TestFile::put(reports + "/Wang12/1.xml", "<report>Wang 1 " + tag + "</report>");
    }

    // Only the direct files of patient folders go under reportInfo/. The stray top-level file and
    // the deeper folder are left out, and a reportInfo/ folder entry comes first.
    void exportCarriesTheReportFolders()
    {
        const QString images = makeDataSet("a/images");
        const QString reports = m_dir.filePath("a/reportInfo");
        makeReports(reports, "a");
        TestFile::put(reports + "/stray.txt", "not in a patient folder");
        TestFile::put(reports + "/Li7/deeper/x.xml", "not a report of the folder");
        const QString zip = m_dir.filePath("out.zip");
        QVERIFY(PatientArchive::exportArchive(images, reports, zip));
        QCOMPARE(unzipNames(zip),
                 QStringList({"1.bmp", "15.bmp", "2.bmp", "result.bmp", "VintrasolSQL.db", "reportInfo/",
                              "reportInfo/Li7/.patient-id", "reportInfo/Li7/1.xml", "reportInfo/Li7/2.xml",
                              "reportInfo/Wang12/.patient-id", "reportInfo/Wang12/1.xml"}));
        QCOMPARE(unzipContent(zip, "reportInfo/Wang12/1.xml"), QByteArray("<report>Wang 1 a</report>"));

        // No reports yet: the archive still says it carries them (none).
        QVERIFY(PatientArchive::exportArchive(images, m_dir.filePath("a/none"), zip));
        QCOMPARE(unzipNames(zip).mid(5), QStringList({"reportInfo/"}));
    }

    void importReplacesTheReportsAndKeepsTheOldOnes_data()
    {
        QTest::addColumn<bool>("hadReports");
        QTest::newRow("reports in place") << true;
        QTest::newRow("no reports yet") << false;
    }

    // Imports a backup holding Li7 and Wang12 over b, which has either its own reports, Li7 and
    // Zhao3, or none. Afterwards the reports are exactly the archived ones, Zhao3 gone, and the
    // old ones sit under the backup's reportInfo.
    void importReplacesTheReportsAndKeepsTheOldOnes()
    {
        QFETCH(bool, hadReports);
        const QString source = makeDataSet("a/images");
        makeReports(m_dir.filePath("a/reportInfo"), "archived");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, m_dir.filePath("a/reportInfo"), zip));

        const QString target = makeDataSet("b/images");
        const QString reports = m_dir.filePath("b/reportInfo");
        // Folder keys end in "/" with empty bytes, as snapshot lists them; only the file keys are
        // written to disk.
        const QMap<QString, QByteArray> old = {
            {"Li7/", {}},   {"Li7/.patient-id", "7"},   {"Li7/1.xml", "<report>Li 1 today</report>"},
            {"Zhao3/", {}}, {"Zhao3/.patient-id", "3"}, {"Zhao3/1.xml", "a report made after the backup"}};
        if (hadReports)
            for (auto it = old.begin(); it != old.end(); ++it)
                if (!it.key().endsWith('/'))
                    TestFile::put(reports + "/" + it.key(), it.value());
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        const PatientArchive::ImportResult result = PatientArchive::importArchive(zip, target, reports, when);
        QVERIFY2(result.ok(), qPrintable(result.detail));
        const QMap<QString, QByteArray> archived = {{"Li7/", {}},
                                                    {"Li7/.patient-id", "7"},
                                                    {"Li7/1.xml", "<report>Li 1 archived</report>"},
                                                    {"Li7/2.xml", "<report>Li 2 archived</report>"},
                                                    {"Wang12/", {}},
                                                    {"Wang12/.patient-id", "12"},
                                                    {"Wang12/1.xml", "<report>Wang 1 archived</report>"}};
        QCOMPARE(snapshot(reports), archived);
        // The replaced reports wait beside the replaced images.
        const QString kept = m_dir.filePath("b/images-before-import-20260304-050607/reportInfo");
        // Without earlier reports, no reportInfo backup is made.
        QCOMPARE(QFileInfo::exists(kept), hadReports);
        if (hadReports)
            QCOMPARE(snapshot(kept), old);
        // The reports folder sits beside images and its backup, and nothing else is left.
        QCOMPARE(QDir(m_dir.filePath("b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"images", "images-before-import-20260304-050607", "reportInfo"}));
    }

    // Older versions joined a pasted name and the id as they stood: a page
    // break, a colon. No entry may hold such a name, yet the backup holds
    // every report, and a restore into a new installation puts each back
    // where it was (the settling of unmarked folders reads their names).
    void reportFoldersOfEveryNameComeBack()
    {
        // The report folders have names with a form feed, a colon, control characters, and one
        // named as an escaped form would be. All must survive export and import byte for byte.
        const QString source = makeDataSet("a/images");
        const QString reports = m_dir.filePath("a/reportInfo");
        const QMap<QString, QByteArray> files = {
            {"Wang\fLi12/1.xml", "<report><patientName>Wang Li</patientName></report>"},
            {"Wang\fLi12/1.xml.previous", "<report>the copy of a save</report>"},
            {"Li:Na7/.patient-id", "id=7\ncreated_at=2020-01-02 03:04:05\n"},
            {"Li:Na7/1.xml", "<report>Li Na 1</report>"},
            {"Li:Na7/2.xml", "<report>Li Na 2</report>"},
            // Named as the escaped form of the one above would be.
            {"Li%3ANa7/1.xml", "<report>a folder of that very name</report>"},
            {"Zhao\x01\x1b:3/1.xml", "<report>Zhao</report>"},
            {"Zhao3/1.xml", "<report>another Zhao</report>"}};
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            TestFile::put(reports + "/" + it.key(), it.value());
        const QMap<QString, QByteArray> before = snapshot(reports);
        // Eight files in five folders: Wang\fLi12, Li:Na7, Li%3ANa7, the control-character Zhao
        // folder, and Zhao3.
        QCOMPARE(before.size(), files.size() + 5); // the folders too
        const QString zip = m_dir.filePath("a/backup.zip");
        QString error;
        QVERIFY2(PatientArchive::exportArchive(source, reports, zip, &error), qPrintable(error));
        const QStringList names = unzipNames(zip);
        // Seven names contain .xml. The pattern is unanchored, so 1.xml.previous counts, while
        // .patient-id does not.
        QCOMPARE(names.filter(QRegularExpression("\\.xml")).size(), 7);
        // Every name the export wrote must pass checkEntryName, so the odd folder names cannot
        // appear in entry names as written.
        for (const QString &name : names)
            QCOMPARE(int(PatientArchive::checkEntryName(name.toUtf8())),
                     int(PatientArchive::EntryProblem::None));

        const QString target = m_dir.filePath("b/images");
        QVERIFY(QDir().mkpath(target));
        // The target has no reports folder yet, as in a new installation.
        const PatientArchive::ImportResult result = PatientArchive::importArchive(
            zip, target, m_dir.filePath("b/reportInfo"), QDateTime::currentDateTime());
        QVERIFY2(result.ok(), qPrintable(result.detail));
        // The restored tree must equal the source, with every odd folder name included.
        QCOMPARE(snapshot(m_dir.filePath("b/reportInfo")), before);
    }

    // A report file of a name no entry can hold is no file any version
    // wrote; the export names it rather than leave it out.
    void reportFileOfAnUnstorableNameFailsTheExport()
    {
        // 3:4.xml is a report file whose own name checkEntryName refuses. The export must fail,
        // name the full path in both error and unstorable, and leave no archive.
        const QString images = makeDataSet("a/images");
        const QString reports = m_dir.filePath("a/reportInfo");
        makeReports(reports, "a");
        TestFile::put(reports + "/Li7/3:4.xml", "<report>odd</report>");
        const QString zip = m_dir.filePath("out.zip");
        QString error;
        QString unstorable;
        QVERIFY(!PatientArchive::exportArchive(images, reports, zip, &error, {}, &unstorable));
        QVERIFY2(error.contains(reports + "/Li7/3:4.xml"), qPrintable(error));
        QCOMPARE(unstorable, reports + "/Li7/3:4.xml");
        QVERIFY(!QFileInfo::exists(zip));
    }

    // An archive written before reports were carried restores the images and
    // leaves the reports where they are.
    void olderArchiveLeavesTheReportsAlone()
    {
        // Exporting with no reports path gives an archive with no reportInfo/ entry.
        const QString source = makeDataSet("a/images");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, QString(), zip));
        QVERIFY(!unzipNames(zip).contains("reportInfo/"));

        const QString target = makeDataSet("b/images");
        TestFile::put(target + "/1.bmp", "changed");
        const QString reports = m_dir.filePath("b/reportInfo");
        makeReports(reports, "today");
        const auto before = snapshot(reports);
        const PatientArchive::ImportResult result =
            PatientArchive::importArchive(zip, target, reports, QDateTime::currentDateTime());
        QVERIFY2(result.ok(), qPrintable(result.detail));
        // The changed image is restored from the archive, the reports are untouched, and the
        // backup holds no reportInfo.
        QCOMPARE(TestFile::read(target + "/1.bmp"), bmpBytes(1));
        QCOMPARE(snapshot(reports), before);
        QVERIFY(!QFileInfo::exists(result.backupDir + "/reportInfo"));
    }

    // Imports with_folder.zip over a full data set. Its folder entry becomes sub/, files inside
    // the folder land there, and top-level files land beside the database.
    void folderEntriesBecomeFolders()
    {
        const QString images = makeDataSet("images");
        QVERIFY(PatientArchive::importArchive(fixture("with_folder.zip"), images, reportsBeside(images)));
        QVERIFY(QFileInfo(images + "/sub").isDir());
        QCOMPARE(TestFile::read(images + "/sub/7.bmp").size(), 66);
        QCOMPARE(TestFile::read(images + "/8.bmp").size(), 66);
    }

    // "2.bmp" cannot replace a folder of that name: the files moved in before
    // it go back out and the replaced ones come back.
    void failureWhileMovingPutsEverythingBack()
    {
        // The target holds an older 1.bmp and a folder named 2.bmp. The import must fail, name
        // 2.bmp in its error, and leave work/ exactly as before, the older 1.bmp included.
        const QString source = makeDataSet("a/images");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, QString(), zip));

        const QString target = m_dir.filePath("work/images");
        TestFile::put(target + "/1.bmp", "older one");
        TestFile::put(target + "/2.bmp/inside", "a folder where a file should go");
        const auto before = snapshot(m_dir.filePath("work"));
        QString error;
        QVERIFY(!PatientArchive::importArchive(zip, target, reportsBeside(target), &error));
        QVERIFY(error.contains("2.bmp"));
        QCOMPARE(snapshot(m_dir.filePath("work")), before);
    }
};

// Runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(tst_PatientArchive)
#include "tst_patientarchive.moc"
