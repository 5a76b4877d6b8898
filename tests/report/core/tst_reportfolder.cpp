#include "ReportFileFixture.h"
#include "ReportFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QtTest>

// Reports follow their patient: folders are found by the patient id they
// serve, not by the name they were made under.
class tst_ReportFolder : public QObject
{
    Q_OBJECT

private slots:
    void renamedPatientKeepsReports();
    void joinedNamesNeverShareAFolder();
    void foldersWithoutMarkerStayReadable_data();
    void foldersWithoutMarkerStayReadable();
    void sharedFolderIsSplitBetweenItsPatients();
};

static QStringList names(const QList<QStringList> &list)
{
    QStringList out;
    for (const QStringList &entry : list)
        out << entry.value(0);
    return out;
}

static QString firstText(PRINT::FILEMANAGER::print_file_manager *files, const QString &name,
                         const QString &id, const QString &report)
{
    QDomNode layout;
    return files->read_patient_report(name, id, report, layout)
        .value("textData")
        .toArray()
        .first()
        .toArray()
        .first()
        .toString();
}

void tst_ReportFolder::renamedPatientKeepsReports()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"before"}}, {{""}}, QDomNode()));
    // The list does not show the folder's marker.
    QCOMPARE(names(f.files->get_report_list("Wang", "12")), QStringList{"1"});

    QCOMPARE(names(f.files->get_report_list("Wong", "12")), QStringList{"1"});
    QCOMPARE(firstText(f.files, "Wong", "12", "1"), QString("before"));
    QVERIFY(f.files->save_patient_report("2", "12", "Wong", 0, {{"after"}}, {{""}}, QDomNode()));
    QCOMPARE(names(f.files->get_report_list("Wong", "12")), (QStringList{"1", "2"}));
    QCOMPARE(QDir(f.dir.path() + "/reportInfo").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"Wang12"});
    // Another patient of the old name sees none of them.
    QVERIFY(f.files->get_report_list("Wang", "13").isEmpty());
}

void tst_ReportFolder::joinedNamesNeverShareAFolder()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Li", 0, {{"Li 12"}}, {{""}}, QDomNode()));
    QVERIFY(f.files->get_report_list("Li1", "2").isEmpty());
    QDomNode layout;
    QVERIFY(f.files->read_patient_report("Li1", "2", "1", layout).isEmpty());

    QVERIFY(f.files->save_patient_report("1", "2", "Li1", 0, {{"Li1 2"}}, {{""}}, QDomNode()));
    QCOMPARE(firstText(f.files, "Li", "12", "1"), QString("Li 12"));
    QCOMPARE(firstText(f.files, "Li1", "2", "1"), QString("Li1 2"));
    QCOMPARE(names(f.files->get_report_list("Li", "12")), QStringList{"1"});
    QCOMPARE(names(f.files->get_report_list("Li1", "2")), QStringList{"1"});
    QVERIFY(QFile::exists(f.dir.path() + "/reportInfo/Li12/1.xml"));
    QVERIFY(QFile::exists(f.dir.path() + "/reportInfo/Li1_2/1.xml"));
}

// Folders written before markers existed: reports of the form below, in a
// folder named after name and id joined.
void tst_ReportFolder::foldersWithoutMarkerStayReadable_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("storedNames"); // patientName of each report in it, "" for none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("savedIn"); // the folder a new report goes to

    QTest::newRow("own folder") << "Wang12" << QStringList{"Wang", "Wang"} << "Wang"
                                << "12" << 2 << "Wang12";
    QTest::newRow("renamed before the first opening") << "Wang12" << QStringList{"Wang"} << "Wong"
                                                      << "12" << 1 << "Wang12";
    QTest::newRow("reports without a name") << "Wang12" << QStringList{""} << "Wang"
                                            << "12" << 1 << "Wang12";
    QTest::newRow("the other patient of the joined name") << "Li12" << QStringList{"Li"} << "Li1"
                                                          << "2" << 0 << "Li1_2";
    QTest::newRow("already shared by two patients") << "Li12" << QStringList{"Li", "Li1"} << "Li"
                                                    << "12" << 1 << "Li_12";
}

void tst_ReportFolder::foldersWithoutMarkerStayReadable()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, storedNames);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(int, listed);
    QFETCH(QString, savedIn);
    ReportFileFixture f;
    const QString path = f.dir.path() + "/reportInfo/" + folder;
    QVERIFY(QDir().mkpath(path));
    for (int i = 0; i < storedNames.size(); ++i) {
        QFile file(QString("%1/%2.xml").arg(path).arg(i + 1));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString patient =
            storedNames.at(i).isEmpty() ? QString() : "<patientName>" + storedNames.at(i) + "</patientName>";
        file.write(
            QString("<report>%1<textData><textVector><text>old %2</text></textVector></textData></report>")
                .arg(patient)
                .arg(i + 1)
                .toUtf8());
    }
    QCOMPARE(f.files->get_report_list(name, id).size(), listed);
    if (listed > 0)
        QCOMPARE(firstText(f.files, name, id, "1"), QString("old 1"));

    // Saving never writes into a folder that is not the patient's own.
    QVERIFY(f.files->save_patient_report("9", id, name, 0, {{"new"}}, {{""}}, QDomNode()));
    QVERIFY(QFile::exists(f.dir.path() + "/reportInfo/" + savedIn + "/9.xml"));
    QCOMPARE(f.files->get_report_list(name, id).size(), listed + 1);
}

// Written before markers: "Li" 12 and "Li1" 2 both saved into Li12, each a report "1".
void tst_ReportFolder::sharedFolderIsSplitBetweenItsPatients()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Li", 0, {{"of Li"}}, {{""}}, QDomNode()));
    const QString shared = f.dir.path() + "/reportInfo/Li12";
    QVERIFY(QFile::remove(shared + "/" + ReportFolder::markerName()));
    QVERIFY(QFile::rename(shared + "/1.xml", shared + "/2.xml"));
    QFile other(shared + "/1.xml");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<report><patientName>Li1</patientName><textData><textVector><text>of Li1</text></textVector>"
                "</textData></report>");
    other.close();
    const QDateTime born = QFileInfo(shared + "/2.xml").birthTime();

    QCOMPARE(names(f.files->get_report_list("Li", "12")), QStringList{"2"});
    QCOMPARE(firstText(f.files, "Li", "12", "2"), QString("of Li"));
    if (born.isValid())
        QCOMPARE(QFileInfo(f.dir.path() + "/reportInfo/Li_12/2.xml").birthTime(), born);
    QCOMPARE(names(f.files->get_report_list("Li1", "2")), QStringList{"1"});
    QCOMPARE(firstText(f.files, "Li1", "2", "1"), QString("of Li1"));
    // Neither sees the other's report any more.
    QCOMPARE(names(f.files->get_report_list("Li", "12")), QStringList{"2"});
}

QTEST_GUILESS_MAIN(tst_ReportFolder)
#include "tst_reportfolder.moc"
