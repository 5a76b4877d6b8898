/*
 * Tests print_file_manager's patient report files directly, below the temporary application folder
 * that a ReportFileFixture or SmallDiskFixture sets. save_patient_report writes
 * reportInfo/<name><id>/<report>.xml; read_patient_report returns its content as a JSON object and
 * hands back the stored layout through an out node; get_report_list gives a report name, creation
 * time and modification time per file. The tests fix the byte format against a checked-in file and
 * check round trips of texts, including blanks. They also check the reading of older or damaged
 * files, the cleaning of names used in paths, and that a failed or cut-short write leaves the
 * previous version readable. Most tests save first, which also creates the patient's folder that
 * later reads and lists use.
 */
#include "PrivilegeSkip.h"
#include "ReportFileFixture.h"
#include "ReportFolder.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

using PRINT::FILEMANAGER::TextPages;

class tst_ReportFiles : public QObject
{
    Q_OBJECT

private slots:
    void savedBytesFollowTheFormat();
    void roundTripKeepsTextsAndLayout();
    void blankTextsReadBackExactly_data();
    void blankTextsReadBackExactly();
    void olderReportsWithNonCharactersRead_data();
    void olderReportsWithNonCharactersRead();
    void templateNameByIndex_data();
    void templateNameByIndex();
    void resaveKeepsCreationTime();
    void listIsInFileNameOrder();
    void namesStayOneFolder_data();
    void namesStayOneFolder();
    void nulIsRefused();
    void missingElementsAndFiles();
    void unwritableFileFails();
    void fullDiskKeepsThePreviousVersion_data();
    void fullDiskKeepsThePreviousVersion();
    void saveCutShortKeepsThePreviousVersion();
};

// The report of tests/data/report/template_oracle.py.
static const TextPages oracleTexts = {{"a < b & c", "", "  two  words  ", "line one\nline two"}, {}};
// Image entries are paths or empty strings, stored as given; the second page of texts is empty but
// still a page.
static const TextPages oracleImages = {{"/data/images/3.bmp", ""}, {"/data/images/10.bmp"}};

// Gives the shape read_patient_report returns under textData and imageData: one array of strings
// per page, an empty page as an empty array.
static QJsonArray asJson(const TextPages &pages)
{
    QJsonArray array;
    for (const auto &page : pages)
        array.append(QJsonArray::fromStringList(QStringList(page.cbegin(), page.cend())));
    return array;
}

void tst_ReportFiles::savedBytesFollowTheFormat()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, oracleTexts, oracleImages,
                                         f.files->get_template_node(0), kBorn));
    // The file must equal the checked-in expected file byte for byte, so any change in element
    // order, escaping or whitespace fails here.
    QCOMPARE(TestFile::read(f.dir.path() + "/reportInfo/Wang12/1.xml"), expectedBytes("report_wang12_1.xml"));
}

void tst_ReportFiles::roundTripKeepsTextsAndLayout()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    const QDomNode layout = f.files->get_template_node(1);
    QVERIFY(f.files->save_patient_report("3", "12", "Wang", 1, oracleTexts, oracleImages, layout, kBorn));

    QDomNode stored;
    // Read takes name, id and report in that order, while save takes report, id, name; both end
    // with the patient's creation time.
    const QJsonObject report = f.files->read_patient_report("Wang", "12", "3", stored, kBorn);
    QCOMPARE(report.value("patientName").toString(), QString("Wang"));
    // The template index is stored as its template's name, here the one of index 1.
    QCOMPARE(report.value("templateName").toString(), QString("模板B"));
    QCOMPARE(report.value("textData").toArray(), asJson(oracleTexts));
    QCOMPARE(report.value("imageData").toArray(), asJson(oracleImages));
    QVERIFY(PRINT::FILEMANAGER::print_file_manager::isSameDomNode(stored, layout));

    // Without a layout the out node is null.
    QVERIFY(f.files->save_patient_report("4", "12", "Wang", 1, {{"   "}}, {{}}, QDomNode(), kBorn));
    const QJsonObject blank = f.files->read_patient_report("Wang", "12", "4", stored, kBorn);
    // A text of spaces alone is kept, and a page with no images reads back as an empty array.
    QCOMPARE(blank.value("textData").toArray(), (QJsonArray{QJsonArray{"   "}}));
    QCOMPARE(blank.value("imageData").toArray(), (QJsonArray{QJsonArray{}}));
    QVERIFY(stored.isNull());
}

