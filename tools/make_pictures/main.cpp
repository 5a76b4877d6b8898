// Draws every picture the program reads at run time.
//
//   make_pictures --out <run>/images         icon/ and tooth/ pictures
//   make_pictures --resources <dir>          the compiled-in pictures
//   make_pictures --sheet <file.png>         one overview image for review
//
// The drawings use no font and no clock, so each run writes the same bytes.
// Any file that cannot be written makes the program exit with status 1.

#include "Icons.h"
#include "Teeth.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <memory>

namespace
{

// Creates the folder (mkpath also succeeds if it already exists) and writes each picture as PNG.
// It stops at the first failure, reports it on stderr and keeps the files already written.
bool writeAll(const QString &dir, const QVector<Picture> &pictures)
{
    QTextStream err(stderr);
    if (!QDir().mkpath(dir)) {
        err << "make_pictures: cannot create " << dir << "\n";
        return false;
    }
    for (const Picture &pic : pictures) {
        const QString path = QDir(dir).filePath(pic.name);
        QImageWriter writer(path, "png");
        if (!writer.write(pic.image)) {
            err << "make_pictures: cannot write " << path << ": " << writer.errorString() << "\n";
            return false;
        }
    }
    return true;
}

// Everything on the dark window colour at the size the forms show it, plus
// the tooth charts as they sit in the main window, in each of their looks.
QImage contactSheet()
{
    const QColor window(15, 15, 15), panel(26, 26, 26), purple("#36223f");
    // Premultiplied ARGB filled with the window colour. Its height is the room the fixed y steps
    // below use up.
    QImage sheet(1800, 1780, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(window);
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont small("DejaVu Sans");
    small.setPixelSize(10);
    QFont heading("DejaVu Sans");
    heading.setPixelSize(15);
    heading.setBold(true);
    int y = 10;
    // Each title moves y down 26 pixels, so every section starts below its heading.
    auto title = [&](const QString &text) {
        p.setFont(heading);
        p.setPen(QColor("#f4821b"));
        p.drawText(10, y + 16, text);
        y += 26;
    };

    const QVector<Picture> icons = Icons::all();
    // Returns a null QImage when no picture has that name.
    auto find = [&](const QString &name) {
        for (const Picture &pic : icons)
            if (pic.name == name)
                return pic.image;
        return QImage();
    };

    title("Buttons: normal / under the mouse / pressed (shown at 45 px)");
    QStringList bases;
    // Button groups are found by their "_1.png" picture. chopped(6) drops "_1.png" to leave the
    // base name, and the manager logo is left out here because it is shown in the logo row.
    for (const Picture &pic : icons)
        if (pic.name.endsWith("_1.png") && !pic.name.startsWith("manager"))
            bases << pic.name.chopped(6);
    int x = 10;
    for (const QString &base : bases) {
        // A group is three 45 px images 48 px apart (141 px) with a 150 px label, laid out in a
        // 170 px step. It wraps to a new row 74 px lower when the next group would not fit.
        if (x + 160 > sheet.width()) {
            x = 10;
            y += 74;
        }
        for (int s = 1; s <= 3; ++s)
            p.drawImage(QRect(x + (s - 1) * 48, y, 45, 45), find(base + "_" + QString::number(s) + ".png"));
        p.setFont(small);
        p.setPen(QColor(180, 180, 180));
        p.drawText(QRect(x, y + 47, 150, 14), Qt::AlignLeft, base);
        x += 170;
    }
    y += 84;

    title("Single pictures (shown at their form size, on their background)");
    struct Shown {
        QString name;
        QSize size;
        QColor bg;
    };
    const QVector<Shown> singles{
        {"contrast.png", {25, 25}, window},
        {"luminance.png", {25, 25}, window},
        {"gama.png", {25, 25}, window},
        {"div1.png", {24, 24}, Qt::black},
        {"div2.png", {24, 24}, Qt::black},
        {"div4.png", {24, 24}, Qt::black},
        {"show_type_arrow.png", {20, 20}, purple},
        {"scroll-up-arrow.png", {10, 10}, panel},
        {"scroll-down-arrow.png", {10, 10}, panel},
        {"search_icon.png", {22, 22}, purple},
        {"star_filled.png", {16, 16}, panel},
        {"star_empty.png", {16, 16}, panel},
        {"warning.png", {25, 25}, panel},
    };
    x = 10;
    auto tile = [&](const QString &name, const QImage &img, QSize size, const QColor &bg) {
        // Each box is at least 90 x 40, plus 8 px on every side, with the picture centred in it.
        // For example, a 25 x 25 icon gets a 106 x 56 box. The next tile starts 24 px after the
        // box.
        const QSize box = size.expandedTo(QSize(90, 40)) + QSize(16, 16);
        p.fillRect(QRect(x, y, box.width(), box.height()), bg);
        p.drawImage(
            QRect(QPoint(x + (box.width() - size.width()) / 2, y + (box.height() - size.height()) / 2), size),
            img);
        p.setFont(small);
        p.setPen(QColor(180, 180, 180));
        p.drawText(QRect(x, y + box.height() + 2, box.width() + 40, 14), Qt::AlignLeft, name);
        x += box.width() + 24;
    };
    for (const Shown &s : singles)
        tile(s.name, find(s.name), s.size, s.bg);
    y += 90;
    x = 10;
    title("Compiled-in pictures (patient list rows, status row, date editor)");
    for (const Picture &pic : Icons::resources()) {
        const bool statusRow = pic.name.startsWith("device");
        tile(pic.name, pic.image, statusRow ? QSize(23, 23) : QSize(16, 16),
             statusRow ? QColor(Qt::black) : QColor("#0b070d"));
    }
    y += 80;
    x = 10;
    title("Logo (main window, login, notices) and the side panel of the registration form");
    tile("manager_1.png 200 x 110", find("manager_1.png"), QSize(200, 110), window);
    tile("manager_1.png 131 x 65", find("manager_1.png"), QSize(131, 65), panel);
    tile("background-image.png (half size)", find("background-image.png"), QSize(135, 233), window);
    // After the 135 x 233 tile, x lies 151 + 24 past that tile's left edge. Going back by both and
    // adding 18 puts a small logo inside the background picture's tile.
    p.drawImage(QRect(x - 24 - 151 + 18, y + 18, 60, 35), find("manager_1.png"));
    y += 290;

    // Charts as laid out in the form: 65 x 65 labels, bite line in the middle.
    const QList<int> teeth = Teeth::numbers();
    const int adultTop[] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28};
    const int childTop[] = {55, 54, 53, 52, 51, 61, 62, 63, 64, 65};
    static const char *const looks[] = {"normal", "under the mouse", "chosen"};
    for (int look = 0; look < 3; ++look) {
        title(QString("Tooth charts, %1").arg(looks[look]));
        p.fillRect(QRect(10, y, 16 * 65 + 20, 2 * 65 + 20), Qt::black);
        for (int i = 0; i < 16; ++i) {
            // The lower partner keeps the position and swaps the side's quadrant: 1 goes to 4 and
            // 2 to 3, so 18 pairs with 48 and 21 with 31.
            const int up = adultTop[i], down = (up / 10 == 1 ? 40 : 30) + up % 10;
            for (int row = 0; row < 2; ++row) {
                const QImage img = Teeth::picture(row ? down : up, Teeth::Look(look));
                // The 96 x 128 picture is drawn at 49 x 65, which keeps close to its 3:4 shape.
                // The lower row starts 69 px down.
                p.drawImage(QRect(20 + i * 65 + 8, y + 6 + row * 69, 49, 65), img);
            }
        }
        const int cx = 10 + 16 * 65 + 40;
        p.fillRect(QRect(cx, y, 10 * 65 + 20, 2 * 65 + 20), Qt::black);
        for (int i = 0; i < 10; ++i) {
            // For primary teeth, 5 goes to 8 and 6 to 7, so 55 pairs with 85.
            const int up = childTop[i], down = (up / 10 == 5 ? 80 : 70) + up % 10;
            for (int row = 0; row < 2; ++row)
                p.drawImage(QRect(cx + 10 + i * 65 + 8, y + 6 + row * 69, 49, 65),
                            Teeth::picture(row ? down : up, Teeth::Look(look)));
        }
        y += 2 * 65 + 30;
    }
    title("Tooth pictures at full size (upper right quadrant, lower right, child right)");
    x = 10;
    for (int fdi : teeth) {
        // Only quadrants 1, 4, 5 and 8 are shown, one side of each jaw.
        if (fdi / 10 != 1 && fdi / 10 != 4 && fdi / 10 != 5 && fdi / 10 != 8)
            continue;
        if (x + 100 > sheet.width()) {
            x = 10;
            y += 134;
        }
        p.fillRect(QRect(x, y, 96, 128), Qt::black);
        p.drawImage(x, y, Teeth::picture(fdi, Teeth::Normal));
        x += 100;
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only the review sheet writes text and needs the font machinery.
    bool sheet = false;
    // Raw argv is scanned before any application object exists, because the platform has to be
    // chosen before QGuiApplication is built.
    for (int i = 1; i < argc; ++i)
        sheet = sheet || QByteArray(argv[i]) == "--sheet";
    if (sheet)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without --sheet, a QCoreApplication is enough, and no GUI platform is loaded.
    std::unique_ptr<QCoreApplication> app(sheet ? new QGuiApplication(argc, argv)
                                                : new QCoreApplication(argc, argv));
    const QStringList args = app->arguments().mid(1);
    QTextStream err(stderr);
    // The arguments after the program name must form option-and-value pairs. No arguments, or an
    // odd count, prints the usage and returns 2.
    if (args.isEmpty() || args.size() % 2) {
        err << "usage: make_pictures [--out <images dir>] [--resources <dir>] [--sheet <file.png>]\n";
        return 2;
    }
    // Pairs run in the given order. The first write failure returns 1, and the outputs of earlier
    // pairs stay on disk.
    for (int i = 0; i < args.size(); i += 2) {
        const QString flag = args[i], target = args[i + 1];
        if (flag == "--out") {
            // With ||, a failure writing the icons skips the tooth pictures.
            if (!writeAll(QDir(target).filePath("icon"), Icons::all()) ||
                !writeAll(QDir(target).filePath("tooth"), Teeth::all()))
                return 1;
        } else if (flag == "--resources") {
            if (!writeAll(target, Icons::resources()))
                return 1;
        } else if (flag == "--sheet") {
            QFileInfo info(target);
            // The sheet goes into the folder of the given path, and writeAll creates that folder
            // if needed.
            if (!writeAll(info.absolutePath(), {{info.fileName(), contactSheet()}}))
                return 1;
        } else {
            err << "make_pictures: unknown option " << flag << "\n";
            return 2;
        }
    }
    return 0;
}
