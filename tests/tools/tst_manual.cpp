// The manual's markup and the manuals the build writes into the working
// directory.
#include "ManualList.h"
#include "ManualMarkup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace
{

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList sectionTitles(const QString &sourcePath)
{
    QFile f(sourcePath);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    QStringList titles;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith(QLatin1String("## ")))
            titles << line.mid(3).trimmed();
    }
    return titles;
}

} // namespace

class tst_Manual : public QObject
{
    Q_OBJECT

private slots:
    void markup_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("html");
        QTest::newRow("headings") << "# Title\n## Part\n### Step"
                                  << "<h1>Title</h1>\n<h2>Part</h2>\n<h3>Step</h3>\n";
        QTest::newRow("paragraph joins lines, blank line ends it") << "one\ntwo\n\nthree"
                                                                   << "<p>one two</p>\n<p>three</p>\n";
        QTest::newRow("list ends at a heading") << "- a\n- b\n## H"
                                                << "<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n<h2>H</h2>\n";
        QTest::newRow("bullets then numbers")
            << "- a\n1. b\n2. c"
            << "<ul>\n<li>a</li>\n</ul>\n<ol>\n<li>b</li>\n<li>c</li>\n</ol>\n";
        QTest::newRow("table skips its rule row")
            << "| A | B |\n|---|---|\n| 1 | 2 |"
            << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
               "<tr><th>A</th><th>B</th></tr>\n<tr><td>1</td><td>2</td></tr>\n</table>\n";
        QTest::newRow("image with caption") << "![The <main> window](main.png)"
                                            << "<p align=\"center\"><img src=\"main.png\" "
                                               "width=\"8\"/><br/><i>The &lt;main&gt; window</i></p>\n";
        QTest::newRow("pending note") << "@pending Not yet."
                                      << "<p style=\"color:#666666;\"><i>Not yet.</i></p>\n";
        QTest::newRow("bold and escaping") << "**Save** & <close>"
                                           << "<p><b>Save</b> &amp; &lt;close&gt;</p>\n";
    }

    void markup()
    {
        QFETCH(QString, source);
        QFETCH(QString, html);
        const auto doc = ManualMarkup::toHtml(source, [](const QString &name) { return name.size(); });
        QCOMPARE(doc.html, html);
    }

    void markupCollectsTitleAndImages()
    {
        const auto doc = ManualMarkup::toHtml("# Manual\n![a](one.png)\ntext\n![b](two.png)",
                                              [](const QString &) { return 100; });
        QCOMPARE(doc.title, QString("Manual"));
        QCOMPARE(doc.images, (QStringList{"one.png", "two.png"}));
    }

    // The build writes both manuals from their sources; each holds every
    // section of its source, and the help menu finds exactly these two.
    void builtManuals_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("source");
        QTest::newRow("English") << "Velquin_User_Manual_EN.pdf"
                                 << "manual.en.md";
        QTest::newRow("Chinese") << QString::fromUtf8("Velquin_用户手册_CH.pdf") << "manual.zh.md";
    }

    void builtManuals()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, source);
        const QString path = QStringLiteral(TEST_RUN_DIR "/manual/") + pdf;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString text = pdfText(path).simplified();
        const QStringList titles = sectionTitles(QStringLiteral(TEST_SOURCE_DIR "/docs/manual/") + source);
        QVERIFY(titles.size() >= 8);
        for (const QString &title : titles)
            QVERIFY2(text.contains(title), qPrintable(title));

        const QStringList found = ManualList::manualFiles(QStringLiteral(TEST_RUN_DIR "/manual"));
        QCOMPARE(found.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_Manual)
#include "tst_manual.moc"
