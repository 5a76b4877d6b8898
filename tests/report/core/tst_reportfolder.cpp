/*
 * Checks that report folders are tied to a patient through a marker file holding the patient's id
 * and creation time, and not through the folder name built from name and id. Each test builds a
 * ReportFileFixture, whose temporary directory holds reportInfo, and lays folders, reports and
 * markers on disk. It then drives either the fixture's print_file_manager (save, list, read) or
 * ReportFolder's static helpers: settleLegacyFolders, servesPatient, folderName and sameOnWindows.
 * Reads are proved to leave the disk untouched by comparing byte snapshots taken before and after.
 * Settling is given a PatientLookup built from a map of database rows, and two tests need chattr's
 * immutable attribute, skipping without it.
 */
#include "DailyLog.h"
#include "PrivilegeSkip.h"
#include "ReportFileFixture.h"
#include "ReportFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

// Reports follow their patient: folders are found by the patient they serve
// (id and creation time), not by the name they were made under.
Q_DECLARE_METATYPE(ReportFolder::Patient)

class tst_ReportFolder : public QObject
{
    Q_OBJECT

private slots:
    void renamedPatientKeepsReports();
    void joinedNamesNeverShareAFolder();
    void markerNamesIdAndCreation_data();
    void markerNamesIdAndCreation();
    void foldersBeforeIdentityMarkers_data();
    void foldersBeforeIdentityMarkers();
    void sharedFolderIsSplitOnASave();
    void markerNotWrittenFailsTheSave();
    void legacyFoldersAreSettledOnce();
    void settlingSplitsSharedFolders_data();
    void settlingSplitsSharedFolders();
    void folderASettlingCouldNotMarkIsNobodys();
    void unreadPatientsGiveNoFolderAway_data();
    void unreadPatientsGiveNoFolderAway();
    void settledFoldersAreFoundByMarkerAlone_data();
    void settledFoldersAreFoundByMarkerAlone();
    void newReportTakesAnUnusedNumber_data();
    void newReportTakesAnUnusedNumber();
    void folderNamesWindowsAccepts_data();
    void folderNamesWindowsAccepts();
    void windowsCaseRule_data();
    void windowsCaseRule();
};

using Files = QMap<QString, QByteArray>;               // path below the reports folder: bytes
using Patients = QMap<QString, ReportFolder::Patient>; // id: the database's row

// Wraps a fixed map of rows as a PatientLookup. The lambda captures rows by value, so the callable
// can outlive the caller's map. It answers false for an id not in the map, and true after filling
// *patient with that row. It never gives the empty "could not read" answer, which
// unreadPatientsGiveNoFolderAway builds on its own.
static ReportFolder::PatientLookup lookupIn(const Patients &rows)
{
    return [rows](const QString &id, ReportFolder::Patient *patient) {
        if (!rows.contains(id))
            return false;
        *patient = rows.value(id);
        return true;
    };
}

// A report as older versions wrote it, naming its patient.
static QByteArray report(const QString &storedName, const QString &text)
{
    // An empty storedName leaves the patientName element out entirely, which is how these tests
    // model a report naming nobody. arg inserts name and text unescaped, so the control characters
    // in the settling rows reach the bytes raw.
    const QString patient =
        storedName.isEmpty() ? QString() : "<patientName>" + storedName + "</patientName>";
    return QString("<report>%1<textData><textVector><text>%2</text></textVector></textData></report>")
        .arg(patient, text)
        .toUtf8();
}

// Builds a full two-line marker. For example, fullMarker("12", kBorn) gives
// "id=12\ncreated_at=2025-04-01 09:30:00\n". fullMarker("", "") is what a folder left to nobody is
// expected to hold.
static QByteArray fullMarker(const QString &id, const QString &created)
{
    return ("id=" + id + "\ncreated_at=" + created + "\n").toUtf8();
}

// Each key is a path relative to root, such as "Li12/1.xml", so one map describes a whole tree.
// The parent folder is created before its file is written, and every write must store all of its
// bytes.
static void lay(const QString &root, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QVERIFY(QDir().mkpath(QFileInfo(root + "/" + it.key()).path()));
        QFile file(root + "/" + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), qint64(it.value().size()));
    }
}

// get_report_list returns one string list per report. Only its first entry, the report's number,
// is kept, so comparisons check which reports are listed and in what order.
static QStringList names(const QList<QStringList> &list)
{
    QStringList out;
    for (const QStringList &entry : list)
        out << entry.value(0);
    return out;
}

// Reads one report and follows the nesting that report() writes: the textData array, its first
// text vector, then that vector's first text. The layout node is an out parameter that the tests
// never inspect.
static QString firstText(PRINT::FILEMANAGER::print_file_manager *files, const QString &name,
                         const QString &id, const QString &report)
{
    QDomNode layout;
    return files->read_patient_report(name, id, report, layout, kBorn)
        .value("textData")
        .toArray()
        .first()
        .toArray()
        .first()
        .toString();
}

// Report 1 is saved for Wang, id 12, and then looked up under the name Wong with the same id and
// creation time. The list, the read and a second save all find the folder Wang12, so a rename
// changes neither which folder serves the patient nor that folder's name.
void tst_ReportFolder::renamedPatientKeepsReports()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"before"}}, {{""}}, QDomNode(), kBorn));
    // The list does not show the folder's marker.
    QCOMPARE(names(f.files->get_report_list("Wang", "12", kBorn)), QStringList{"1"});

    // Same id and creation time under a new name: the folder is found through its marker, since
    // Wong12 does not exist.
    QCOMPARE(names(f.files->get_report_list("Wong", "12", kBorn)), QStringList{"1"});
    QCOMPARE(firstText(f.files, "Wong", "12", "1"), QString("before"));
    // The save for the renamed patient goes into the existing folder and takes the next number, 2.
    QVERIFY(f.files->save_patient_report("2", "12", "Wong", 0, {{"after"}}, {{""}}, QDomNode(), kBorn));
    QCOMPARE(names(f.files->get_report_list("Wong", "12", kBorn)), (QStringList{"1", "2"}));
    // Only Wang12 exists afterwards, which shows the save under Wong did not make a Wong12.
    QCOMPARE(QDir(f.dir.path() + "/reportInfo").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"Wang12"});
    // Another patient of the old name sees none of them.
    QVERIFY(f.files->get_report_list("Wang", "13", kBorn).isEmpty());
}

