#include "ReportFileFixture.h"
#include "ReportXml.h"

#include <QDir>
#include <QDomDocument>
#include <QtTest>

#include <QElapsedTimer>

#include <functional>
#include <limits>

using PRINT::FILEMANAGER::BoxPages;

// Nested elements as one line of text: <a><a>…</a></a>.
static QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

static QByteArray siblings(int count)
{
    return "<r>" + QByteArray("<b/>").repeated(count - 1) + "</r>";
}

// One element with count attributes: <r a0="" a1="" …/>.
static QByteArray attributes(int count)
{
    QByteArray out = "<r";
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"\"";
    return out + "/>";
}

// count attributes spread over elements of perElement each.
static QByteArray spreadAttributes(int count, int perElement)
{
    QByteArray out = "<r>";
    for (int done = 0; done < count; done += perElement)
        out += "<b" + attributes(qMin(perElement, count - done)).mid(2);
    return out + "</r>";
}

// Nanoseconds of the fastest of a few parses, bounded by what the row waits
// for: a first run far over the limit is its answer, without more of them.
static qint64 fastestParse(const QByteArray &bytes, qint64 limit)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5 && best > limit && (run == 0 || best < 20 * limit); ++run) {
        QDomDocument doc;
        QElapsedTimer timer;
        timer.start();
        ReportXml::parse(bytes, doc);
        best = qMin(best, timer.nsecsElapsed());
    }
    return best;
}

// A report file whose stored layout is the given bytes.
static QByteArray reportWithLayout(const QByteArray &layout)
{
    return "<report><patientName>Wang</patientName><templateName>模板A</templateName><textData>"
           "<textVector><text>x</text></textVector></textData><xmlData>" +
           layout + "</xmlData></report>";
}

class tst_ReportXml : public QObject
{
    Q_OBJECT

private slots:
    void boundedParsing_data();
    void boundedParsing();
    void deepFilesAreDamagedNotFatal();
    void blankTextsAreKept_data();
    void blankTextsAreKept();
};

void tst_ReportXml::boundedParsing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parsed");
    // Timed rows: at most this many times the parse of a plain text of the
    // same size, in the same run; 0 is untimed.
    QTest::addColumn<int>("cost");
    QTest::newRow("as deep as allowed") << nested(ReportXml::MaxDepth) << true << 0;
    QTest::newRow("one level deeper") << nested(ReportXml::MaxDepth + 1) << false << 0;
    // About 200 KB: enough to overflow a recursive parser's stack.
    QTest::newRow("thirty thousand levels") << nested(30000) << false << 0;
    QTest::newRow("as many elements as allowed") << siblings(ReportXml::MaxElements) << true << 0;
    QTest::newRow("one element more") << siblings(ReportXml::MaxElements + 1) << false << 0;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>") << false << 0;
    QTest::newRow("not well-formed") << QByteArray("<r><a></r>") << false << 0;
    QTest::newRow("larger than a file may be")
        << QByteArray("<r>" + QByteArray(ReportXml::MaxFileBytes, ' ') + "</r>") << false << 0;
    const int most = ReportXml::MaxAttributesPerElement;
    QTest::newRow("as many attributes as allowed") << attributes(most) << true << 0;
    QTest::newRow("one attribute more") << attributes(most + 1) << false << 0;
    // 1 MB, which the readers once took 45 s over: the time grew with the
    // square of the count.
    QTest::newRow("100,000 attributes on one element") << attributes(100000) << false << 2;
    QTest::newRow("100,000 attributes in elements of sixteen")
        << spreadAttributes(100000, most) << false << 2;
    QTest::newRow("attributes up to the file's limit")
        << spreadAttributes(ReportXml::MaxAttributes, most) << true << 0;
    QTest::newRow("one attribute past the file's limit")
        << spreadAttributes(ReportXml::MaxAttributes + 1, most) << false << 0;
    // What looks like an attribute inside a value, a comment or character
    // data is none.
    QTest::newRow("markup in values, comments and character data")
        << QByteArray("<r a='=>=' b=\"'=>\"><!-- <x " + QByteArray("y='' ").repeated(40) + "--><![CDATA[<z " +
                      QByteArray("w=\"\" ").repeated(40) + "]]><?pi " + QByteArray("v=1 ").repeated(40) +
                      "?></r>")
        << true << 0;
    QTest::newRow("attribute list of a document type")
        << QByteArray("<!DOCTYPE r [<!ATTLIST r " + QByteArray("a CDATA #IMPLIED ").repeated(1000) +
                      ">]><r/>")
        << false << 0;
}

