/*
 * Tests ReportDocument, which saves and reads patient reports through the print_file_manager
 * singleton and judges each request before it touches a file. Each test first builds a
 * ReportFileFixture or SmallDiskFixture, which points the singleton at a temporary application
 * folder, and then a DocumentFixture whose document works on that same singleton. onePage gives
 * the page count and boxes that save needs, and setContent gives the texts and images of each
 * page. The tests then check save, read, adopt, clear, displayCopy and pictures against the files
 * and images on disk. reportBytes and nested build report files by hand, so read can be tested on
 * content the saver never writes.
 */
#include "PrivilegeSkip.h"
#include "ReportDocument.h"
#include "ReportFileFixture.h"
#include "ReportXml.h"

#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

using PRINT::FILEMANAGER::BoxPages;
using PRINT::FILEMANAGER::TextPages;

// A document on the real report files of a temporary application folder
// (the ReportFileFixture of each test).
struct DocumentFixture {
    // Built on the print_file_manager singleton, so it reads and writes below whatever application
    // folder the file fixture set before it.
    ReportDocument document;

    // Default Limits unless a test narrows the images folder or the pixel budget; the same
    // Limits() also gives the data rows their text-length limit.
    explicit DocumentFixture(const ReportDocument::Limits &limits = ReportDocument::Limits())
        : document(*PRINT::FILEMANAGER::print_file_manager::get_instance(), limits)
    {
    }
    // One page with one text and one image box, as a template gives it.
    void onePage()
    {
        // Without a page count, save refuses with NoPage, as the "no page" row of
        // savingNeedsPagesAndBoundedTexts shows.
        document.pageCount = 1;
        // saveStoresTheLayoutOfThePages expects to find these same rectangles, text box at (2, 16)
        // and image box at (2, 4), each 17 x 11, in the layout read back.
        document.textBoxes = {{QRectF(2, 16, 17, 11)}};
        document.imageBoxes = {{QRectF(2, 4, 17, 11)}};
    }
};

// The test patient: name, id, the creation time kBorn and an empty list; readJudgesTheCostFirst
// copies it with image paths in the last field, which read then accepts as the patient's own.
static const ReportDocument::Patient wang{"Wang", "12", kBorn, {}};