// "Li" with id "12" and "Li1" with id "2" both join to the text "Li12". The second patient must
// get a folder of its own, Li1_2, because the plain join is already taken. Each patient must read
// only its own report 1.
void tst_ReportFolder::joinedNamesNeverShareAFolder()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Li", 0, {{"Li 12"}}, {{""}}, QDomNode(), kBorn));
    // Before Li1 2 has saved anything, the marker Li's save wrote into Li12 already keeps that
    // folder from being listed or read for id 2.
    QVERIFY(f.files->get_report_list("Li1", "2", kBorn).isEmpty());
    QDomNode layout;
    QVERIFY(f.files->read_patient_report("Li1", "2", "1", layout, kBorn).isEmpty());

    // The second save cannot use Li12, so folderName picks the name with an underscore between
    // name and id.
    QVERIFY(f.files->save_patient_report("1", "2", "Li1", 0, {{"Li1 2"}}, {{""}}, QDomNode(), kBorn));
    QCOMPARE(firstText(f.files, "Li", "12", "1"), QString("Li 12"));
    QCOMPARE(firstText(f.files, "Li1", "2", "1"), QString("Li1 2"));
    QCOMPARE(names(f.files->get_report_list("Li", "12", kBorn)), QStringList{"1"});
    QCOMPARE(names(f.files->get_report_list("Li1", "2", kBorn)), QStringList{"1"});
    QVERIFY(QFile::exists(f.dir.path() + "/reportInfo/Li12/1.xml"));
    QVERIFY(QFile::exists(f.dir.path() + "/reportInfo/Li1_2/1.xml"));
}

// Every file below root with its bytes: what a read must leave as it is.
static QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Maps each file's path relative to root to its bytes. Hidden files such as .patient-id and
    // .identity-markers are included, and subfolders are descended. Comparing two snapshots proves
    // nothing was created, removed or rewritten, and QMap's sorted keys make the comparison
    // independent of directory order.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), TestFile::read(path));
    }
    return files;
}

// Writes the same XML as report() straight to one path. The legacy tests use it to build folders
// by hand, as older versions left them.
static void writeReport(const QString &path, const QString &storedName, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString patient =
        storedName.isEmpty() ? QString() : "<patientName>" + storedName + "</patientName>";
    file.write(QString("<report>%1<textData><textVector><text>%2</text></textVector></textData></report>")
                   .arg(patient, text)
                   .toUtf8());
}

// The marker names the patient by id and creation time; a folder whose marker
// names anybody else is nobody's here, also when the id matches.
void tst_ReportFolder::markerNamesIdAndCreation_data()
{
    QTest::addColumn<QByteArray>("marker"); // written over the marker after the first save; empty: kept
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("created");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("savedIn");

    // kBorn is the creation time the first save recorded, so this is the only row whose id and
    // time both match the marker in Wang12.
    QTest::newRow("the patient") << QByteArray() << "Wang"
                                 << "12" << kBorn << true << "Wang12";
    // One second later is already another patient. The save cannot use Wang12, so it makes
    // Wang_12.
    QTest::newRow("same id, created at another time") << QByteArray() << "Wang"
                                                      << "12"
                                                      << "2025-04-01 09:30:01" << false << "Wang_12";
    QTest::newRow("same id, another name and time") << QByteArray() << "Zhang"
                                                    << "12"
                                                    << "2024-11-30 17:02:44" << false << "Zhang12";
    // The marker is rewritten to id 13 with another time. Patient 12 neither sees the folder nor
    // saves into it, and gets Wang_12.
    QTest::newRow("edited to name another patient")
        << QByteArray("id=13\ncreated_at=2025-04-01 09:30:00\n") << "Wang"
        << "12" << kBorn << false << "Wang_12";
    // A bare id line, and an id line without created_at, are not full markers, so they match
    // nobody even when the id is right.
    QTest::newRow("edited to the id alone of another patient") << QByteArray("13\n") << "Wang"
                                                               << "12" << kBorn << false << "Wang_12";
    QTest::newRow("edited without a creation time") << QByteArray("id=12\n") << "Wang"
                                                    << "12" << kBorn << false << "Wang_12";
    // With no creation time known, nothing matches and the save itself fails, which the empty
    // savedIn stands for.
    QTest::newRow("no creation time known") << QByteArray() << "Wang"
                                            << "12" << QString() << false << QString();
}

// The first save makes Wang12 with a full marker, and some rows then overwrite it. Listing,
// reading and servesPatient must all agree with `shown` and leave the disk untouched. The second
// save must land only in savedIn and must fail when savedIn is empty.
void tst_ReportFolder::markerNamesIdAndCreation()
{
    QFETCH(QByteArray, marker);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, created);
    QFETCH(bool, shown);
    QFETCH(QString, savedIn);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"of Wang"}}, {{""}}, QDomNode(), kBorn));
    // The first save writes the full marker, with the id and kBorn, before any other check runs.
    QCOMPARE(TestFile::read(root + "/Wang12/" + ReportFolder::markerName()),
             QByteArray("id=12\ncreated_at=2025-04-01 09:30:00\n"));
    if (!marker.isEmpty()) {
        QFile file(root + "/Wang12/" + ReportFolder::markerName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(marker);
    }
    // Taken after the marker edit, so the read-only calls below are measured against the edited
    // state.
    const auto before = snapshot(root);

    QCOMPARE(names(f.files->get_report_list(name, id, created)), shown ? QStringList{"1"} : QStringList());
    QDomNode layout;
    QCOMPARE(f.files->read_patient_report(name, id, "1", layout, created).isEmpty(), !shown);
    QCOMPARE(ReportFolder::servesPatient(root + "/Wang12", name, id, created), shown);
    // Listing, reading and servesPatient wrote nothing, not even a marker correction.
    QCOMPARE(snapshot(root), before);

    // A save never writes into a folder that is not the patient's.
    QCOMPARE(f.files->save_patient_report("2", id, name, 0, {{"new"}}, {{""}}, QDomNode(), created),
             !savedIn.isEmpty());
    if (!savedIn.isEmpty())
        QVERIFY(QFile::exists(root + "/" + savedIn + "/2.xml"));
    // Report 1 keeps its bytes whatever the save did.
    QCOMPARE(TestFile::read(root + "/Wang12/1.xml"), before.value("Wang12/1.xml"));
    // 2.xml appears in Wang12 only in the row whose savedIn is Wang12.
    QCOMPARE(QFile::exists(root + "/Wang12/2.xml"), savedIn == "Wang12");
}

// Folders written before identity markers: reports of the form below, in a
// folder named after name and id joined, with a marker of the id alone or none.
void tst_ReportFolder::foldersBeforeIdentityMarkers_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("marker");       // empty: none
    QTest::addColumn<QStringList>("storedNames"); // patientName of each report in it, "" for none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("savedIn"); // the folder a new report goes to
    QTest::addColumn<int>("listedAfterSave");

    // No marker and both reports naming Wang: the folder is this patient's. Two reports are
    // listed, and the save of report 9 makes three.
    QTest::newRow("own folder") << "Wang12" << QByteArray() << QStringList{"Wang", "Wang"} << "Wang"
                                << "12" << 2 << "Wang12" << 3;
    QTest::newRow("own folder, id marker") << "Wang12" << QByteArray("12") << QStringList{"Wang"} << "Wang"
                                           << "12" << 1 << "Wang12" << 2;
    QTest::newRow("renamed since, or another person")
        << "Wang12" << QByteArray() << QStringList{"Wang"} << "Wong"
        << "12" << 0 << "Wong12" << 1;
    // The id marker agrees, but the reports name Zhang, so Wang does not get the folder and starts
    // Wang_12 holding only the new report.
    QTest::newRow("id marker, reports of another name")
        << "Wang12" << QByteArray("12") << QStringList{"Zhang"} << "Wang"
        << "12" << 0 << "Wang_12" << 1;
    // An id marker for 13 excludes patient 12 even though both name and reports match.
    QTest::newRow("id marker of another id") << "Wang12" << QByteArray("13") << QStringList{"Wang"} << "Wang"
                                             << "12" << 0 << "Wang_12" << 1;
    // A report naming nobody is listed for the patient whose name and id join to the folder's
    // name.
    QTest::newRow("reports without a name") << "Wang12" << QByteArray() << QStringList{""} << "Wang"
                                            << "12" << 1 << "Wang12" << 2;
    // Li1 with id 2 also joins to Li12, but the report there names Li, so Li1 sees nothing and
    // saves into Li1_2.
    QTest::newRow("the other patient of the joined name")
        << "Li12" << QByteArray() << QStringList{"Li"} << "Li1"
        << "2" << 0 << "Li1_2" << 1;
    // Split on the save: this patient's report moves out with it.
    QTest::newRow("already shared by two patients")
        << "Li12" << QByteArray() << QStringList{"Li", "Li1"} << "Li"
        << "12" << 0 << "Li_12" << 2;
}