void tst_ReportXml::boundedParsing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parsed);
    QFETCH(int, cost);
    QDomDocument doc;
    QString why;
    QCOMPARE(ReportXml::parse(bytes, doc, &why), parsed);
    QCOMPARE(why.isEmpty(), parsed);
    QCOMPARE(doc.isNull(), !parsed);
    if (cost == 0)
        return;
    // Against a plain file of the same size, timed alike, so that a busy
    // machine slows both.
    const QByteArray plain = "<r>" + QByteArray(bytes.size() - 7, 'x') + "</r>";
    const qint64 baseline = fastestParse(plain, 0);
    const qint64 taken = fastestParse(bytes, cost * baseline);
    QVERIFY2(taken <= cost * baseline,
             qPrintable(
                 QStringLiteral("%1 ms against %2 ms for plain text").arg(taken / 1e6).arg(baseline / 1e6)));
}

// A deeply nested template or report is a damaged file: refused, kept as it
// is, and harmless to a patient whose folder lookup reads it.
void tst_ReportXml::deepFilesAreDamagedNotFatal()
{
    using PRINT::FILEMANAGER::print_file_manager;
    ReportFileFixture f;
    QVERIFY(f.files->init_template_configuration());
    const QByteArray deep = "<root><templateA>" + nested(30000) + "</templateA></root>";
    TestFile::put(f.templatePath(), deep);
    int pages = 0;
    BoxPages text, image;
    QVERIFY(!f.files->read_template_configuration("模板A", pages, text, image));
    QCOMPARE(f.files->templateProblem(), print_file_manager::TemplateProblem::NotXml);
    QVERIFY(f.files->get_template_node(0).isNull());
    QCOMPARE(TestFile::read(f.templatePath()), deep);

    QVERIFY(f.files->save_patient_report("1", "12", "Wang", 0, {{"x"}}, {{""}}, QDomNode(), kBorn));
    const QString report = f.dir.path() + "/reportInfo/Wang12/1.xml";
    const QByteArray hostile = reportWithLayout(nested(30000));
    TestFile::put(report, hostile);
    QDomNode layout;
    QVERIFY(f.files->read_patient_report("Wang", "12", "1", layout, kBorn).isEmpty());
    QCOMPARE(TestFile::read(report), hostile);

    // An unmarked folder "Li12" is looked at for patient "Li1", id 2.
    QVERIFY(QDir().mkpath(f.dir.path() + "/reportInfo/Li12"));
    TestFile::put(f.dir.path() + "/reportInfo/Li12/1.xml", reportWithLayout(nested(30000)));
    const QByteArray unrelated = TestFile::read(f.dir.path() + "/reportInfo/Li12/1.xml");
    f.files->get_report_list("Li1", "2", kBorn);
    QVERIFY(f.files->save_patient_report("2", "2", "Li1", 0, {{"mine"}}, {{""}}, QDomNode(), kBorn));
    QCOMPARE(TestFile::read(f.dir.path() + "/reportInfo/Li12/1.xml"), unrelated);
}

// A text of blanks only is what an element holds, not layout between elements.
void tst_ReportXml::blankTextsAreKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // of every element, in document order
    QTest::addColumn<QList<int>>("children");

    QTest::newRow("spaces") << QByteArray("<r><t>   </t></r>") << QStringList{"   ", "   "}
                            << QList<int>{1, 1};
    QTest::newRow("line breaks") << QByteArray("<r><t>\n\n</t></r>") << QStringList{"\n\n", "\n\n"}
                                 << QList<int>{1, 1};
    QTest::newRow("tab") << QByteArray("<r><t>\t</t></r>") << QStringList{"\t", "\t"} << QList<int>{1, 1};
    QTest::newRow("no-break space") << QByteArray("<r><t>\xc2\xa0</t></r>")
                                    << QStringList{QString(QChar(0xA0)), QString(QChar(0xA0))}
                                    << QList<int>{1, 1};
    QTest::newRow("character reference")
        << QByteArray("<r><t>&#32;&#9;</t></r>") << QStringList{" \t", " \t"} << QList<int>{1, 1};
    QTest::newRow("indentation is layout")
        << QByteArray("<r>\n <p>\n  <t> </t>\n  <t/>\n </p>\n <t>a b</t>\n</r>\n")
        << QStringList{" a b", " ", " ", "", "a b"} << QList<int>{2, 2, 1, 0, 1};
    QTest::newRow("empty element") << QByteArray("<r><t></t><t/></r>") << QStringList{"", "", ""}
                                   << QList<int>{2, 0, 0};
}

void tst_ReportXml::blankTextsAreKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, children);
    QDomDocument doc;
    QString why;
    QVERIFY2(ReportXml::parse(bytes, doc, &why), qPrintable(why));
    QStringList read;
    QList<int> counts;
    std::function<void(const QDomElement &)> visit = [&](const QDomElement &element) {
        read << element.text();
        counts << element.childNodes().size();
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            visit(child);
    };
    visit(doc.documentElement());
    QCOMPARE(read, texts);
    QCOMPARE(counts, children);
}

QTEST_GUILESS_MAIN(tst_ReportXml)
#include "tst_reportxml.moc"