// Nested elements as one line of text: <a><a>…</a></a>.
static QByteArray nested(int depth)
{
    // nested(3) is "<a><a><a></a></a></a>"; depth 40 is used as a layout so that read refuses the
    // file as Unreadable.
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// A saved report as its file holds it, for hand-made variants.
static QByteArray reportBytes(const QStringList &texts, const QStringList &images,
                              const QByteArray &layout = {})
{
    // Children are in the order the saver writes them: patientName, templateName,
    // textData/textVector, imageData/imageVector, xmlData. With texts {"x"} and no images the
    // middle reads <textVector><text>x</text></textVector>…<imageVector></imageVector>.
    QByteArray bytes =
        "<report><patientName>Wang</patientName><templateName>模板A</templateName><textData><textVector>";
    // Texts are HTML-escaped so that a "<" or "&" stays text, while image paths and the layout
    // bytes go in raw, the layout so that it parses as elements.
    for (const QString &text : texts)
        bytes += "<text>" + text.toHtmlEscaped().toUtf8() + "</text>";
    bytes += "</textVector></textData><imageData><imageVector>";
    for (const QString &image : images)
        bytes += "<image>" + image.toUtf8() + "</image>";
    bytes += "</imageVector></imageData><xmlData>" + layout + "</xmlData></report>";
    return bytes;
}

class tst_ReportDocument : public QObject
{
    Q_OBJECT

private slots:
    void saveNamesOnceAndMovesOnlyTheUpdate();
    void savingNeedsPagesAndBoundedTexts_data();
    void savingNeedsPagesAndBoundedTexts();
    void failedSaveKeepsTheModificationTime();
    void readJudgesTheCostFirst_data();
    void readJudgesTheCostFirst();
    void adoptTakesNameTimesAndContent();
    void displayCopyHasTheBoxSize();
    void saveStoresTheLayoutOfThePages();
    void picturesTakeTheLargestBoxOfEachImage();
};

// The first save of a new document names it "1" and sets both times from the given moment,
// formatted yyyy/MM/dd hh:mm:ss.
void tst_ReportDocument::saveNamesOnceAndMovesOnlyTheUpdate()
{
    ReportFileFixture f;
    DocumentFixture d;
    d.onePage();
    d.document.setContent({{"first"}}, {{""}});
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 5, 7));
    QCOMPARE(d.document.save(wang, 0, monday), ReportDocument::Refusal::None);
    QCOMPARE(d.document.name, QString("1"));
    QCOMPARE(d.document.created, QString("2026/03/02 09:05:07"));
    QCOMPARE(d.document.updated, QString("2026/03/02 09:05:07"));

    d.document.setContent({{"second"}}, {{""}});
    // A save one day later keeps the name and the creation time; only the updated time moves, by
    // exactly that day.
    QCOMPARE(d.document.save(wang, 0, monday.addDays(1)), ReportDocument::Refusal::None);
    QCOMPARE(d.document.name, QString("1"));
    QCOMPARE(d.document.created, QString("2026/03/02 09:05:07"));
    QCOMPARE(d.document.updated, QString("2026/03/03 09:05:07"));
    // The resave replaced the report's file; the patient still lists one report.
    QCOMPARE(f.files->get_report_list("Wang", "12", kBorn).size(), 1);

    // A new report after one was saved gets the next number; the first stays.
    d.document.forgetName();
    QVERIFY(d.document.isNew());
    d.document.setContent({{"third"}}, {{""}});
    QCOMPARE(d.document.save(wang, 0, monday.addDays(2)), ReportDocument::Refusal::None);
    QCOMPARE(d.document.name, QString("2"));
    // read by name returns each stored report apart from the document, so the resave of "1" and
    // the new "2" both hold their own texts.
    QCOMPARE(d.document.read(wang, "1")->texts, TextPages({{"second"}}));
    QCOMPARE(d.document.read(wang, "2")->texts, TextPages({{"third"}}));
}

void tst_ReportDocument::savingNeedsPagesAndBoundedTexts_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("refusal");
    // Rows test the text limit at its edge: exactly the limit is accepted, one character more is
    // TooLong.
    const int limit = ReportDocument::Limits().textLength;
    QTest::newRow("a page, a short text") << 1 << 10 << int(ReportDocument::Refusal::None);
    QTest::newRow("a text as long as allowed") << 1 << limit << int(ReportDocument::Refusal::None);
    QTest::newRow("one character more") << 1 << limit + 1 << int(ReportDocument::Refusal::TooLong);
    QTest::newRow("no page") << 0 << 10 << int(ReportDocument::Refusal::NoPage);
}

void tst_ReportDocument::savingNeedsPagesAndBoundedTexts()
{
    QFETCH(int, pages);
    QFETCH(int, length);
    QFETCH(int, refusal);
    ReportFileFixture f;
    DocumentFixture d;
    if (pages)
        d.onePage();
    // With no page both texts and images are empty, so the refusal can come only from the missing
    // page, not from the text.
    d.document.setContent(pages ? TextPages{{QString(length, 'x')}} : TextPages{},
                          pages ? TextPages{{""}} : TextPages{});
    QCOMPARE(int(d.document.save(wang, 0, QDateTime::currentDateTime())), refusal);
    const bool saved = refusal == int(ReportDocument::Refusal::None);
    // A refused save leaves no file, so the patient's list stays empty.
    QCOMPARE(f.files->get_report_list("Wang", "12", kBorn).size(), saved ? 1 : 0);
    if (saved)
        QCOMPARE(d.document.read(wang, "1")->texts.value(0).value(0).size(), length);
}