// The legacy folder is written directly, with its reports and an optional marker. The test checks
// the listed count and the first report's text, then confirms that looking wrote nothing. Saving
// report 9 must then claim savedIn with a full marker.
void tst_ReportFolder::foldersBeforeIdentityMarkers()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, marker);
    QFETCH(QStringList, storedNames);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(int, listed);
    QFETCH(QString, savedIn);
    QFETCH(int, listedAfterSave);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    const QString path = root + "/" + folder;
    QVERIFY(QDir().mkpath(path));
    for (int i = 0; i < storedNames.size(); ++i)
        writeReport(QString("%1/%2.xml").arg(path).arg(i + 1), storedNames.at(i),
                    QString("old %1").arg(i + 1));
    if (!marker.isEmpty()) {
        QFile file(path + "/" + ReportFolder::markerName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(marker);
    }
    const auto before = snapshot(root);

    // Report 1 is the one a listed legacy folder exposes first, and it carries the text "old 1".
    QCOMPARE(f.files->get_report_list(name, id, kBorn).size(), listed);
    if (listed > 0)
        QCOMPARE(firstText(f.files, name, id, "1"), QString("old 1"));
    // Looking is no claim: nothing is marked, moved or made.
    QCOMPARE(snapshot(root), before);

    // Claiming happens on the save: savedIn must now hold a full marker with this id and kBorn.
    QVERIFY(f.files->save_patient_report("9", id, name, 0, {{"new"}}, {{""}}, QDomNode(), kBorn));
    QVERIFY(QFile::exists(root + "/" + savedIn + "/9.xml"));
    QCOMPARE(TestFile::read(root + "/" + savedIn + "/" + ReportFolder::markerName()),
             ("id=" + id + "\ncreated_at=" + kBorn + "\n").toUtf8());
    QCOMPARE(f.files->get_report_list(name, id, kBorn).size(), listedAfterSave);
    // When the save went to another folder, the legacy folder's marker still holds the bytes
    // written at the start.
    if (savedIn != folder)
        QCOMPARE(TestFile::read(path + "/" + ReportFolder::markerName()), marker);
}

// Written before markers: "Li" 12 and "Li1" 2 both saved into Li12, each a report "1".
void tst_ReportFolder::sharedFolderIsSplitOnASave()
{
    // Li12 holds report 2 naming Li and report 1 naming Li1. Saving report 3 for Li 12 moves Li's
    // report out to Li_12 under its old number 2, and Li1's report stays behind in Li12.
    ReportFileFixture f;
    const QString shared = f.dir.path() + "/reportInfo/Li12";
    QVERIFY(QDir().mkpath(shared));
    writeReport(shared + "/2.xml", "Li", "of Li");
    writeReport(shared + "/1.xml", "Li1", "of Li1");
    // birthTime is invalid on file systems that do not record it, so the comparison after the save
    // runs only when a time was read.
    const QDateTime born = QFileInfo(shared + "/2.xml").birthTime();

    QVERIFY(f.files->save_patient_report("3", "12", "Li", 0, {{"new of Li"}}, {{""}}, QDomNode(), kBorn));
    // Li's folder now holds the moved report 2 and the new report 3.
    QCOMPARE(names(f.files->get_report_list("Li", "12", kBorn)), (QStringList{"2", "3"}));
    QCOMPARE(firstText(f.files, "Li", "12", "2"), QString("of Li"));
    if (born.isValid())
        QCOMPARE(QFileInfo(f.dir.path() + "/reportInfo/Li_12/2.xml").birthTime(), born);
    // What is left names Li1 alone, whose folder it now is by name and id.
    QCOMPARE(names(f.files->get_report_list("Li1", "2", kBorn)), QStringList{"1"});
    // The report left behind still reads correctly for Li1 2.
    QCOMPARE(firstText(f.files, "Li1", "2", "1"), QString("of Li1"));
}

// The marker is written before the save goes on; a marker that cannot be
// written fails the save, and nothing is written into the folder.
void tst_ReportFolder::markerNotWrittenFailsTheSave()
{
    // Wang12 holds a report naming Wang and an id-only marker "12". Saving must replace that
    // marker with a full one before writing. Making the marker immutable must fail the save, leave
    // no 2.xml, keep the old marker bytes and create no other folder.
    ReportFileFixture f;
    const QString folder = f.dir.path() + "/reportInfo/Wang12";
    const QString marker = folder + "/" + ReportFolder::markerName();
    QVERIFY(QDir().mkpath(folder));
    writeReport(folder + "/1.xml", "Wang", "old");
    {
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12");
    }
    // An immutable marker cannot be replaced, while the folder still takes files.
    if (QProcess::execute("chattr", {"+i", marker}) != 0)
        QSKIP_PRIVILEGE("needs root and a file system with the immutable attribute");
    // Clears the attribute when the scope ends, even after a failed check, so the temporary
    // directory can be removed.
    auto release = qScopeGuard([&] { QProcess::execute("chattr", {"-i", marker}); });

    QVERIFY(!f.files->save_patient_report("2", "12", "Wang", 0, {{"new"}}, {{""}}, QDomNode(), kBorn));
    QVERIFY(!QFile::exists(folder + "/2.xml"));
    QCOMPARE(TestFile::read(marker), QByteArray("12"));
    QCOMPARE(QDir(f.dir.path() + "/reportInfo").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"Wang12"});
}