// A box may hold blanks only; what reads back is saved again byte for byte.
void tst_ReportFiles::blankTextsReadBackExactly_data()
{
    QTest::addColumn<QString>("text");
    // 0xA0 is the no-break space, so the rows cover blanks that a trimming step would remove or
    // change.
    const QChar nbsp(0xA0);
    QTest::newRow("spaces") << "   ";
    QTest::newRow("line breaks") << "\n\n";
    QTest::newRow("tab") << "\t";
    QTest::newRow("blanks of every kind") << " \n\t " + QString(nbsp);
    QTest::newRow("no-break space alone") << QString(nbsp);
    QTest::newRow("no-break space between words") << "36" + QString(nbsp) + "mm";
    QTest::newRow("tabs between words") << "a\tb\t\tc";
}

void tst_ReportFiles::blankTextsReadBackExactly()
{
    QFETCH(QString, text);
    ReportFileFixture f;
    // The text appears between others on one page and alone on a second, so both an inner entry
    // and a whole page are checked.
    const TextPages texts = {{"before", text, "after"}, {text}};
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, texts, {{""}}, QDomNode(), kBorn));
    QDomNode layout;
    const QJsonObject read = f.files->read_patient_report("Wang", "12", "1", layout, kBorn);
    QCOMPARE(read.value("textData").toArray(), asJson(texts));

    const QString path = f.dir.path() + "/reportInfo/Wang12/1.xml";
    const QByteArray first = TestFile::read(path);
    TextPages again;
    // The JSON read back is turned into TextPages again, as a caller that edits and resaves would
    // do.
    for (const QJsonValue &page : read.value("textData").toArray()) {
        QVector<QString> entries;
        for (const QJsonValue &entry : page.toArray())
            entries << entry.toString();
        again << entries;
    }
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, again, {{""}}, QDomNode(), kBorn));
    // The same bytes after the resave show that neither read nor save trims or converts blanks.
    QCOMPARE(TestFile::read(path), first);
}

// Older saves wrote U+FFFE and U+FFFF raw, beside raw controls: the report
// reads, without them.
void tst_ReportFiles::olderReportsWithNonCharactersRead_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("U+FFFE") << QByteArray("\xef\xbf\xbe");
    QTest::newRow("U+FFFF") << QByteArray("\xef\xbf\xbf");
    QTest::newRow("U+FFFF and a form feed") << QByteArray("\xef\xbf\xbf\x0c");
}

void tst_ReportFiles::olderReportsWithNonCharactersRead()
{
    QFETCH(QByteArray, bad);
    ReportFileFixture f;
    // A clean file is saved first, then the row's bytes are put into the name and the text by
    // hand.
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"Lesion 46"}}, {{""}}, QDomNode(), kBorn));
    const QString path = f.dir.path() + "/reportInfo/Wang12/1.xml";
    QByteArray bytes = TestFile::read(path);
    // Both markers must be present, or the replacements below would change nothing and the test
    // would pass without testing.
    QVERIFY(bytes.contains("<patientName>Wang<") && bytes.contains("Lesion 46"));
    bytes.replace("<patientName>Wang<", "<patientName>Wa" + bad + "ng<");
    bytes.replace("Lesion 46", "Lesion" + bad + " 46");
    QFile old(path);
    // Truncate, so that the new bytes replace the old file whole.
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(old.write(bytes), qint64(bytes.size()));
    old.close();

    QDomNode layout;
    const QJsonObject read = f.files->read_patient_report("Wang", "12", "1", layout, kBorn);
    // The injected bytes are dropped, and the name and text read back as they were saved.
    QCOMPARE(read.value("patientName").toString(), QString("Wang"));
    QCOMPARE(read.value("textData").toArray(), (QJsonArray{QJsonArray{"Lesion 46"}}));
}

void tst_ReportFiles::templateNameByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "模板A";
    QTest::newRow("1") << 1 << "模板B";
    QTest::newRow("2") << 2 << "模板C";
    // Indexes 0 to 2 map to three names, and any other, here 7, to the same name as 2.
    QTest::newRow("other") << 7 << "模板C";
}