// A save that fails on a full disk leaves the report and its listed
// modification time as they were.
void tst_ReportDocument::failedSaveKeepsTheModificationTime()
{
    SmallDiskFixture disk;
    // Mounting the 256 KB file system needs root; without it the test is skipped.
    if (!disk.mounted())
        QSKIP_PRIVILEGE("mounting a small file system needs root");
    auto *files = PRINT::FILEMANAGER::print_file_manager::get_instance();

    DocumentFixture d;
    d.onePage();
    d.document.setContent({{"first version"}}, {{""}});
    // The first save, at an old time, succeeds while the disk still has room.
    QCOMPARE(d.document.save(wang, 0, QDateTime(QDate(2020, 5, 1), QTime(8, 0))),
             ReportDocument::Refusal::None);
    // Reports lie at reportInfo/<name><id>/<report>.xml below the application folder, here the
    // mount point.
    const QString path = disk.path() + "/reportInfo/Wang12/1.xml";
    {
        // Last changed long ago, so that any touch shows.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(
            file.setFileTime(QDateTime(QDate(2020, 5, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
    }
    // A list entry holds the report name, its creation time and its modification time; the third
    // field matches the file time set just above.
    const QStringList listed = files->get_report_list("Wang", "12", kBorn).value(0);
    QCOMPARE(listed.value(2), QString("2020/05/01 08:00:00"));

    // fill(0) leaves no free page, so the 15,000-character second version cannot be written.
    QVERIFY(disk.fill(0));
    d.document.setContent({{QString("second version ").repeated(1000)}}, {{""}});
    // The log tells why, not "Unknown error".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no room on the disk"));
    QCOMPARE(d.document.save(wang, 0, QDateTime(QDate(2026, 5, 1), QTime(8, 0))),
             ReportDocument::Refusal::WriteFailed);
    // The failed save does not move the document's updated time either.
    QCOMPARE(d.document.updated, QString("2020/05/01 08:00:00"));
    // The whole list entry, name and both times, is unchanged, so the failed write did not touch
    // the file.
    QCOMPARE(files->get_report_list("Wang", "12", kBorn), QList<QStringList>{listed});
}

void tst_ReportDocument::readJudgesTheCostFirst_data()
{
    QTest::addColumn<QStringList>("texts");
    // Row names become files of 100 x 50 pixels, so with the budget of 3 × 100 × 50 = 15,000
    // pixels set in the test, three different images fit and a fourth is TooManyPixels.
    QTest::addColumn<QStringList>("images"); // names of 100 x 50 images in the images folder
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("refusal");
    const int limit = ReportDocument::Limits().textLength;
    // A template element with its name and one page holding one text box: a layout read accepts.
    const QByteArray onePage = "<templateA>模板A<page><textBox><x>2</x><y>16</y><w>17</w><h>11</h>"
                               "</textBox></page></templateA>";
    const QByteArray page = "<page><textBox><x>2</x><y>16</y><w>17</w><h>11</h></textBox></page>";
    using R = ReportDocument::Refusal;
    QTest::newRow("plain") << QStringList{"x"} << QStringList{"a"} << onePage << int(R::None);
    QTest::newRow("text as long as allowed")
        << QStringList{QString(limit, 'x')} << QStringList{} << onePage << int(R::None);
    QTest::newRow("text one longer") << QStringList{QString(limit + 1, 'x')} << QStringList{} << onePage
                                     << int(R::TooLong);
    // The limit is three images' pixels: each different one counts once.
    QTest::newRow("three images") << QStringList{} << QStringList{"a", "b", "c"} << onePage << int(R::None);
    QTest::newRow("four images") << QStringList{} << QStringList{"a", "b", "c", "d"} << onePage
                                 << int(R::TooManyPixels);
    // Twelve entries naming one file count its 5,000 pixels once, well inside the budget.
    QTest::newRow("one image twelve times")
        << QStringList{} << QStringList(QVector<QString>(12, "a").toList()) << onePage << int(R::None);
    // One page more than MaxPages makes the layout BadLayout.
    QTest::newRow("too many pages") << QStringList{"x"} << QStringList{}
                                    << "<templateA>" +
                                           page.repeated(PRINT::FILEMANAGER::print_file_manager::MaxPages +
                                                         1) +
                                           "</templateA>"
                                    << int(R::BadLayout);
    // Depth 40 inside xmlData is refused as Unreadable before any content is judged.
    QTest::newRow("too deep") << QStringList{"x"} << QStringList{} << nested(40) << int(R::Unreadable);
    // A text of MaxFileBytes characters makes the file itself larger than ReportXml::MaxFileBytes,
    // so read refuses it as Unreadable.
    QTest::newRow("file too large") << QStringList{QString(ReportXml::MaxFileBytes, 'x')} << QStringList{}
                                    << onePage << int(R::Unreadable);
}

void tst_ReportDocument::readJudgesTheCostFirst()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, images);
    QFETCH(QByteArray, layout);
    QFETCH(int, refusal);
    ReportFileFixture f;
    QTemporaryDir imagesFolder;
    QStringList paths;
    for (const QString &name : images) {
        const QString path = imagesFolder.filePath(name + ".png");
        // Rows that repeat a name reuse the one file, so every entry of "one image twelve times"
        // points at the same path.
        if (!QFile::exists(path)) {
            QImage image(100, 50, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(path));
        }
        paths << path;
    }
    ReportDocument::Limits limits;
    limits.imagesFolder = imagesFolder.path();
    limits.imagePixels = 3 * 100 * 50;
    DocumentFixture d(limits);
    d.onePage();
    // The document's own texts and name get values that the read must leave alone.
    d.document.texts = {{"on the pages"}};
    d.document.name = "7";
    // The saver creates the patient's folder and a first file, whose bytes are then replaced by
    // the row's hand-made report.
    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"x"}}, {{""}}, QDomNode(), kBorn));
    TestFile::put(f.dir.path() + "/reportInfo/Wang12/1.xml", reportBytes(texts, paths, layout));

    // Preset to a value no row expects, so a read that never set the reason fails the comparison.
    ReportDocument::Refusal why = ReportDocument::Refusal::WriteFailed;
    // The images are the patient's own: results rows name them.
    const ReportDocument::Patient owner{wang.name, wang.id, wang.created, paths};
    const auto report = d.document.read(owner, "1", &why);
    QCOMPARE(int(why), refusal);
    QCOMPARE(bool(report), refusal == int(ReportDocument::Refusal::None));
    if (report) {
        // The hand-made report has one page, so texts and paths come back as a single page each.
        QCOMPARE(report->texts, TextPages{QVector<QString>(texts.cbegin(), texts.cend())});
        QCOMPARE(report->images, TextPages{QVector<QString>(paths.cbegin(), paths.cend())});
    }
    // Reading changes nothing of the report on the pages.
    QCOMPARE(d.document.texts, TextPages({{"on the pages"}}));
    QCOMPARE(d.document.name, QString("7"));
}