// At the first start of this version every folder from before identity
// markers is given to the patient that its id and names agree with, or to
// nobody; an import after that cannot hand it to another person.
void tst_ReportFolder::legacyFoldersAreSettledOnce()
{
    // Six legacy folders are settled against a database of five patients. Wang12 gets its
    // patient's full marker. Zhao13 and Sun15 get their id with an empty creation time, which
    // matches nobody. Li14 and Qian16 end with no marker in them. Zhou17's existing full marker
    // stays, although the database gives patient 17 another time.
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    // Creates a folder with one report per stored name, each with the text "old", and writes the
    // marker only when its bytes are not empty.
    auto make = [&](const QString &folder, const QByteArray &marker, const QStringList &storedNames) {
        QVERIFY(QDir().mkpath(root + "/" + folder));
        for (int i = 0; i < storedNames.size(); ++i)
            writeReport(QString("%1/%2/%3.xml").arg(root, folder).arg(i + 1), storedNames.at(i), "old");
        if (!marker.isEmpty()) {
            QFile file(root + "/" + folder + "/" + ReportFolder::markerName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker);
        }
    };
    make("Wang12", QByteArray(), {"Wang", "Wang"});
    make("Zhao13", "13", {"Zhao"});            // patient 13 was renamed since
    make("Sun15", QByteArray(), {"Sun"});      // patient 15 is gone
    make("Li14", QByteArray(), {"Li", "Li1"}); // Li 14 and Li1 4 share it
    make("Qian16", QByteArray(), {});
    make("Zhou17", "id=17\ncreated_at=2020-01-01 00:00:00\n", {"Zhou"});
    const QMap<QString, ReportFolder::Patient> database = {{"12", {"Wang", kBorn}},
                                                           {"13", {"Wong", "2021-03-03 10:00:00"}},
                                                           {"14", {"Li", kBorn}},
                                                           {"4", {"Li1", kBorn}},
                                                           {"17", {"Zhou", "2022-02-02 12:00:00"}}};
    const QString marker = "/" + ReportFolder::markerName();
    QString error;
    // settleLegacyFolders returns false on failure and puts the reason in error, which the check
    // prints.
    QVERIFY2(ReportFolder::settleLegacyFolders(root, lookupIn(database), &error), qPrintable(error));
    QCOMPARE(TestFile::read(root + "/Wang12" + marker),
             QByteArray("id=12\ncreated_at=2025-04-01 09:30:00\n"));
    // Id 13 is in the database, but its reports name Zhao and not Wong, so the folder keeps id 13
    // with an empty creation time and Wong sees nothing of it.
    QCOMPARE(TestFile::read(root + "/Zhao13" + marker), QByteArray("id=13\ncreated_at=\n"));
    // Id 15 is missing from the database, so the folder gets the same nobody's marker.
    QCOMPARE(TestFile::read(root + "/Sun15" + marker), QByteArray("id=15\ncreated_at=\n"));
    QVERIFY(!QFile::exists(root + "/Li14" + marker));
    QVERIFY(!QFile::exists(root + "/Qian16" + marker));
    // An existing full marker is left as it is, even where the database disagrees.
    QCOMPARE(TestFile::read(root + "/Zhou17" + marker),
             QByteArray("id=17\ncreated_at=2020-01-01 00:00:00\n"));
    QCOMPARE(names(f.files->get_report_list("Wang", "12", kBorn)), (QStringList{"1", "2"}));
    QVERIFY(f.files->get_report_list("Wong", "13", "2021-03-03 10:00:00").isEmpty());

    // An import later: patient 12 is another Wang, and 15 another Sun.
    const auto settled = snapshot(root);
    // A second settling with different rows must change nothing. Every folder already has its
    // final marker or none, so the later Wang and Sun, whose creation times differ, cannot take
    // Wang12 or Sun15.
    QVERIFY(ReportFolder::settleLegacyFolders(
        root, lookupIn({{"12", {"Wang", "2019-09-09 09:09:09"}}, {"15", {"Sun", kBorn}}}), &error));
    QCOMPARE(snapshot(root), settled);
    QVERIFY(f.files->get_report_list("Wang", "12", "2019-09-09 09:09:09").isEmpty());
    QVERIFY(f.files->get_report_list("Sun", "15", kBorn).isEmpty());
}

