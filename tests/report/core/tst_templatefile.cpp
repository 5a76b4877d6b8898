/*
 * Tests the report file manager's template configuration. Each test gets a temporary folder and a
 * manager from the fixture, and init_template_configuration must run first. It writes the built-in
 * templates only when no file exists. Reads look a template up by its display name and fill a page
 * count and two BoxPages: per page, one list of text-box rectangles and one of image-box
 * rectangles. A failed read leaves its outputs as they were. A save rewrites the existing file and
 * does not create a missing one. The node helpers fetch or compare single template elements, and
 * the page and box limits are probed at their edges.
 */
#include "ReportFileFixture.h"

#include <QDomDocument>
#include <QtTest>

using PRINT::FILEMANAGER::BoxPages;

class tst_TemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesDefaultsAndSecondKeepsThem();
    void existingEmptyFileStaysAndReadsFail();
    void readsDefaults_data();
    void readsDefaults();
    void readingFailureLeavesListsUntouched();
    void savedTemplateMovesToEndWithFixedPointValues();
    void savedPagesReadBack();
    void savedCrLfFileStillReads();
    void elementNamesAreCaseSensitive();
    void templateNodeByIndex();
    void isSameDomNode_data();
    void isSameDomNode();
    void oversizedLayoutIsRefused_data();
    void oversizedLayoutIsRefused();
};

void tst_TemplateFile::firstStartWritesDefaultsAndSecondKeepsThem()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    QCOMPARE(f.files->templateConfigurationPath(), f.templatePath());
    // The built-in templates are checked byte for byte against a reference file, so any change in
    // element order or number format shows.
    const QByteArray expected = expectedBytes("default_template_config.xml");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(TestFile::read(f.templatePath()), expected);

    // The second init finds the file and leaves it alone: the bytes and the modification time both
    // stay the same.
    const QDateTime written = QFileInfo(f.templatePath()).lastModified();
    QVERIFY(f.files->init_template_configuration());
    QCOMPARE(TestFile::read(f.templatePath()), expected);
    QCOMPARE(QFileInfo(f.templatePath()).lastModified(), written);
}

void tst_TemplateFile::existingEmptyFileStaysAndReadsFail()
{
    ReportFileFixture f;
    QVERIFY(QDir().mkpath(f.dir.path() + "/print"));
    QFile empty(f.templatePath());
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    // An empty file still counts as present, so init keeps it rather than writing the defaults.
    // Every read and save then fails without touching it.
    QVERIFY(f.files->init_template_configuration());
    QCOMPARE(QFileInfo(f.templatePath()).size(), 0);
    // No read can produce -7, so it shows whether the failed read wrote to pages at all.
    int pages = -7;
    BoxPages text, image;
    QVERIFY(!f.files->read_template_configuration("模板A", pages, text, image));
    QCOMPARE(pages, -7);
    QVERIFY(f.files->get_template_node(0).isNull());
    QVERIFY(!f.files->save_template_configuration("模板A", {{QRectF(1, 1, 1, 1)}}, {{QRectF()}}));
    QCOMPARE(QFileInfo(f.templatePath()).size(), 0);
}

void tst_TemplateFile::readsDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<BoxPages>("text");
    QTest::addColumn<BoxPages>("image");
    // Rectangles are x, y, width and height in centimetres on the page, and each built-in template
    // has one page. B splits the image area and C the text area into two 8 cm halves with a 1 cm
    // gap.
    QTest::newRow("A") << "模板A" << BoxPages{{QRectF(2, 16, 17, 11)}} << BoxPages{{QRectF(2, 4, 17, 11)}};
    QTest::newRow("B") << "模板B" << BoxPages{{QRectF(2, 16, 17, 11)}}
                       << BoxPages{{QRectF(2, 4, 8, 11), QRectF(11, 4, 8, 11)}};
    QTest::newRow("C") << "模板C" << BoxPages{{QRectF(2, 4, 8, 11), QRectF(11, 4, 8, 11)}}
                       << BoxPages{{QRectF(2, 16, 17, 11)}};
}

