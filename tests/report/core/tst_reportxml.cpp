#include "ReportFileFixture.h"
#include "ReportXml.h"

#include <QDir>
#include <QDomDocument>
#include <QtTest>

#include <functional>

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
    QTest::newRow("as deep as allowed") << nested(ReportXml::MaxDepth) << true;
    QTest::newRow("one level deeper") << nested(ReportXml::MaxDepth + 1) << false;
    // About 200 KB: enough to overflow a recursive parser's stack.
    QTest::newRow("thirty thousand levels") << nested(30000) << false;
    QTest::newRow("as many elements as allowed") << siblings(ReportXml::MaxElements) << true;
    QTest::newRow("one element more") << siblings(ReportXml::MaxElements + 1) << false;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>") << false;
    QTest::newRow("not well-formed") << QByteArray("<r><a></r>") << false;
    QTest::newRow("larger than a file may be")
        << QByteArray("<r>" + QByteArray(ReportXml::MaxFileBytes, ' ') + "</r>") << false;
}

void tst_ReportXml::boundedParsing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parsed);
    QDomDocument doc;
    QString why;
    QCOMPARE(ReportXml::parse(bytes, doc, &why), parsed);
    QCOMPARE(why.isEmpty(), parsed);
    QCOMPARE(doc.isNull(), !parsed);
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