// Shared folders are split at the settling, while the database is the one
// the reports were written with; a save's copy travels with its report.
void tst_ReportFolder::settlingSplitsSharedFolders_data()
{
    QTest::addColumn<Files>("before");
    QTest::addColumn<Patients>("database");
    QTest::addColumn<Files>("after");
    QTest::addColumn<QStringList>("leftToNobody"); // folders the daily log names

    // A creation time for Li1 that differs from kBorn, so the two patients' markers can be told
    // apart.
    const QString other = "2024-01-01 08:00:00";
    // Li's report 1, its .previous copy, and Li1's report 2 all sit in one joined-name folder.
    const Files shared = {{"Li12/1.xml", report("Li", "of Li")},
                          {"Li12/1.xml.previous", report("Li", "of Li, before")},
                          {"Li12/2.xml", report("Li1", "of Li1")}};
    // Both patients are found, so each gets a folderName folder, Li_12 and Li1_2, because Li12
    // still exists while settling. The copy moves with report 1, and the emptied Li12 disappears.
    QTest::newRow("both patients known") << shared << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
                                         << Files{{"Li_12/.patient-id", fullMarker("12", kBorn)},
                                                  {"Li_12/1.xml", report("Li", "of Li")},
                                                  {"Li_12/1.xml.previous", report("Li", "of Li, before")},
                                                  {"Li1_2/.patient-id", fullMarker("2", other)},
                                                  {"Li1_2/2.xml", report("Li1", "of Li1")}}
                                         << QStringList();
    // Patient 2 is gone, so Li1's report stays in Li12. That folder gets the nobody's marker and
    // is named in the log.
    QTest::newRow("one patient gone") << shared << Patients{{"12", {"Li", kBorn}}}
                                      << Files{{"Li_12/.patient-id", fullMarker("12", kBorn)},
                                               {"Li_12/1.xml", report("Li", "of Li")},
                                               {"Li_12/1.xml.previous", report("Li", "of Li, before")},
                                               {"Li12/.patient-id", fullMarker("", "")},
                                               {"Li12/2.xml", report("Li1", "of Li1")}}
                                      << QStringList{"Li12"};
    // Li_12 already holds a marked folder with its own report 1. The incoming report 1 and its
    // copy are renumbered together to 2 rather than overwrite it.
    Files alreadyOwn = shared;
    alreadyOwn.insert("Li_12/.patient-id", fullMarker("12", kBorn));
    alreadyOwn.insert("Li_12/1.xml", report("Li", "written after markers"));
    QTest::newRow("number taken in the patient's folder")
        << alreadyOwn << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
        << Files{{"Li_12/.patient-id", fullMarker("12", kBorn)},
                 {"Li_12/1.xml", report("Li", "written after markers")},
                 {"Li_12/2.xml", report("Li", "of Li")},
                 {"Li_12/2.xml.previous", report("Li", "of Li, before")},
                 {"Li1_2/.patient-id", fullMarker("2", other)},
                 {"Li1_2/2.xml", report("Li1", "of Li1")}}
        << QStringList();
    Files unnamed = shared;
    unnamed.insert("Li12/3.xml", report("", "whose?"));
    // Report 3 names nobody, so it stays in Li12, which is marked for nobody and logged while the
    // named reports move out.
    QTest::newRow("a report naming nobody stays")
        << unnamed << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
        << Files{{"Li_12/.patient-id", fullMarker("12", kBorn)},
                 {"Li_12/1.xml", report("Li", "of Li")},
                 {"Li_12/1.xml.previous", report("Li", "of Li, before")},
                 {"Li1_2/.patient-id", fullMarker("2", other)},
                 {"Li1_2/2.xml", report("Li1", "of Li1")},
                 {"Li12/.patient-id", fullMarker("", "")},
                 {"Li12/3.xml", report("", "whose?")}}
        << QStringList{"Li12"};
    // Only one database row joins to Wang12, Wang plus 12, so the unnamed report is that
    // patient's. The folder keeps its name and gets the full marker.
    QTest::newRow("unnamed reports, one patient joins to the name")
        << Files{{"Wang12/1.xml", report("", "unnamed")}} << Patients{{"12", {"Wang", kBorn}}}
        << Files{{"Wang12/.patient-id", fullMarker("12", kBorn)}, {"Wang12/1.xml", report("", "unnamed")}}
        << QStringList();
    // Both Li plus 12 and Li1 plus 2 join to Li12, so an unnamed report there cannot be given to
    // either and the folder goes to nobody.
    QTest::newRow("unnamed reports, two patients join to the name")
        << Files{{"Li12/1.xml", report("", "unnamed")}}
        << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
        << Files{{"Li12/.patient-id", fullMarker("", "")}, {"Li12/1.xml", report("", "unnamed")}}
        << QStringList{"Li12"};

    // Older saves wrote a pasted PDF's page break and other controls raw:
    // such a report is read as the editor reads it.
    const QByteArray rawLi = report("Li", "of Li\x0c, pasted");
    const QByteArray rawName = report(QString("L\x01i"), "of Li");
    const QByteArray nonCharacter = report(QString("Li") + QChar(0xFFFF), "of Li");
    // Each variant is expected to settle exactly like a clean report naming Li. That includes the
    // name with a raw control character, so reading must settle on Li for it.
    for (const QByteArray &raw : {rawLi, rawName, nonCharacter}) {
        // The row label is chosen by comparing the bytes with each variant, because the loop
        // iterates over the byte arrays themselves.
        const QString row = raw == rawLi     ? "raw control in a text"
                            : raw == rawName ? "raw control in the name"
                                             : "U+FFFF in the name";
        QTest::newRow(qPrintable("shared, " + row))
            << Files{{"Li12/1.xml", raw}, {"Li12/2.xml", report("Li1", "of Li1")}}
            << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
            << Files{{"Li_12/.patient-id", fullMarker("12", kBorn)},
                     {"Li_12/1.xml", raw},
                     {"Li1_2/.patient-id", fullMarker("2", other)},
                     {"Li1_2/2.xml", report("Li1", "of Li1")}}
            << QStringList();
    }
    // A report that cannot be read at all may be anybody's: the others take
    // theirs, and it stays in a folder of no one's.
    const QByteArray damaged = report("Li", "of Li").left(30);
    // The first 30 bytes are an unfinished XML document. Li1's report moves to Li1_2, while Li12
    // keeps the damaged file, gets the nobody's marker and is logged.
    QTest::newRow("shared, a damaged report")
        << Files{{"Li12/1.xml", damaged}, {"Li12/2.xml", report("Li1", "of Li1")}}
        << Patients{{"12", {"Li", kBorn}}, {"2", {"Li1", other}}}
        << Files{{"Li12/.patient-id", fullMarker("", "")},
                 {"Li12/1.xml", damaged},
                 {"Li1_2/.patient-id", fullMarker("2", other)},
                 {"Li1_2/2.xml", report("Li1", "of Li1")}}
        << QStringList{"Li12"};
    // Even with a single patient, the readable Wang report moves to Wang_12. Wang12 keeps the
    // damaged report for nobody.
    QTest::newRow("own folder, a damaged report")
        << Files{{"Wang12/1.xml", report("Wang", "of Wang")}, {"Wang12/2.xml", damaged}}
        << Patients{{"12", {"Wang", kBorn}}}
        << Files{{"Wang12/.patient-id", fullMarker("", "")},
                 {"Wang12/2.xml", damaged},
                 {"Wang_12/.patient-id", fullMarker("12", kBorn)},
                 {"Wang_12/1.xml", report("Wang", "of Wang")}}
        << QStringList{"Wang12"};
    // With an id-only marker the folder is not split. Its marker is completed to id 12 with an
    // empty creation time, so it serves nobody and is logged.
    QTest::newRow("id-only marker, a damaged report") << Files{{"Wang12/.patient-id", "12"},
                                                               {"Wang12/1.xml", report("Wang", "of Wang")},
                                                               {"Wang12/2.xml", damaged}}
                                                      << Patients{{"12", {"Wang", kBorn}}}
                                                      << Files{{"Wang12/.patient-id", fullMarker("12", "")},
                                                               {"Wang12/1.xml", report("Wang", "of Wang")},
                                                               {"Wang12/2.xml", damaged}}
                                                      << QStringList{"Wang12"};
}

// Lays `before` and sends the daily log to a temporary folder, then settles. The tree must equal
// `after` once the .identity-markers record is set aside, and emptied folders must be gone. The
// log must name exactly the leftToNobody folders, and each database patient must list only reports
// under their own full marker.
void tst_ReportFolder::settlingSplitsSharedFolders()
{
    QFETCH(Files, before);
    QFETCH(Patients, database);
    QFETCH(Files, after);
    QFETCH(QStringList, leftToNobody);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    lay(root, before);
    const QString log = f.dir.path() + "/log";
    QVERIFY(QDir().mkpath(log));
    DailyLog::install(log);
    // Uninstalls the log even when a check fails early, so no other test writes into this
    // temporary folder.
    auto restore = qScopeGuard([] { DailyLog::uninstall(); });

    QString error;
    QVERIFY2(ReportFolder::settleLegacyFolders(root, lookupIn(database), &error), qPrintable(error));
    // Logging stops before the log files are read back.
    DailyLog::uninstall();
    Files settled = snapshot(root);
    // remove returns true only if the record existed, so this also checks that settling left its
    // record at the root.
    QVERIFY(settled.remove(".identity-markers"));
    QCOMPARE(settled, after);
    // A folder the split emptied is gone.
    QSet<QString> folders;
    for (const QString &path : after.keys())
        folders.insert(path.section('/', 0, 0));
    // Counting top-level folders against those named in `after` shows that an emptied source
    // folder was removed rather than left empty.
    QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), folders.size());

    QString logged;
    for (const QFileInfo &day : QDir(log).entryInfoList(QDir::Files))
        logged += QString::fromUtf8(TestFile::read(day.filePath()));
    // The pattern requires a slash before the name and a word boundary after it. For example,
    // "/Li12\b" does not match inside "/Li12_x", because underscore is a word character.
    for (const QString &folder : {QString("Li12"), QString("Li_12"), QString("Li1_2"), QString("Wang12")})
        QCOMPARE(logged.contains(QRegularExpression("/" + folder + "\\b")), leftToNobody.contains(folder));

    // Each patient sees exactly the reports naming them, under their creation time only.
    for (auto row = database.cbegin(); row != database.cend(); ++row) {
        // Collects each .xml in `after` whose folder's marker equals this patient's full marker,
        // in sorted path order, which is what the list is expected to return.
        QStringList expected;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QString name = QFileInfo(it.key()).fileName();
            if (name.endsWith(".xml") && after.value(QFileInfo(it.key()).path() + "/.patient-id") ==
                                             fullMarker(row.key(), row.value().created))
                expected << QFileInfo(name).baseName();
        }
        QCOMPARE(names(f.files->get_report_list(row.value().name, row.key(), row.value().created)), expected);
        // A creation time no patient has must hide every folder, so the id alone never suffices.
        QVERIFY(f.files->get_report_list(row.value().name, row.key(), "2030-01-01 00:00:00").isEmpty());
    }
}