void tst_TemplateFile::readsDefaults()
{
    QFETCH(QString, name);
    QFETCH(BoxPages, text);
    QFETCH(BoxPages, image);
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    int pages = 0;
    BoxPages readText, readImage;
    QVERIFY(f.files->read_template_configuration(name, pages, readText, readImage));
    QCOMPARE(pages, 1);
    QCOMPARE(readText, text);
    QCOMPARE(readImage, image);
}

void tst_TemplateFile::readingFailureLeavesListsUntouched()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    // The file is deleted after init, so the manager knows its path but the read finds nothing
    // there.
    QVERIFY(QFile::remove(f.templatePath()));
    int pages = 3;
    BoxPages text{{QRectF(1, 2, 3, 4)}}, image;
    QVERIFY(!f.files->read_template_configuration("模板B", pages, text, image));
    QCOMPARE(pages, 3);
    QCOMPARE(text, (BoxPages{{QRectF(1, 2, 3, 4)}}));
    QVERIFY(image.isEmpty());
    // Saving does not bring a deleted file back.
    QVERIFY(!f.files->save_template_configuration("模板B", text, text));
    QVERIFY(!QFile::exists(f.templatePath()));
}

// The pages of tests/data/report/template_oracle.py's SAVED_B.
static const BoxPages savedText = {{QRectF(2, 16, 17, 11)}, {QRectF(0, 0, 0, 0)}};
// The second image rectangle has fractions and a negative width. The written file shows how values
// are formatted, with four decimals as in the "11.0000" of the reference file.
static const BoxPages savedImage = {{QRectF(2, 4, 8, 11), QRectF(0.5, 1.25, -3.25, 2)},
                                    {QRectF(11, 4, 8, 11)}};

void tst_TemplateFile::savedTemplateMovesToEndWithFixedPointValues()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    // Saving B rewrites only B, which moves to the end of the file. The check compares the whole
    // file, so the other templates must also come out unchanged.
    QVERIFY(f.files->save_template_configuration("模板B", savedText, savedImage));
    QCOMPARE(TestFile::read(f.templatePath()), expectedBytes("saved_templateB_config.xml"));
}

void tst_TemplateFile::savedPagesReadBack()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    // A page with only image boxes reads back with one zero text rectangle.
    const BoxPages text = {{}, {QRectF(1.5, 2, 3, 4)}};
    const BoxPages image = {{QRectF(2, 4, 8, 11)}, {}};
    QVERIFY(f.files->save_template_configuration("模板C", text, image));
    int pages = 0;
    BoxPages readText, readImage;
    QVERIFY(f.files->read_template_configuration("模板C", pages, readText, readImage));
    QCOMPARE(pages, 2);
    // Each empty list comes back as one zero rectangle, so both lists have the same number of
    // pages as the template.
    QCOMPARE(readText, (BoxPages{{QRectF(0, 0, 0, 0)}, {QRectF(1.5, 2, 3, 4)}}));
    QCOMPARE(readImage, (BoxPages{{QRectF(2, 4, 8, 11)}, {QRectF(0, 0, 0, 0)}}));
    // The others are untouched.
    readText.clear();
    readImage.clear();
    QVERIFY(f.files->read_template_configuration("模板A", pages, readText, readImage));
    QCOMPARE(readImage, (BoxPages{{QRectF(2, 4, 17, 11)}}));
}

