// Renders a manual source (see ManualMarkup.h) with its screenshots to an A4
// PDF: a title page with the program's version and the manual's date, a table
// of contents, then the text with numbered pages. Fails when a screenshot is
// missing or a section is still marked pending, so the build stops rather
// than shipping a manual that no longer matches the program.
//
//   make_manual --source manual.en.md --images <dir> --out manual.pdf [--date yyyy-MM-dd]
#include "ManualMarkup.h"
#include "ManualPages.h"
#include "ProgramVersion.h"

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace
{

// The page in the layout's 96-dpi units: A4 with 2 cm margins.
constexpr qreal kPageWidth = 210 / 25.4 * 96;
constexpr qreal kPageHeight = 297 / 25.4 * 96;
constexpr qreal kMargin = 20 / 25.4 * 96;

QString contentsHtml(const ManualMarkup::Document &doc, const QVector<int> &pages)
{
    QString html = QStringLiteral("<p class=\"contents\" style=\"page-break-before:always\">%1</p>\n"
                                  "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n")
                       .arg(doc.contentsTitle.toHtmlEscaped());
    for (int i = 0; i < doc.headings.size(); ++i) {
        const ManualMarkup::Heading &h = doc.headings[i];
        const QString indent =
            h.level == 3 ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") : QString();
        const QString text =
            h.level == 2 ? QStringLiteral("<b>%1</b>").arg(h.text.toHtmlEscaped()) : h.text.toHtmlEscaped();
        html += QStringLiteral("<tr><td>%1%2</td><td align=\"right\">%3</td></tr>\n")
                    .arg(indent, text, QString::number(pages.value(i) + 1));
    }
    return html + QStringLiteral("</table>\n");
}

// Title page, contents (page numbers from the previous round) and text, with
// every heading kept with its text; repeated until the contents' numbers are
// those the headings land on.
void layOut(QTextDocument &td, const ManualMarkup::Document &doc)
{
    QVector<int> pages(doc.headings.size(), 0);
    for (int round = 0; round < 5; ++round) {
        QString html = QStringLiteral("<p style=\"margin-bottom:260px\">&nbsp;</p>\n") + doc.titlePageHtml;
        if (!doc.contentsTitle.isEmpty())
            html += contentsHtml(doc, pages);
        html += QStringLiteral("<p style=\"page-break-before:always\"></p>\n") + doc.html;
        td.setHtml(html);
        // Each page keeps these margins; the HTML brings a root frame of its own.
        QTextFrameFormat frame = td.rootFrame()->frameFormat();
        frame.setMargin(kMargin);
        td.rootFrame()->setFrameFormat(frame);
        ManualPages::paginate(td);
        const QVector<int> landed = ManualPages::headingPages(td);
        if (landed == pages)
            return;
        pages = landed;
    }
}

bool print(QTextDocument &td, QPdfWriter &writer)
{
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const qreal scale = writer.width() / kPageWidth;
    QFont numberFont = td.defaultFont();
    numberFont.setPixelSize(12); // in the layout's units, like the text
    for (int page = 0; page < td.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        const QRectF area(0, page * kPageHeight, kPageWidth, kPageHeight);
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        td.documentLayout()->draw(&painter, context);
        painter.restore();
        if (page > 0) {
            painter.setFont(numberFont);
            painter.setPen(QColor(0x55, 0x55, 0x55));
            painter.drawText(QRectF(0, kPageHeight - kMargin + 16, kPageWidth, 24), Qt::AlignCenter,
                             QString::number(page + 1));
        }
        painter.restore();
    }
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"source", "Manual source file.", "file"});
    parser.addOption({"images", "Folder of the screenshots it names.", "dir"});
    parser.addOption({"out", "PDF to write.", "file"});
    parser.addOption({"date", "The manual's date (default: today).", "yyyy-MM-dd",
                      QDate::currentDate().toString(Qt::ISODate)});
    parser.process(app);
    if (!parser.isSet("source") || !parser.isSet("images") || !parser.isSet("out"))
        parser.showHelp(2);

    QFile source(parser.value("source"));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", qPrintable(source.fileName()));
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll())
                             .replace(QStringLiteral("{version}"), QString::number(kProgramVersion))
                             .replace(QStringLiteral("{date}"), parser.value("date"));

    // Screenshots are drawn a little smaller than on screen (small ones
    // nearly as on screen) and never wider than the text.
    const int maxWidth = int(kPageWidth - 2 * kMargin - 20);
    QHash<QString, QImage> images;
    const QDir folder(parser.value("images"));
    auto widthOf = [&](const QString &name) {
        if (!images.contains(name))
            images.insert(name, QImage(folder.filePath(name)));
        const QImage &image = images[name];
        return std::min(maxWidth, int(image.width() * (image.width() < 600 ? 0.9 : 0.6)));
    };
    const ManualMarkup::Document doc = ManualMarkup::toHtml(text, widthOf);

    bool ok = true;
    for (const QString &pending : doc.pending) {
        std::fprintf(stderr, "make_manual: %s: unwritten section at %s\n", qPrintable(source.fileName()),
                     qPrintable(pending));
        ok = false;
    }
    QTextDocument td;
    for (const QString &name : doc.images) {
        const QImage &image = images[name];
        if (image.isNull()) {
            std::fprintf(stderr, "make_manual: screenshot %s missing\n", qPrintable(name));
            ok = false;
            continue;
        }
        td.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    if (!ok)
        return 1;

    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(10);
    td.setDefaultFont(font);
    td.setDefaultStyleSheet(QStringLiteral("h1 { font-size: 26pt; color: #36223f; }"
                                           "h2 { font-size: 16pt; color: #36223f; }"
                                           "h3 { font-size: 12pt; }"
                                           "p.subtitle { font-size: 13pt; color: #444444; }"
                                           "p.contents { font-size: 16pt; color: #36223f; }"
                                           "th { background-color: #e8e0ec; }"));
    td.setPageSize(QSizeF(kPageWidth, kPageHeight));
    layOut(td, doc);

    const QString out = parser.value("out");
    QDir().mkpath(QFileInfo(out).absolutePath());
    const QString partial = out + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setResolution(300);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("make_manual"));
        ok = print(td, writer);
    }
    if (!ok) {
        QFile::remove(partial);
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(partial));
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