// A settling that cannot mark an old folder leaves it to nobody until a later
// one succeeds: a patient of the same name and id from another installation
// never sees it, and what the patient saves meanwhile joins it afterwards.
void tst_ReportFolder::folderASettlingCouldNotMarkIsNobodys()
{
    // Wang12 is made immutable so settling cannot write its marker. Settling fails, names Wang12
    // and leaves the root unsettled, and meanwhile no creation time sees the folder. A save goes
    // to a new Wang_12. Once released, a later settling moves the old report into Wang_12 as 2.xml
    // and removes Wang12.
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    const QString other = "2019-09-09 09:09:09";
    lay(root, {{"Wang12/1.xml", report("Wang", "old")}});
    // An immutable folder takes no marker.
    if (QProcess::execute("chattr", {"+i", root + "/Wang12"}) != 0)
        QSKIP_PRIVILEGE("needs root and a file system with the immutable attribute");
    auto release = qScopeGuard([&] { QProcess::execute("chattr", {"-i", root + "/Wang12"}); });

    QString error;
    QVERIFY(!ReportFolder::settleLegacyFolders(root, lookupIn({{"12", {"Wang", kBorn}}}), &error));
    // The error must name the folder that could not be marked.
    QVERIFY2(error.contains("Wang12"), qPrintable(error));
    QVERIFY(!ReportFolder::isSettled(root));
    for (const QString &created : {kBorn, other}) {
        QVERIFY(f.files->get_report_list("Wang", "12", created).isEmpty());
        QVERIFY(!ReportFolder::servesPatient(root + "/Wang12", "Wang", "12", created));
    }
    // The save cannot claim the unmarked legacy folder, so it starts Wang_12 with a full marker.
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"new"}}, {{""}}, QDomNode(), kBorn));
    QCOMPARE(TestFile::read(root + "/Wang_12/.patient-id"), fullMarker("12", kBorn));

    // Released before the second settling, which must now succeed.
    QProcess::execute("chattr", {"-i", root + "/Wang12"});
    QVERIFY2(ReportFolder::settleLegacyFolders(root, lookupIn({{"12", {"Wang", kBorn}}}), &error),
             qPrintable(error));
    Files settled = snapshot(root);
    QVERIFY(settled.remove(".identity-markers"));
    // Only Wang_12 remains. Its report 1 is the new save, and the old report took number 2 because
    // 1 was taken.
    QCOMPARE(settled.keys(), (QStringList{"Wang_12/.patient-id", "Wang_12/1.xml", "Wang_12/2.xml"}));
    QCOMPARE(settled.value("Wang_12/2.xml"), report("Wang", "old"));
    QCOMPARE(names(f.files->get_report_list("Wang", "12", kBorn)), (QStringList{"1", "2"}));
    // The other creation time still sees nothing after the merge.
    QVERIFY(f.files->get_report_list("Wang", "12", other).isEmpty());
}

// Once settled, only a full marker ties a folder to a patient: a folder
// without one (brought in later, or its marker emptied or cut to an id) is
// nobody's, whatever its name and reports say, and a save goes elsewhere.
// A database that cannot be read holds nobody only in appearance: no folder
// is marked as nobody's on it, and the next start settles it as if the
// failure had not been.
void tst_ReportFolder::unreadPatientsGiveNoFolderAway_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("storedNames"); // one report each
    QTest::addColumn<QStringList>("owners");      // name and id of each report's patient
    // The report names Wang, so settling alone could give the folder to patient 12.
    QTest::newRow("folder named by its reports")
        << "Wang12" << QStringList{"Wang"} << QStringList{"Wang", "12"};
    // The report names nobody, so only the database row joining to Wang12 could claim it.
    QTest::newRow("folder named by the database alone")
        << "Wang12" << QStringList{""} << QStringList{"Wang", "12"};
    // Two reports name two database patients, so a successful settling splits the folder.
    QTest::newRow("shared folder split")
        << "Li14" << QStringList{"Li", "Li1"} << QStringList{"Li", "14", "Li1", "4"};
}