void tst_ReportFiles::templateNameByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    ReportFileFixture f;
    // Empty texts and images with a null layout still write a file whose template name reads back.
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", index, {}, {}, QDomNode(), kBorn));
    QDomNode stored;
    QCOMPARE(f.files->read_patient_report("Wang", "12", "1", stored, kBorn).value("templateName").toString(),
             name);
}

void tst_ReportFiles::resaveKeepsCreationTime()
{
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"first"}}, {{""}}, QDomNode(), kBorn));
    const QString path = f.dir.path() + "/reportInfo/Wang12/1.xml";
    // Invalid on file systems that keep no creation time; the test then checks that the listing's
    // creation field is empty.
    const QDateTime born = QFileInfo(path).birthTime();
    // Back-date the modification so the new one is seen whatever the clock resolution.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The modification time goes back an hour, so the resave's time is later even on a clock with
    // whole-second resolution.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const QStringList before = f.files->get_report_list("Wang", "12", kBorn).value(0);

    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"second"}}, {{""}}, QDomNode(), kBorn));
    const QStringList after = f.files->get_report_list("Wang", "12", kBorn).value(0);
    QCOMPARE(after.value(0), QString("1"));
    QCOMPARE(after.value(1), before.value(1));
    // String comparison works because yyyy/MM/dd hh:mm:ss sorts in time order.
    QVERIFY(after.value(2) > before.value(2));
    if (!born.isValid()) {
        QCOMPARE(after.value(1), QString());
        QSKIP("this file system keeps no creation time");
    }
    QCOMPARE(after.value(1), born.toString("yyyy/MM/dd hh:mm:ss"));
}

void tst_ReportFiles::listIsInFileNameOrder()
{
    ReportFileFixture f;
    // Before any save the patient has no folder and the list is empty.
    QVERIFY(f.files->get_report_list("Wang", "12", kBorn).isEmpty());
    for (const char *name : {"2", "10", "1"})
        QVERIFY(f.files->save_patient_report(name, "12", "Wang", 0, {}, {}, QDomNode(), kBorn));
    const QString folder = f.dir.path() + "/reportInfo/Wang12/";
    // A text file, a second dotted .xml, a hidden file and a subfolder, to see which entries the
    // list takes.
    for (const char *extra : {"notes.txt", "1.2.xml", ".hidden"}) {
        QFile file(folder + extra);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(folder + "sub"));

    QStringList names;
    for (const QStringList &entry : f.files->get_report_list("Wang", "12", kBorn)) {
        QCOMPARE(entry.size(), 3);
        QVERIFY(QDateTime::fromString(entry.at(2), "yyyy/MM/dd hh:mm:ss").isValid());
        names << entry.at(0);
    }
    // Names are cut at the first dot, so 1.2.xml also lists as "1", and notes.txt is listed too;
    // the hidden file and the folder are not. The order is by file name as text, so "10" comes
    // before "2".
    QCOMPARE(names, (QStringList{"1", "1", "10", "2", "notes"}));
}

void tst_ReportFiles::namesStayOneFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("file");
    // In these rows a slash, a backslash and each dot of a dot-only name become one underscore,
    // and an empty patient or report name becomes a single underscore.
    QTest::newRow("slash") << "Wang/Li"
                           << "12"
                           << "1"
                           << "reportInfo/Wang_Li12/1.xml";
    QTest::newRow("backslash") << "..\\.."
                               << ""
                               << "1"
                               << "reportInfo/_____/1.xml";
    QTest::newRow("dot dot") << ".."
                             << ""
                             << "1"
                             << "reportInfo/__/1.xml";
    QTest::newRow("dot") << "."
                         << ""
                         << "1"
                         << "reportInfo/_/1.xml";
    QTest::newRow("empty") << ""
                           << ""
                           << "1"
                           << "reportInfo/_/1.xml";
    QTest::newRow("report slash") << "Wang"
                                  << "12"
                                  << "a/1"
                                  << "reportInfo/Wang12/a_1.xml";
    QTest::newRow("report empty") << "Wang"
                                  << "12"
                                  << ""
                                  << "reportInfo/Wang12/_.xml";
}

