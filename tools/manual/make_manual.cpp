// Renders a manual source (see ManualMarkup.h) with its screenshots to an A4
// PDF. Fails when a screenshot is missing, so the build stops rather than
// shipping a manual that no longer matches the program.
//
//   make_manual --source manual.en.md --images <dir> --out manual.pdf
#include "ManualMarkup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"source", "Manual source file.", "file"});
    parser.addOption({"images", "Folder of the screenshots it names.", "dir"});
    parser.addOption({"out", "PDF to write.", "file"});
    parser.process(app);
    if (!parser.isSet("source") || !parser.isSet("images") || !parser.isSet("out"))
        parser.showHelp(2);

    QFile source(parser.value("source"));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", qPrintable(source.fileName()));
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());

    const QString out = parser.value("out");
    QDir().mkpath(QFileInfo(out).absolutePath());
    const QString partial = out + QStringLiteral(".part");
    bool ok = true;
    {
        QPdfWriter writer(partial);
        writer.setResolution(300);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

        // Without a page size of its own the document is laid out at 96 dpi
        // on the writer's page with 2 cm margins and numbered pages; widths
        // below are in those 96-dpi units. Screenshots are drawn a little
        // smaller than on screen (small ones nearly as on screen) and never
        // wider than the text.
        const qreal pageWidth = writer.width() * 96.0 / writer.resolution();
        const int maxWidth = int(pageWidth - 2 * 96 * 2 / 2.54 - 20);
        QHash<QString, QImage> images;
        const QDir folder(parser.value("images"));
        auto widthOf = [&](const QString &name) {
            if (!images.contains(name))
                images.insert(name, QImage(folder.filePath(name)));
            const QImage &image = images[name];
            return std::min(maxWidth, int(image.width() * (image.width() < 600 ? 0.9 : 0.6)));
        };
        const ManualMarkup::Document doc = ManualMarkup::toHtml(text, widthOf);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("make_manual"));

        QTextDocument td;
        QFont font(QStringLiteral("Noto Sans"));
        font.setPointSize(10);
        td.setDefaultFont(font);
        td.setDefaultStyleSheet(QStringLiteral("h1 { font-size: 24pt; color: #36223f; }"
                                               "h2 { font-size: 16pt; color: #36223f; }"
                                               "h3 { font-size: 12pt; }"
                                               "th { background-color: #e8e0ec; }"));
        for (const QString &name : doc.images) {
            const QImage &image = images[name];
            if (image.isNull()) {
                std::fprintf(stderr, "make_manual: screenshot %s missing\n", qPrintable(name));
                ok = false;
                continue;
            }
            td.addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
        td.setHtml(doc.html);
        if (ok)
            td.print(&writer);
    }
    if (!ok) {
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