void tst_ReportDocument::adoptTakesNameTimesAndContent()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    const QDomNode layout = f.files->get_template_node(1);
    // A report saved with template index 1 and that template's layout node.
    QVERIFY(f.files->save_patient_report("3", "12", "Wang", 1, {{"t1", "t2"}}, {{"", ""}}, layout, kBorn));
    DocumentFixture d;
    d.onePage();
    const auto report = d.document.read(wang, "3");
    QVERIFY(report);
    QCOMPARE(report->templateIndex, 1);
    // adopt takes the name and both time strings as given, with the report's texts, template index
    // and layout.
    d.document.adopt(*report, "3", "2026/01/01 10:00:00", "2026/01/02 10:00:00");
    QCOMPARE(d.document.name, QString("3"));
    QCOMPARE(d.document.created, QString("2026/01/01 10:00:00"));
    QCOMPARE(d.document.updated, QString("2026/01/02 10:00:00"));
    QCOMPARE(d.document.texts, TextPages({{"t1", "t2"}}));
    QCOMPARE(d.document.templateIndex, 1);
    QVERIFY(PRINT::FILEMANAGER::print_file_manager::isSameDomNode(d.document.storedLayout, layout));

    // clear empties the page count, contents, boxes, name and both times.
    d.document.clear();
    QCOMPARE(d.document.pageCount, 0);
    QVERIFY(d.document.texts.isEmpty() && d.document.images.isEmpty() && d.document.textBoxes.isEmpty());
    QVERIFY(d.document.name.isEmpty() && d.document.created.isEmpty() && d.document.updated.isEmpty());
}