void tst_ReportFiles::namesStayOneFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, report);
    QFETCH(QString, file);
    ReportFileFixture f;
    QVERIFY(f.files->save_patient_report(report, id, name, 0, {{"text"}}, {{""}}, QDomNode(), kBorn));
    // The file lies exactly at the cleaned path below the application folder, not above it or in a
    // subfolder.
    QVERIFY2(QFile::exists(f.dir.path() + "/" + file), qPrintable(file));
    QDomNode stored;
    // Reading with the uncleaned names finds the same file, so save and read clean names alike.
    QCOMPARE(f.files->read_patient_report(name, id, report, stored, kBorn).value("textData").toArray(),
             (QJsonArray{QJsonArray{"text"}}));
    const QList<QStringList> list = f.files->get_report_list(name, id, kBorn);
    QCOMPARE(list.size(), 1);
    // The list gives the cleaned report name, the file name without .xml.
    QCOMPARE(list.first().first() + ".xml", QFileInfo(file).fileName());
}

void tst_ReportFiles::nulIsRefused()
{
    ReportFileFixture f;
    // A NUL in the patient name or in the report name makes save return false.
    const QString nul = QString("Wang") + QChar(0) + "x";
    QVERIFY(!f.files->save_patient_report("1", "12", nul, 0, {}, {}, QDomNode(), kBorn));
    QVERIFY(!f.files->save_patient_report(nul, "12", "Wang", 0, {}, {}, QDomNode(), kBorn));
    // The folder that a name cut at the NUL would give must hold no file.
    QVERIFY(!QDir(f.dir.path() + "/reportInfo/Wang12").exists() ||
            QDir(f.dir.path() + "/reportInfo/Wang12").isEmpty());
    QDomNode stored;
    QVERIFY(f.files->read_patient_report(nul, "12", "1", stored, kBorn).isEmpty());
    QVERIFY(f.files->get_report_list(nul, "12", kBorn).isEmpty());
}

void tst_ReportFiles::missingElementsAndFiles()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    const QDomNode caller = f.files->get_template_node(2);
    QDomNode node = caller;

    // A missing file gives an empty object and leaves the caller's node as it was.
    QVERIFY(f.files->read_patient_report("Wang", "12", "9", node, kBorn).isEmpty());
    QCOMPARE(node, caller);

    const QString folder = f.dir.path() + "/reportInfo/Wang12/";
    QVERIFY(QDir().mkpath(folder));
    auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The patient's own folder: a damaged report in a folder of no one's makes it anybody's.
    write(".patient-id", ReportFolder::markerText("12", kBorn));
    // Unclosed elements: the read returns an empty object and the node stays unchanged.
    write("broken.xml", "<report><textData>");
    QVERIFY(f.files->read_patient_report("Wang", "12", "broken", node, kBorn).isEmpty());
    QCOMPARE(node, caller);

    // A root that is not report, with only templateName and a textData whose text lies outside
    // textVector.
    write("partial.xml", "<anything>\n <templateName>模板B</templateName>\n <textData>\n  <textVector/>\n"
                         "  <other><text>x</text></other>\n </textData>\n</anything>\n");
    const QJsonObject partial = f.files->read_patient_report("Wang", "12", "partial", node, kBorn);
    // Only the elements present come back; the empty textVector gives one empty page, and the text
    // under other is ignored.
    QCOMPARE(partial.keys(), (QStringList{"templateName", "textData"}));
    QCOMPARE(partial.value("textData").toArray(), (QJsonArray{QJsonArray{}}));
    // With no xmlData the node again stays the caller's.
    QCOMPARE(node, caller);
}

void tst_ReportFiles::unwritableFileFails()
{
    ReportFileFixture f;
    // A folder where the report file should be: the open fails even for root.
    QVERIFY(QDir().mkpath(f.dir.path() + "/reportInfo/Wang12/1.xml"));
    QVERIFY(!f.files->save_patient_report("1", "12", "Wang", 0, {{"lost"}}, {{""}}, QDomNode(), kBorn));
    // The failed save also leaves the folder in place of the file as it was.
    QVERIFY(QFileInfo(f.dir.path() + "/reportInfo/Wang12/1.xml").isDir());
}

void tst_ReportFiles::fullDiskKeepsThePreviousVersion_data()
{
    QTest::addColumn<int>("freePages");
    QTest::newRow("no room at all") << 0;
    // Room to put the old bytes aside, not for the larger new ones.
    QTest::newRow("room for one page") << 1;
}