// The unread lookup returns an empty optional for every id, meaning the database could not be
// read. Settling must fail with an error, write nothing and leave the root unsettled. A second
// settling with readable rows then works as if the first had not run, and each owner sees one
// report.
void tst_ReportFolder::unreadPatientsGiveNoFolderAway()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, storedNames);
    QFETCH(QStringList, owners);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    QVERIFY(QDir().mkpath(root + "/" + folder));
    for (int i = 0; i < storedNames.size(); ++i)
        writeReport(QString("%1/%2/%3.xml").arg(root, folder).arg(i + 1), storedNames.at(i), "old");
    const auto before = snapshot(root);
    // An empty optional is distinct from false: it means unknown rather than "no such patient", so
    // no folder may be marked nobody's on it.
    const ReportFolder::PatientLookup unread = [](const QString &, ReportFolder::Patient *) {
        return std::optional<bool>();
    };
    QString error;
    QVERIFY(!ReportFolder::settleLegacyFolders(root, unread, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(snapshot(root), before);
    QVERIFY(!ReportFolder::isSettled(root));

    const Patients database = {{"12", {"Wang", kBorn}}, {"14", {"Li", kBorn}}, {"4", {"Li1", kBorn}}};
    QVERIFY2(ReportFolder::settleLegacyFolders(root, lookupIn(database), &error), qPrintable(error));
    // owners holds name and id pairs, so it is stepped by two.
    for (int i = 0; i < owners.size(); i += 2)
        QCOMPARE(f.files->get_report_list(owners.at(i), owners.at(i + 1), kBorn).size(), 1);
}

void tst_ReportFolder::settledFoldersAreFoundByMarkerAlone_data()
{
    QTest::addColumn<bool>("hasMarker");
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<bool>("shown");

    // Only a full marker with this id and kBorn ties the folder to patient 12.
    QTest::newRow("full marker of the patient") << true << fullMarker("12", kBorn) << true;
    QTest::newRow("no marker") << false << QByteArray() << false;
    // An empty marker file exists but names nobody.
    QTest::newRow("marker emptied") << true << QByteArray() << false;
    QTest::newRow("marker of the id alone") << true << QByteArray("12\n") << false;
    QTest::newRow("marker cut to the id line") << true << QByteArray("id=12\n") << false;
    QTest::newRow("marker without a creation time") << true << fullMarker("12", "") << false;
}

// Settles first, with no folders and an empty database. Folders laid afterwards therefore count as
// brought in after settling and get no marker from it. Listing and servesPatient must agree with
// `shown` without writing, and a save must go to Wang12 only when shown, otherwise to Wang_12.
void tst_ReportFolder::settledFoldersAreFoundByMarkerAlone()
{
    QFETCH(bool, hasMarker);
    QFETCH(QByteArray, marker);
    QFETCH(bool, shown);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    QString error;
    QVERIFY2(ReportFolder::settleLegacyFolders(root, lookupIn({}), &error), qPrintable(error));
    Files folder = {{"Wang12/1.xml", report("Wang", "of Wang")}};
    if (hasMarker)
        folder.insert("Wang12/.patient-id", marker);
    lay(root, folder);
    const auto before = snapshot(root);

    QCOMPARE(names(f.files->get_report_list("Wang", "12", kBorn)), shown ? QStringList{"1"} : QStringList());
    QCOMPARE(ReportFolder::servesPatient(root + "/Wang12", "Wang", "12", kBorn), shown);
    QCOMPARE(snapshot(root), before);

    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"new"}}, {{""}}, QDomNode(), kBorn));
    const QString savedIn = shown ? "Wang12" : "Wang_12";
    QCOMPARE(TestFile::read(root + "/" + savedIn + "/.patient-id"), fullMarker("12", kBorn));
    // When Wang12 was not the patient's, its report and marker keep their original bytes.
    if (!shown) {
        QCOMPARE(TestFile::read(root + "/Wang12/1.xml"), report("Wang", "of Wang"));
        QCOMPARE(TestFile::read(root + "/Wang12/.patient-id"), before.value("Wang12/.patient-id"));
    }
    // In the shown case, report 1 in Wang12 was saved over with "new". Otherwise it is Wang_12's
    // fresh report 1.
    QCOMPARE(firstText(f.files, "Wang", "12", "1"), QString("new"));
}

// A new report never replaces a file of the folder it goes to: neither a
// report nor the copy a cut-short save left of one.
void tst_ReportFolder::newReportTakesAnUnusedNumber_data()
{
    QTest::addColumn<QStringList>("present"); // files of the patient's folder
    QTest::addColumn<QString>("number");

    QTest::newRow("empty") << QStringList() << "1";
    QTest::newRow("one report") << QStringList{"1.xml"} << "2";
    QTest::newRow("count plus one taken") << QStringList{"1.xml", "2.xml"} << "3";
    // With 2 and 3 present, the count plus one, 3, is taken, and 4 is expected, not the free
    // number 1.
    QTest::newRow("gap below the count") << QStringList{"2.xml", "3.xml"} << "4";
    // A leftover .previous copy still holds its number, so 1 is skipped.
    QTest::newRow("copy whose report is gone") << QStringList{"1.xml.previous"} << "2";
    QTest::newRow("copy at the next number") << QStringList{"1.xml", "2.xml.previous"} << "3";
    // A .saving working file holds its number too.
    QTest::newRow("a save's working file") << QStringList{"1.xml.saving"} << "2";
}

// save_new_patient_report returns the number it chose. After the new file is set aside, every
// other file, marker included, must keep its bytes.
void tst_ReportFolder::newReportTakesAnUnusedNumber()
{
    QFETCH(QStringList, present);
    QFETCH(QString, number);
    ReportFileFixture f;
    const QString root = f.dir.path() + "/reportInfo";
    Files folder = {{"Wang12/.patient-id", fullMarker("12", kBorn)}};
    for (const QString &file : present)
        folder.insert("Wang12/" + file, report("Wang", file));
    lay(root, folder);

    const QString name =
        f.files->save_new_patient_report("12", "Wang", 0, {{"new"}}, {{""}}, QDomNode(), kBorn);
    QCOMPARE(name, number);
    Files after = snapshot(root);
    QVERIFY(after.contains("Wang12/" + number + ".xml"));
    after.remove("Wang12/" + number + ".xml");
    QCOMPARE(after, folder);
    QCOMPARE(firstText(f.files, "Wang", "12", number), QString("new"));
}