void tst_TemplateFile::savedCrLfFileStillReads()
{
    ReportFileFixture f;
    QVERIFY(QDir().mkpath(f.dir.path() + "/print"));
    QByteArray bytes = expectedBytes("saved_templateB_config.xml");
    // Windows line ends throughout must not stop the read.
    bytes.replace("\n", "\r\n");
    // A box lacking an element or holding a non-number reads that value as 0.
    bytes.replace("<x>11.0000</x>", "<x>eleven</x>");
    // Removing the element also removes the h of the fraction box.
    bytes.replace("<h>2.0000</h>", "");
    QFile file(f.templatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // An existing file, even one with CRLF line ends, is kept as it is by init.
    QVERIFY(f.files->init_template_configuration());
    int pages = 0;
    BoxPages text, image;
    QVERIFY(f.files->read_template_configuration("模板B", pages, text, image));
    QCOMPARE(pages, 2);
    QCOMPARE(text, savedText);
    // Trace: only the second page's image box had x 11, which reads as 0 from "eleven". Only the
    // fraction box had h 2, which reads as 0 once the element is gone. The text boxes keep their
    // values.
    QCOMPARE(image, (BoxPages{{QRectF(2, 4, 8, 11), QRectF(0.5, 1.25, -3.25, 0)}, {QRectF(0, 4, 8, 11)}}));
}

void tst_TemplateFile::elementNamesAreCaseSensitive()
{
    ReportFileFixture f;
    QVERIFY(QDir().mkpath(f.dir.path() + "/print"));
    QFile file(f.templatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "TemplateA" with a capital T is not the element the manager looks for.
    file.write("<root><TemplateA>模板A<page><textBox><x>1</x></textBox></page></TemplateA></root>");
    file.close();
    QVERIFY(f.files->init_template_configuration());
    int pages = -1;
    BoxPages text, image;
    // No element matches, yet the read succeeds with zero pages and an empty text list, and index
    // 0 finds no node.
    QVERIFY(f.files->read_template_configuration("模板A", pages, text, image));
    QCOMPARE(pages, 0);
    QVERIFY(text.isEmpty());
    QVERIFY(f.files->get_template_node(0).isNull());
}

void tst_TemplateFile::templateNodeByIndex()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    // Index 1 gives the second built-in template. Its parent is null, so the returned node stands
    // apart from the file's document.
    const QDomNode b = f.files->get_template_node(1);
    QCOMPARE(b.nodeName(), QString("templateB"));
    QVERIFY(b.parentNode().isNull());
    int pages = 0;
    BoxPages text, image;
    // parse_template_node reads a single node with the same rules as a read by name.
    QVERIFY(f.files->parse_template_node(b, pages, text, image));
    QCOMPARE(pages, 1);
    QCOMPARE(image, (BoxPages{{QRectF(2, 4, 8, 11), QRectF(11, 4, 8, 11)}}));

    // A file without templateC.
    QFile file(f.templatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is rewritten without a new init, and the lookups after it see the new content.
    file.write("<root><templateA>模板A<page/></templateA></root>");
    file.close();
    QVERIFY(f.files->get_template_node(2).isNull());
    QVERIFY(!f.files->get_template_node(0).isNull());
}

static QDomNode parsed(const QString &xml)
{
    static QList<QDomDocument> keep; // the nodes' documents outlive the comparison
    QDomDocument doc;
    // An empty or unparsable text gives a null node, which the null rows rely on.
    if (xml.isEmpty() || !doc.setContent(xml))
        return QDomNode();
    keep.append(doc);
    return doc.documentElement();
}

void tst_TemplateFile::isSameDomNode_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    const QString twoPages = "<templateA>模板A<page><textBox><x>1</x></textBox></page><page/></templateA>";
    const QString onePage = "<templateA>模板A<page><textBox><x>1</x></textBox></page></templateA>";
    QTest::newRow("identical") << twoPages << twoPages << true;
    QTest::newRow("one page fewer") << twoPages << onePage << false;
    QTest::newRow("one page fewer, reversed") << onePage << twoPages << false;
    // Attribute order does not matter, but attribute values and attribute counts do.
    QTest::newRow("attribute order") << "<a x='1' y='2'/>"
                                     << "<a y='2' x='1'/>" << true;
    QTest::newRow("attribute value") << "<a x='1'/>"
                                     << "<a x='2'/>" << false;
    QTest::newRow("attribute count") << "<a x='1'/>"
                                     << "<a x='1' y='2'/>" << false;
    QTest::newRow("display name differs") << onePage << QString(onePage).replace("模板A", "模板B") << false;
    QTest::newRow("display name missing") << onePage << QString(onePage).remove("模板A") << false;
    // Values are compared as text: "1" and "1.0000" differ though they are the same number.
    QTest::newRow("value text") << onePage << QString(onePage).replace("<x>1</x>", "<x>1.0000</x>") << false;
    // Two null nodes count as the same; one null node against a real one does not.
    QTest::newRow("both null") << QString() << QString() << true;
    QTest::newRow("one null") << onePage << QString() << false;
    QTest::newRow("other null") << QString() << onePage << false;
}

void tst_TemplateFile::isSameDomNode()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(PRINT::FILEMANAGER::print_file_manager::isSameDomNode(parsed(a), parsed(b)), same);
}