// A real small file system, filled up: the new version cannot be written whole.
void tst_ReportFiles::fullDiskKeepsThePreviousVersion()
{
    QFETCH(int, freePages);
    SmallDiskFixture disk;
    if (!disk.mounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    // The report files lie on the mount, which fill can leave without room.
    const QTemporaryDir &mountPoint = disk.mountPoint;
    auto *files = PRINT::FILEMANAGER::print_file_manager::get_instance();

    QVERIFY(files->save_patient_report("1", "12", "Wang", 0, {{"first version"}}, {{""}}, QDomNode(), kBorn));
    const QString path = mountPoint.path() + "/reportInfo/Wang12/1.xml";
    const QByteArray before = TestFile::read(path);
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    // Kept to check that the failed save leaves the list entry, and so both times, unchanged.
    const QStringList listed = files->get_report_list("Wang", "12", kBorn).value(0);

    QVERIFY(disk.fill(freePages));
    // 15 characters repeated 2000 times, 30,000 characters, much more than one free 4 KB page.
    const TextPages big = {{QString("second version ").repeated(2000)}};
    QVERIFY(!files->save_patient_report("1", "12", "Wang", 0, big, {{""}}, QDomNode(), kBorn));
    // The file still holds the first version, byte for byte.
    QCOMPARE(TestFile::read(path), before);
    QCOMPARE(files->get_report_list("Wang", "12", kBorn), QList<QStringList>{listed});

    // With room again the same file takes the new version and keeps its creation time.
    QVERIFY(disk.makeRoom());
    QVERIFY(files->save_patient_report("1", "12", "Wang", 0, big, {{""}}, QDomNode(), kBorn));
    QDomNode layout;
    QCOMPARE(files->read_patient_report("Wang", "12", "1", layout, kBorn).value("textData").toArray(),
             asJson(big));
    // The rewritten file keeps the listed creation time of the first version.
    QCOMPARE(files->get_report_list("Wang", "12", kBorn).value(0).value(1), listed.value(1));
    if (born.isValid())
        QCOMPARE(QFileInfo(path).birthTime(), born);
    // Only the report file remains, so no side copy is left behind.
    QCOMPARE(QDir(mountPoint.path() + "/reportInfo/Wang12").entryList(QDir::Files), QStringList{"1.xml"});
}

// A save killed mid-write leaves a half-written file beside the copy of the
// old bytes: reading takes the copy back, and so does the next save, which
// must not put the half-written bytes aside in its place.
void tst_ReportFiles::saveCutShortKeepsThePreviousVersion()
{
    ReportFileFixture f;
    QVERIFY(
        f.files->save_patient_report("1", "12", "Wang", 0, {{"first version"}}, {{""}}, QDomNode(), kBorn));
    const QString path = f.dir.path() + "/reportInfo/Wang12/1.xml";
    const QByteArray first = TestFile::read(path);
    // Copies the report to <path>.previous and then overwrites it with its first half, as a save
    // killed between those two steps would leave them.
    const auto cutShort = [&] {
        QVERIFY(QFile::copy(path, path + ".previous"));
        QFile half(path);
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write(first.left(first.size() / 2));
    };

    cutShort();
    QDomNode layout;
    // Reading restores the copy: it returns the first version and puts its bytes back in the file.
    QCOMPARE(f.files->read_patient_report("Wang", "12", "1", layout, kBorn).value("textData").toArray(),
             asJson({{"first version"}}));
    QCOMPARE(TestFile::read(path), first);
    // Once restored, the side copy is gone.
    QVERIFY(!QFile::exists(path + ".previous"));

    cutShort();
    QVERIFY(
        f.files->save_patient_report("1", "12", "Wang", 0, {{"second version"}}, {{""}}, QDomNode(), kBorn));
    QCOMPARE(f.files->read_patient_report("Wang", "12", "1", layout, kBorn).value("textData").toArray(),
             asJson({{"second version"}}));
    // After that save only 1.xml remains; no .previous is left over.
    QCOMPARE(QDir(f.dir.path() + "/reportInfo/Wang12").entryList(QDir::Files), QStringList{"1.xml"});
}

QTEST_GUILESS_MAIN(tst_ReportFiles)
#include "tst_reportfiles.moc"
