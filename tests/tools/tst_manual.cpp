// The manual's markup, its page layout, the rendering tool's refusals and the
// manuals the build writes into the working directory.
#include "ManualList.h"
#include "ManualMarkup.h"
#include "ManualPages.h"
#include "ProgramVersion.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtTest>

namespace
{

// pdftotext (poppler) reads the PDFs independently of Qt's writer.
QString pdfText(const QString &pdf, int page = 0, bool layout = false)
{
    // With page > 0, -f and -l limit output to that single page. -layout keeps the gap between a
    // contents entry and its page number. "-" sends the text to stdout.
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    if (layout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // If the tool is missing, fails or passes 30 s, the result is whatever was read, possibly
    // empty, so the caller's checks fail instead of hanging.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    // Parses the "Pages: N" line; 0 when the tool fails or prints no such line, which leaves the
    // page loops below empty.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString readSource(const QString &name)
{
    // An unopened file reads as empty, so a missing source surfaces as too few chapters rather
    // than a crash.
    QFile f(QStringLiteral(TEST_SOURCE_DIR "/docs/manual/") + name);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    return QString::fromUtf8(f.readAll());
}

// "## " and "### " headings of a source, markup removed.
QStringList headingTitles(const QString &source, const QString &prefix)
{
    QStringList titles;
    for (const QString &line : source.split('\n')) {
        // "## " does not match "### " lines, whose third character is '#'. "## One **A**" yields
        // "One A".
        if (line.startsWith(prefix))
            titles << line.mid(prefix.size()).trimmed().remove(QStringLiteral("**"));
    }
    return titles;
}

QStringList nonEmptyLines(const QString &text)
{
    QStringList out;
    for (const QString &l : text.split('\n')) {
        // Lines are trimmed and blanks dropped, so a heading or page number compares equal however
        // pdftotext spaced it.
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    }
    return out;
}

int runMakeManual(const QString &source, const QString &images, const QString &pdf)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool render without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TEST_TOOLS_DIR "/make_manual"),
            {QStringLiteral("--source"), source, QStringLiteral("--images"), images, QStringLiteral("--out"),
             pdf});
    if (!p.waitForFinished(60000))
        return -1;
    // -1 stands for a timeout or a crash; otherwise it is the tool's own exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Lines of one height, a heading and a subheading at `headingLine`, more
// text after them, on pages of `linesPerPage` lines.
void fillDocument(QTextDocument &doc, int headingLine, int linesPerPage)
{
    QTextCursor cursor(&doc);
    auto add = [&](const QString &text, int level) {
        // An empty document already has one block, so a new block is only opened from the second
        // line on.
        if (!doc.isEmpty())
            cursor.insertBlock();
        QTextBlockFormat format;
        format.setHeadingLevel(level);
        // Set on every block because insertBlock carries over the previous block's format; without
        // it, the lines after "Sub" would stay level-3 headings.
        cursor.setBlockFormat(format);
        cursor.insertText(text);
    };
    for (int i = 0; i < headingLine; ++i)
        add(QStringLiteral("line %1").arg(i), 0);
    add(QStringLiteral("Heading"), 2);
    add(QStringLiteral("Sub"), 3);
    for (int i = 0; i < 10; ++i)
        add(QStringLiteral("after %1").arg(i), 0);
    // A zero root margin puts line k at k line heights from the top. With 10 lines per page and
    // headingLine 9, "Heading" takes the last line of page 0.
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    frame.setMargin(0);
    doc.rootFrame()->setFrameFormat(frame);
    const qreal lineHeight = doc.documentLayout()->blockBoundingRect(doc.begin()).height();
    // The extra half unit makes room for exactly linesPerPage whole lines despite rounding in the
    // layout.
    doc.setPageSize(QSizeF(400, lineHeight * linesPerPage + 0.5));
}

// Lines of one height and a picture two lines high with a caption line
// under it, starting at `pictureLine`, on pages of `linesPerPage` lines.
QTextBlock addPicture(QTextDocument &doc, int pictureLine, int linesPerPage)
{
    QTextCursor cursor(&doc);
    for (int i = 0; i < pictureLine; ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("line %1").arg(i));
    }
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    frame.setMargin(0);
    doc.rootFrame()->setFrameFormat(frame);
    const qreal lineHeight = doc.documentLayout()->blockBoundingRect(doc.begin()).height();
    cursor.insertBlock();
    QTextImageFormat picture;
    picture.setName(QStringLiteral("picture"));
    picture.setWidth(50);
    // Sized from the measured line height so the picture's first line is about two text lines
    // tall; with 10-line pages and pictureLine 8, its caption would fall on page 1.
    picture.setHeight(lineHeight * 2 - 4);
    cursor.insertImage(picture);
    // The line separator keeps the caption in the picture's block, giving that block the two lines
    // picturesStayWhole expects.
    cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("Caption"));
    // Taken before "after" is added, so it is the picture-and-caption block.
    const QTextBlock block = cursor.block();
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("after"));
    // Set only after all the content is in, with the same half-unit slack as fillDocument.
    doc.setPageSize(QSizeF(400, lineHeight * linesPerPage + 0.5));
    return block;
}