// Windows refuses these in a path component, whatever the file system.
static QString windowsObjection(const QString &name)
{
    // Returns a reason, or an empty string when the name passes. The checks run in order: empty,
    // longer than kMaxFolderName, a character below 32 or one of the nine forbidden characters, a
    // bidirectional control, a trailing dot or space, and a reserved device name.
    if (name.isEmpty())
        return "empty";
    if (name.size() > ReportFolder::kMaxFolderName)
        return "too long";
    for (const QChar c : name) {
        // Codes below 32 cover tab, newline and the other C0 controls.
        if (c.unicode() < 32 || QString(R"(<>:"/\|?*)").contains(c))
            return QString("character %1").arg(c.unicode());
        if (QString::fromUtf8("\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069")
                .contains(c))
            return QString("direction control %1").arg(c.unicode());
    }
    if (name.endsWith('.') || name.endsWith(' '))
        return "trailing dot or space";
    // Matches a reserved base, optional spaces, then an optional extension, ignoring case. So "AUX
    // .txt" and "nul.x" match, while "CONSOLE" and "COM10" do not. The superscripts ¹²³ count as
    // port digits and ⁴ does not.
    static const QRegularExpression reserved(R"(^(CON|PRN|AUX|NUL|COM[0-9¹²³]|LPT[0-9¹²³]) *(\..*)?$)",
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        return "reserved";
    return QString();
}

void tst_ReportFolder::folderNamesWindowsAccepts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("folder");

    const QString a63(63, 'a');
    QTest::newRow("plain") << "Wang"
                           << "12" << QStringList() << "Wang12";
    QTest::newRow("Chinese") << "王芳"
                             << "7" << QStringList() << "王芳7";
    // Each of the nine forbidden characters becomes an underscore, and the id 3 is appended.
    QTest::newRow("forbidden characters") << R"(a:b*c?d"e<f>g|h\i/j)"
                                          << "3" << QStringList() << "a_b_c_d_e_f_g_h_i_j3";
    // Tab, newline and \x01 each become an underscore before the id.
    QTest::newRow("control characters") << "Li\tWang\nZ\x01"
                                        << "3" << QStringList() << "Li_Wang_Z_3";
    // Read by Unicode's Bidi_Control property: U+061C, U+200E/F, U+202A-E, U+2066-9.
    QTest::newRow("bidirectional controls")
        << QString::fromUtf8("Wang\u202Efdp.exe\u200F\u2066x\u2069\u061C\u200E\u202A") << "3" << QStringList()
        << "Wang_fdp.exe__x____3";
    // A dot inside the name is kept, because only a trailing one is refused.
    QTest::newRow("dot inside") << "Li."
                                << "3" << QStringList() << "Li.3";
    // With no name, the folder is the id alone.
    QTest::newRow("no name") << ""
                             << "5" << QStringList() << "5";
    // "COM" plus "1" joins to a reserved name, so an underscore is put in front.
    QTest::newRow("reserved by joining") << "COM"
                                         << "1" << QStringList() << "_COM1";
    QTest::newRow("reserved, lower case") << "lpt"
                                          << "9" << QStringList() << "_lpt9";
    QTest::newRow("reserved with an extension") << "nul.x"
                                                << "" << QStringList() << "_nul.x";
    QTest::newRow("reserved, spaces before the extension") << "AUX  .txt"
                                                           << "" << QStringList() << "_AUX  .txt";
    QTest::newRow("not reserved: longer") << "CONSOLE"
                                          << "" << QStringList() << "CONSOLE";
    QTest::newRow("reserved: COM0") << "COM"
                                    << "0" << QStringList() << "_COM0";
    QTest::newRow("reserved: lpt0") << "lpt"
                                    << "0" << QStringList() << "_lpt0";
    QTest::newRow("reserved: superscript digit")
        << QString::fromUtf8("com²") << "" << QStringList() << QString::fromUtf8("_com²");
    QTest::newRow("not reserved: superscript four")
        << QString::fromUtf8("COM⁴") << "" << QStringList() << QString::fromUtf8("COM⁴");
    // Lı12 equals Li12 under sameOnWindows, so Li12 counts as taken and the underscore form is
    // made.
    QTest::newRow("taken: dotless i") << "Li"
                                      << "12" << QStringList{QString::fromUtf8("Lı12")} << "Li_12";
    QTest::newRow("taken: i beside a dotless i's capital")
        << QString::fromUtf8("Lı") << "12" << QStringList{"LI12"} << QString::fromUtf8("Lı_12");
    QTest::newRow("taken: long s") << QString::fromUtf8("ſun") << "3" << QStringList{"SUN3"}
                                   << QString::fromUtf8("ſun_3");
    QTest::newRow("not reserved: two digits") << "COM"
                                              << "10" << QStringList() << "COM10";
    // The id "." would leave a trailing dot, which becomes an underscore.
    QTest::newRow("trailing dot") << "Li"
                                  << "." << QStringList() << "Li_";
    // Every trailing dot and space is replaced, not only the last: "Li. ." gives "Li___".
    QTest::newRow("trailing dots and spaces") << "Li. ."
                                              << "" << QStringList() << "Li___";
    QTest::newRow("only dots") << ".."
                               << "" << QStringList() << "__";
    // A leading dot is replaced, so Linux does not make the folder hidden.
    QTest::newRow("leading dot") << ".Wang"
                                 << "12" << QStringList() << "_Wang12";
    // Empty name and id give "_", since an empty name is refused.
    QTest::newRow("empty") << ""
                           << "" << QStringList() << "_";
    QTest::newRow("taken, ignoring case") << "Wang"
                                          << "12" << QStringList{"wang12"} << "Wang_12";
    // WANG_12 equals Wang_12 ignoring case, so the suffix _2 is added.
    QTest::newRow("taken twice") << "Wang"
                                 << "12" << QStringList{"Wang12", "WANG_12"} << "Wang_12_2";
    QTest::newRow("taken thrice") << "Wang"
                                  << "12" << QStringList{"Wang12", "Wang_12", "Wang_12_2"} << "Wang_12_3";
    // Every long row comes out at 64 UTF-16 units: 59 letters plus the 5-digit id. The name is cut
    // so the id survives.
    QTest::newRow("long name, id kept")
        << QString(70, 'a') << "12345" << QStringList() << QString(59, 'a') + "12345";
    // 61 letters, the underscore and "12" also make 64.
    QTest::newRow("long name, taken")
        << QString(70, 'a') << "12" << QStringList{QString(62, 'a') + "12"} << QString(61, 'a') + "_12";
    // The emoji is a surrogate pair that would make 65 units, so it is dropped whole rather than
    // split, leaving 63.
    QTest::newRow("a character not cut in two") << a63 + "😀b"
                                                << "" << QStringList() << a63;
    QTest::newRow("reserved and long")
        << "CON." + QString(70, 'x') << "" << QStringList() << "_CON." + QString(59, 'x');
}

// The made name must equal the expectation and raise no objection in windowsObjection. It must
// differ from every taken name under sameOnWindows, and Linux must be able to create it as a
// directory.
void tst_ReportFolder::folderNamesWindowsAccepts()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QStringList, taken);
    QFETCH(QString, folder);
    const QString made = ReportFolder::folderName(name, id, taken);
    QCOMPARE(made, folder);
    QCOMPARE(windowsObjection(made), QString());
    for (const QString &other : taken)
        QVERIFY2(!ReportFolder::sameOnWindows(made, other), qPrintable(other));
    // And Linux makes it, not hidden.
    QVERIFY(!made.startsWith('.'));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(made));
    QVERIFY(QFileInfo(dir.path() + "/" + made).isDir());
}

// Windows' file system compares names unit by unit through the simple
// upper-case mapping of Unicode's data (its volume's upcase table): no
// locale, no folding, nothing outside the basic plane. Expected values are
// read from UnicodeData.txt's upper-case field.
void tst_ReportFolder::windowsCaseRule_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("ASCII") << u("Wang12") << u("WANG12") << true;
    QTest::newRow("dotless i") << u("Lı12") << u("Li12") << true;    // U+0131 -> I
    QTest::newRow("dotted capital I") << u("İ") << u("i") << false;  // U+0130 has no mapping
    QTest::newRow("long s") << u("ſ") << u("s") << true;             // U+017F -> S
    QTest::newRow("final sigma") << u("ς") << u("σ") << true;        // both -> U+03A3
    QTest::newRow("micro sign") << u("µ") << u("μ") << true;         // both -> U+039C
    QTest::newRow("title-case digraph") << u("ǅ") << u("ǆ") << true; // both -> U+01C4
    // Comparison is unit by unit with no folding, so ß never becomes SS and the lengths differ.
    QTest::newRow("sharp s is no SS") << u("Straße") << u("STRASSE") << false;
    QTest::newRow("sharp s, capital") << u("ß") << u("ẞ") << false;            // U+00DF has no simple mapping
    QTest::newRow("Kelvin sign") << QString(QChar(0x212A)) << u("k") << false; // upper case already
    QTest::newRow("Chinese") << u("王芳") << u("王芳") << true;
    // Each Deseret letter is a surrogate pair, and the surrogates have no upper-case mapping of
    // their own.
    QTest::newRow("outside the basic plane") << u("𐐨") << u("𐐀") << false; // Deseret, a pair each
    // Names of different lengths are never the same, even when one is a prefix of the other.
    QTest::newRow("different lengths") << u("Li") << u("Li ") << false;
}

// Both argument orders are checked, so sameOnWindows must be symmetric.
void tst_ReportFolder::windowsCaseRule()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(ReportFolder::sameOnWindows(a, b), same);
    QCOMPARE(ReportFolder::sameOnWindows(b, a), same);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_ReportFolder)
#include "tst_reportfolder.moc"