void tst_TemplateFile::oversizedLayoutIsRefused_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("boxes"); // text boxes on each page
    QTest::addColumn<bool>("read");
    // A template may hold 20 pages, and a page 40 boxes; one more of either is refused. The
    // 10000-page row checks that a far larger file is refused the same way.
    QTest::newRow("20 pages") << 20 << 1 << true;
    QTest::newRow("21 pages") << 21 << 1 << false;
    QTest::newRow("10000 pages") << 10000 << 1 << false;
    QTest::newRow("40 boxes") << 1 << 40 << true;
    QTest::newRow("41 boxes") << 1 << 41 << false;
}

// A damaged or foreign file: refused before anything is built for its pages,
// and the file's other templates still read.
void tst_TemplateFile::oversizedLayoutIsRefused()
{
    QFETCH(int, pages);
    QFETCH(int, boxes);
    QFETCH(bool, read);
    ReportFileFixture f;
    QVERIFY(QDir().mkpath(f.dir.path() + "/print"));
    QByteArray page = "<page>";
    // Every box is a text box with all four values present, so only the counts can make the read
    // fail.
    for (int b = 0; b < boxes; ++b)
        page += "<textBox><x>1</x><y>1</y><w>1</w><h>1</h></textBox>";
    page += "</page>";
    QFile file(f.templatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<root><templateA>模板A" + page.repeated(pages) +
        "</templateA><templateB>模板B<page><imageBox><x>2</x><y>4</y><w>8</w><h>11</h></imageBox></page>"
        "</templateB></root>");
    file.close();
    QVERIFY(f.files->init_template_configuration());

    int count = -1;
    BoxPages text, image;
    QCOMPARE(f.files->read_template_configuration("模板A", count, text, image), read);
    // A refused read keeps the -1 sentinel and leaves both lists empty.
    QCOMPARE(count, read ? pages : -1);
    QCOMPARE(text.size(), read ? pages : 0);
    QCOMPARE(image.size(), read ? pages : 0);
    // The manager names TooLarge as the problem exactly when the read is refused.
    QCOMPARE(f.files->templateProblem() == PRINT::FILEMANAGER::print_file_manager::TemplateProblem::TooLarge,
             !read);

    count = -1;
    // The static parse of the same node, fetched by index, gives the same verdict as the read by
    // name.
    QVERIFY(PRINT::FILEMANAGER::print_file_manager::parse_template_node(f.files->get_template_node(0), count,
                                                                        text, image) == read);
    BoxPages otherText, otherImage;
    // Template B, after the oversized A in the same file, still reads.
    QVERIFY(f.files->read_template_configuration("模板B", count, otherText, otherImage));
    QCOMPARE(otherImage, (BoxPages{{QRectF(2, 4, 8, 11)}}));
}

QTEST_GUILESS_MAIN(tst_TemplateFile)
#include "tst_templatefile.moc"