int pageOfBlockText(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text() == text)
            return int((doc.documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).y() + 1) /
                       doc.pageSize().height());
    }
    // -1 when no block has this text.
    return -1;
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
        // A level-1 heading produces no HTML here; it belongs to the title page.
        QTest::newRow("headings; the title goes to the title page") << "# Title\n## Part\n### Step"
                                                                    << "<h2>Part</h2>\n<h3>Step</h3>\n";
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
        // The width callback in markup() returns the name's length, so "main.png" gives width="8";
        // the caption's angle brackets are escaped.
        QTest::newRow("image with caption") << "![The <main> window](main.png)"
                                            << "<p align=\"center\"><img src=\"main.png\" "
                                               "width=\"8\"/><br/><i>The &lt;main&gt; window</i></p>\n";
        QTest::newRow("pending note") << "@pending Not yet."
                                      << "<p style=\"color:#666666;\"><i>Not yet.</i></p>\n";
        QTest::newRow("bold and escaping") << "**Save** & <close>"
                                           << "<p><b>Save</b> &amp; &lt;close&gt;</p>\n";
        QTest::newRow("subtitle and contents stay out of the text") << "# T\n@subtitle v1\n@contents C\ntext"
                                                                    << "<p>text</p>\n";
    }

    void markup()
    {
        QFETCH(QString, source);
        QFETCH(QString, html);
        // The callback supplies the width for each image name; this one uses the name's length so
        // each expected width can be read off the file name.
        const auto doc = ManualMarkup::toHtml(source, [](const QString &name) { return name.size(); });
        QCOMPARE(doc.html, html);
    }

    void markupCollectsTitlePageHeadingsImagesAndPendingMarkers()
    {
        const auto doc = ManualMarkup::toHtml("# Manual\n@subtitle Version **7**\n@contents Contents\n"
                                              "## One **A**\n![a](one.png)\ntext\n### Two\n"
                                              "@pending later\n![b](two.png)\n@pending also later",
                                              [](const QString &) { return 100; });
        QCOMPARE(doc.title, QString("Manual"));
        QCOMPARE(doc.titlePageHtml, QString("<h1>Manual</h1>\n<p class=\"subtitle\">Version <b>7</b></p>\n"));
        QCOMPARE(doc.contentsTitle, QString("Contents"));
        QCOMPARE(doc.images, (QStringList{"one.png", "two.png"}));
        QCOMPARE(doc.headings.size(), 2);
        QCOMPARE(doc.headings[0].level, 2);
        QCOMPARE(doc.headings[0].text, QString("One A"));
        QCOMPARE(doc.headings[1].level, 3);
        QCOMPARE(doc.headings[1].text, QString("Two"));
        // Pending notes carry their 1-based source line: "@pending later" is the eighth line of
        // the source above and "@pending also later" the tenth. Heading texts lose their "**".
        QCOMPARE(doc.pending, (QStringList{"line 8: later", "line 10: also later"}));
    }

    // A numbered or bulleted item that opens with bold text keeps a numeral
    // of normal weight: the same dark pixels as beside a plain item.
    void listNumeralsAreNeverBold_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("numbered") << "1. %1 rest";
        QTest::newRow("bullet") << "- %1 rest";
    }

    void listNumeralsAreNeverBold()
    {
        QFETCH(QString, item);
        // Renders the item twice, with a plain and a bold first word, in a fixed 10-point font. It
        // counts dark pixels (gray below 128) left of where the item's text starts, less a 2-pixel
        // margin. Equal counts mean the marker was drawn at the same weight.
        auto markerInk = [&](const QString &first) {
            QTextDocument doc;
            QFont font(QStringLiteral("Noto Sans"));
            font.setPointSize(10);
            doc.setDefaultFont(font);
            doc.setHtml(ManualMarkup::toHtml(item.arg(first), [](const QString &) { return 0; }).html);
            doc.setTextWidth(400);
            QImage image(400, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            doc.drawContents(&painter);
            painter.end();
            // The marker stands left of the item's text.
            const int textLeft = int(doc.documentLayout()->blockBoundingRect(doc.begin()).left() +
                                     doc.begin().layout()->lineAt(0).x());
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < textLeft - 2; ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            return ink;
        };
        const int plain = markerInk("Plain");
        QVERIFY(plain > 0);
        QCOMPARE(markerInk("**Bold**"), plain);
    }

    // A table row is printed on one page: a row that would cross the foot of
    // a page starts the next one under a copy of the header row, and every
    // cell's text is still there once, in order.
    void tableRowsStayWhole_data()
    {
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<bool>("split");
        QTest::newRow("tall row crosses the foot of page 1") << 4 << true;
        QTest::newRow("table fits on page 1") << 0 << false;
        QTest::newRow("first row under the header crosses") << 9 << false;
    }

    void tableRowsStayWhole()
    {
        QFETCH(int, linesBefore);
        QFETCH(bool, split);
        QString html;
        for (int i = 0; i < linesBefore; ++i)
            html += QStringLiteral("<p>line %1</p>").arg(i);
        // Row 2 holds 40 words, which makes it many lines tall; the other rows hold 4. Pages are
        // 300 high.
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                "<tr><th>Head</th><th>Text</th></tr>";
        for (int r = 0; r < 5; ++r)
            html += QStringLiteral("<tr><td>row %1</td><td>%2</td></tr>")
                        .arg(r)
                        .arg(QStringLiteral("word ").repeated(r == 2 ? 40 : 4));
        html += "</table><p>after</p>";
        QTextDocument doc;
        doc.setHtml(html);
        doc.setPageSize(QSizeF(400, 300));
        // After pagination, each block's first and last line must share a page. Row 2 must start
        // on page 1 whenever lines come before the table.
        ManualPages::paginate(doc);

        QStringList rowsSeen;
        int heads = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QRectF box = doc.documentLayout()->blockBoundingRect(b);
            const QTextLayout *layout = b.layout();
            if (b.text() == "Head")
                ++heads;
            if (b.text().startsWith("row "))
                rowsSeen << b.text();
            // Blocks with no laid-out lines have nothing to place and are skipped.
            if (layout->lineCount() == 0)
                continue;
            const int first = int((box.top() + layout->lineAt(0).y() + 1) / 300);
            const QTextLine last = layout->lineAt(layout->lineCount() - 1);
            // Subtracting one pixel from the last line's bottom lets a line that ends exactly at a
            // page foot count as part of that page.
            QCOMPARE(int((box.top() + last.y() + last.height() - 1) / 300), first);
            if (b.text().startsWith("row 2"))
                QCOMPARE(first, linesBefore > 0 ? 1 : 0);
        }
        // A copied header adds a second "Head" block, but no data row may be repeated or lost.
        QCOMPARE(rowsSeen, (QStringList{"row 0", "row 1", "row 2", "row 3", "row 4"}));
        // Two "Head" cells mean the header row was copied onto the next page; one means it was
        // not.
        QCOMPARE(heads, split ? 2 : 1);
    }

    // A heading (with the subheading under it) that would end a page moves to
    // the page of its text; one that already has its text beside it stays.
    void headingsKeepWithTheirText_data()
    {
        QTest::addColumn<int>("headingLine");
        QTest::addColumn<int>("headingPage");
        QTest::newRow("heading on the last line of page 1") << 9 << 1;
        QTest::newRow("heading and subheading on the last two lines") << 8 << 1;
        QTest::newRow("room for the first line of text") << 7 << 0;
        QTest::newRow("top of page 2") << 10 << 1;
    }

    void headingsKeepWithTheirText()
    {
        QFETCH(int, headingLine);
        QFETCH(int, headingPage);
        QTextDocument doc;
        fillDocument(doc, headingLine, 10);
        ManualPages::paginate(doc);
        QCOMPARE(pageOfBlockText(doc, "Heading"), headingPage);
        QCOMPARE(pageOfBlockText(doc, "Sub"), headingPage);
        QCOMPARE(pageOfBlockText(doc, "after 0"), headingPage);
        // headingPages gives one page per heading block, here the level-2 and the level-3 one.
        QCOMPARE(ManualPages::headingPages(doc), (QVector<int>{headingPage, headingPage}));
    }

    // A heading above a picture that moved to the next page goes with it,
    // and the picture stays right under it.
    void headingMovesWithAPictureThatMoved()
    {
        QTextDocument doc;
        // Registers an image under the name the picture format uses, so the layout has an image to
        // place.
        doc.addResource(QTextDocument::ImageResource, QUrl("picture"), QImage(50, 40, QImage::Format_RGB32));
        const QTextBlock picture = addPicture(doc, 8, 10);
        QTextBlockFormat heading;
        heading.setHeadingLevel(2);
        QTextCursor(picture.previous()).mergeBlockFormat(heading); // "line 7"
        ManualPages::paginate(doc);
        QCOMPARE(pageOfBlockText(doc, "line 7"), 1);
        QCOMPARE(pageOfBlockText(doc, "line 6"), 0);
        const qreal top =
            doc.documentLayout()->blockBoundingRect(picture).top() + picture.layout()->lineAt(0).y();
        QCOMPARE(int(top / doc.pageSize().height()), 1);
        const QTextBlock title = picture.previous();
        // The heading must end less than 2 pixels above the picture's top: nothing is inserted
        // between them after the move.
        QVERIFY(top - (doc.documentLayout()->blockBoundingRect(title).bottom()) < 2);
    }

    // A picture and its caption are printed on one page.
    void picturesStayWhole_data()
    {
        QTest::addColumn<int>("pictureLine");
        QTest::addColumn<int>("picturePage");
        QTest::newRow("caption would fall on page 2") << 8 << 1;
        QTest::newRow("fits at the foot of page 1") << 7 << 0;
        QTest::newRow("top of page 2") << 10 << 1;
    }

    void picturesStayWhole()
    {
        QFETCH(int, pictureLine);
        QFETCH(int, picturePage);
        QTextDocument doc;
        doc.addResource(QTextDocument::ImageResource, QUrl("picture"), QImage(50, 40, QImage::Format_RGB32));
        const QTextBlock picture = addPicture(doc, pictureLine, 10);
        ManualPages::paginate(doc);
        const QTextLayout *layout = picture.layout();
        QCOMPARE(layout->lineCount(), 2);
        const qreal top = doc.documentLayout()->blockBoundingRect(picture).top();
        const qreal pageHeight = doc.pageSize().height();
        // Both the image line and the caption line must fall on the expected page; the +1 and -1
        // pixel nudges match those in tableRowsStayWhole.
        QCOMPARE(int((top + layout->lineAt(0).y() + 1) / pageHeight), picturePage);
        QCOMPARE(int((top + layout->lineAt(1).y() + layout->lineAt(1).height() - 1) / pageHeight),
                 picturePage);
    }

    // The tool refuses a manual with an unwritten section or a missing
    // screenshot and leaves no PDF behind.
    void makeManualRefuses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("complete") << "# M\n## A\ntext\n![shot](shot.png)" << 0;
        QTest::newRow("pending section") << "# M\n## A\n@pending Reports come later.\n![shot](shot.png)" << 1;
        QTest::newRow("missing screenshot") << "# M\n## A\ntext\n![gone](gone.png)" << 1;
        QTest::newRow("pending in a list item") << "# M\n## A\n- @pending later\n![shot](shot.png)" << 1;
        QTest::newRow("pending in a numbered item") << "# M\n## A\n1. do @pending\n![shot](shot.png)" << 1;
        QTest::newRow("pending in a table row")
            << "# M\n## A\n| a | b |\n| @pending | x |\n![shot](shot.png)" << 1;
        QTest::newRow("pending inside a paragraph")
            << "# M\n## A\ntext\nmore @pending\n![shot](shot.png)" << 1;
    }

    void makeManualRefuses()
    {
        QFETCH(QString, source);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QImage shot(40, 30, QImage::Format_RGB32);
        shot.fill(Qt::gray);
        // The picture and the source go into the same temporary folder, which is passed as
        // --images, so "shot.png" is found and "gone.png" is not.
        QVERIFY(shot.save(dir.filePath("shot.png")));
        QFile f(dir.filePath("m.md"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(source.toUtf8());
        f.close();
        // The out subfolder is not made here.
        const QString pdf = dir.filePath("out/m.pdf");
        QCOMPARE(runMakeManual(f.fileName(), dir.path(), pdf), exitCode);
        // The PDF exists only when the tool succeeds, and no ".part" file is left behind in either
        // case.
        QCOMPARE(QFile::exists(pdf), exitCode == 0);
        QVERIFY(!QFile::exists(pdf + ".part"));
    }

    // The build writes both manuals from their sources; the help menu finds
    // exactly these two.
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
        // Checks the PDFs that the build left in the run folder's manual directory.
        const QString path = QStringLiteral(TEST_RUN_DIR "/manual/") + pdf;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString text = readSource(source);
        // The shipped source must hold no pending marker, or the tool would refuse it.
        QVERIFY(!text.contains("@pending"));
        const QStringList chapters = headingTitles(text, "## ");
        const QStringList sections = headingTitles(text, "### ");
        QVERIFY(chapters.size() >= 10);

        // Title page: the program's version and a date.
        const QString title = pdfText(path, 1).simplified();
        QVERIFY2(title.contains(QString::number(kProgramVersion)), qPrintable(title));
        QVERIFY2(title.contains(QRegularExpression("\\d{4}-\\d{2}-\\d{2}")), qPrintable(title));

        // Every heading is listed in the contents with the page it is printed on.
        // The contents start on page 2 and run on up to the first chapter's page.
        const int pages = pdfPages(path);
        QHash<QString, int> listed;
        // A contents line is text, two or more spaces, then a number at the end; e.g. "Setup
        // 4" gives ("Setup", 4).
        const QRegularExpression entry(QStringLiteral("^\\s*(\\S.*?)\\s{2,}(\\d+)\\s*$"));
        // Page 2 is always read. Later pages are read while they come before the first chapter's
        // listed page, which counts as 3 until it is found. If the first chapter is listed on page
        // 4, pages 2 and 3 are read.
        for (int page = 2; page <= pages && (page == 2 || page < listed.value(chapters.first(), 3)); ++page) {
            for (const QString &line : pdfText(path, page, true).split('\n')) {
                const auto m = entry.match(line);
                if (m.hasMatch())
                    listed.insert(m.captured(1).simplified(), m.captured(2).toInt());
            }
        }
        for (const QString &heading : chapters + sections) {
            QVERIFY2(listed.contains(heading), qPrintable("not in the contents: " + heading));
            const int page = listed.value(heading);
            // A listed page must lie after the contents start and within the document.
            QVERIFY(page > 2 && page <= pages);
            QVERIFY2(nonEmptyLines(pdfText(path, page)).contains(heading),
                     qPrintable(QString("%1 not on page %2").arg(heading).arg(page)));
        }

        // No page ends with a heading: its last line is the page number, and
        // the one above it is text.
        const QSet<QString> headings(QSet<QString>(chapters.begin(), chapters.end()) +
                                     QSet<QString>(sections.begin(), sections.end()));
        // From page 3 on, the last non-empty line must equal the physical page number. The line
        // above it may not be a chapter or section title.
        for (int page = 3; page <= pages; ++page) {
            const QStringList lines = nonEmptyLines(pdfText(path, page));
            QVERIFY(lines.size() >= 2);
            QCOMPARE(lines.last(), QString::number(page));
            QVERIFY2(!headings.contains(lines[lines.size() - 2]),
                     qPrintable(QString("page %1 ends with %2").arg(page).arg(lines[lines.size() - 2])));
        }

        const QStringList found = ManualList::manualFiles(QStringLiteral(TEST_RUN_DIR "/manual"));
        // manualFiles must find exactly the two built manuals in that folder.
        QCOMPARE(found.size(), 2);
    }
};

QTEST_MAIN(tst_Manual)
#include "tst_manual.moc"