// A box keeps a copy of its size, quarter-turned, whatever the file's size.
void tst_ReportDocument::displayCopyHasTheBoxSize()
{
    QTemporaryDir imagesFolder;
    const QString path = imagesFolder.filePath("wide.png");
    // 4000 x 1000 turned into a 100 x 300 box: scale 300/4000 = 0.075, so the 400 x 200 red corner
    // becomes 30 x 15, and the clockwise turn puts it at columns 60 to 74, rows 0 to 29.
    QImage image(4000, 1000, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The top-left corner red: after a clockwise turn, the top-right one.
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    QVERIFY(image.save(path));
    ReportDocument::Limits limits;
    limits.imagesFolder = imagesFolder.path();
    DocumentFixture d(limits);

    const QImage copy = d.document.displayCopy(path, QSize(100, 300), {path});
    // Upright 4000 x 1000 into 300 x 100 is 300 x 75; turned, 75 x 300.
    QCOMPARE(copy.size(), QSize(75, 300));
    // (72, 3) lies inside that red area and (3, 3) in the black.
    QCOMPARE(QColor(copy.pixel(72, 3)), QColor(Qt::red));
    QCOMPARE(QColor(copy.pixel(3, 3)), QColor(Qt::black));
    const QString elsewhere = QDir::temp().filePath("elsewhere.png");
    // A path outside the images folder comes back null even when the allowed list names it.
    QVERIFY(d.document.displayCopy(elsewhere, QSize(100, 300), {path, elsewhere}).isNull());
    // Another patient's image under a name of the folder stays out.
    QVERIFY(d.document.displayCopy(path, QSize(100, 300), {}).isNull());
}

// The layout a report is saved with is the one its pages were built from,
// not whatever the template file holds today.
void tst_ReportDocument::saveStoresTheLayoutOfThePages()
{
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    DocumentFixture d;
    d.onePage();
    // The pages are built from template 0's node, and then the template file is rewritten with
    // other boxes, (1, 1) and (8, 8) at 5 x 5.
    d.document.pageLayout = f.files->get_template_node(0);
    QVERIFY(f.files->save_template_configuration("模板A", {{QRectF(1, 1, 5, 5)}}, {{QRectF(8, 8, 5, 5)}}));
    d.document.setContent({{"t"}}, {{""}});
    QCOMPARE(d.document.save(wang, 0, QDateTime::currentDateTime()), ReportDocument::Refusal::None);
    const auto report = d.document.read(wang, "1");
    QVERIFY(report);
    int pages = 0;
    BoxPages text, image;
    QVERIFY(PRINT::FILEMANAGER::print_file_manager::parse_template_node(report->layout, pages, text, image));
    // The parsed boxes are the ones the pages were built with, not the rewritten ones.
    QCOMPARE(text, BoxPages({{QRectF(2, 16, 17, 11)}}));
    QCOMPARE(image, BoxPages({{QRectF(2, 4, 17, 11)}}));

    d.document.clear();
    // clear also drops the page layout.
    QVERIFY(d.document.pageLayout.isNull());
}

// Each different image once, at the size of the largest box naming it; an
// image the report may not show comes back null.
void tst_ReportDocument::picturesTakeTheLargestBoxOfEachImage()
{
    QTemporaryDir imagesFolder;
    const QString tall = imagesFolder.filePath("tall.png");
    const QString other = imagesFolder.filePath("other.png");
    QImage image(1000, 2000, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(tall));
    QVERIFY(image.save(other));
    ReportDocument::Limits limits;
    limits.imagesFolder = imagesFolder.path();
    DocumentFixture d(limits);
    // The first argument maps each image path to the box sizes that show it; the second lists the
    // images the report may show, so other is left out of it.
    const auto pictures = d.document.pictures(
        {{tall, {QSize(100, 100), QSize(400, 150), QSize(50, 300)}}, {other, {QSize(100, 100)}}}, {tall});
    // Both paths are in the result, the one not allowed as a null image.
    QCOMPARE(pictures.size(), 2);
    // Upright 1000 x 2000 into the turned box 300 x 400 is 200 x 400; turned, 400 x 200.
    QCOMPARE(pictures.value(tall).size(), QSize(400, 200));
    QVERIFY(pictures.value(other).isNull());
}

QTEST_GUILESS_MAIN(tst_ReportDocument)
#include "tst_reportdocument.moc"
