// The fixed-layout examination page: places from the layout rules and one
// page printed to PDF and read back with poppler's tools.
#include "AppShutdown.h"
#include "ReportPage.h"
#include "AskDialog.h"
#include "MainWindowFixture.h"
#include "ToothChoice.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace workbench_test;

namespace
{

const QString kData = QStringLiteral(TEST_SOURCE_DIR "/tests/data/workbench/report_page/");

// Rows of a CSV written by positions.py (fields may be quoted, no embedded quotes).
QVector<QStringList> readCsv(const QString &name)
{
    QVector<QStringList> rows;
    QFile f(kData + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    f.readLine(); // header
    static const QRegularExpression field(QStringLiteral("\"([^\"]*)\"|([^,]*)"));
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        QStringList fields;
        int pos = 0;
        while (pos <= line.size()) {
            const auto m = field.match(line, pos);
            fields << (m.captured(1).isNull() ? m.captured(2) : m.captured(1));
            pos = m.capturedEnd() + 1;
        }
        rows << fields;
    }
    return rows;
}

struct Word {
    QString text;
    QRectF box; // points
};

// Words of a PDF page with their boxes, from pdftotext -bbox.
QVector<Word> pdfWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF tl(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF br(m.captured(3).toDouble(), m.captured(4).toDouble());
        words << Word{m.captured(5), QRectF(tl, br)};
    }
    return words;
}

// Text lines of a PDF in drawing order, from pdftotext -raw.
QStringList pdfRawLines(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// The page rendered at 96 dpi, so one image pixel is one layout pixel.
QImage pdfImage(const QString &pdf, const QString &dir)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, dir + QStringLiteral("/page")});
    p.waitForFinished(30000);
    return QImage(dir + QStringLiteral("/page.png"));
}

int greyAt(const QImage &img, QPoint p)
{
    return img.valid(p) ? qGray(img.pixel(p)) : -1;
}

} // namespace

class tst_ReportPage : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir;
    NoticeRecorder m_notices;

    // A4 at 96 dpi with no margins: device pixels are the layout's pixels.
    static void setUpPrinter(QPrinter &printer, const QString &file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setResolution(96);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
    }

private slots:
    void initTestCase()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(100);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QFAIL("poppler-utils (pdftotext, pdftoppm) missing: run scripts/setup.sh");
    }

    void init()
    {
        resetDatabases();
        AppShutdown::resetForTests();
        m_notices.clear();
    }

    void toothPosition_data()
    {
        QTest::addColumn<int>("tooth");
        QTest::addColumn<QPointF>("expected");
        const auto rows = readCsv("tooth_positions.csv");
        QCOMPARE(rows.size(), 52);
        for (const QStringList &r : rows)
            QTest::newRow(qPrintable(r[0])) << r[0].toInt() << QPointF(r[1].toDouble(), r[2].toDouble());
    }

    void toothPosition()
    {
        QFETCH(int, tooth);
        QFETCH(QPointF, expected);
        const QPointF got = ReportPage::toothPosition(tooth);
        QVERIFY2(qAbs(got.x() - expected.x()) < 1e-9 && got.y() == expected.y(),
                 qPrintable(QString("(%1, %2)").arg(got.x()).arg(got.y())));
    }

    void imagePositions_data()
    {
        QTest::addColumn<int>("division");
        QTest::addColumn<QVector<QSize>>("sizes");
        QTest::addColumn<QVector<QPointF>>("expected");
        for (const QStringList &r : readCsv("image_positions.csv")) {
            QVector<QSize> sizes;
            for (const QString &s : r[2].split(' ')) {
                const QStringList wh = s.split('x');
                sizes << QSize(wh[0].toInt(), wh[1].toInt());
            }
            QVector<QPointF> places;
            for (const QString &s : r[3].split(' ')) {
                const QStringList xy = s.split(',');
                places << QPointF(xy[0].toDouble(), xy[1].toDouble());
            }
            QTest::newRow(qPrintable(r[0])) << r[1].toInt() << sizes << places;
        }
    }

    void imagePositions()
    {
        QFETCH(int, division);
        QFETCH(QVector<QSize>, sizes);
        QFETCH(QVector<QPointF>, expected);
        QCOMPARE(ReportPage::imagePositions(division, sizes), expected);
    }

    // One-image layout: texts at their places, the tooth drawn twice when the
    // recorded and the chosen tooth agree, and the printed image is the
    // adjusted history step rather than the stored file.
    void printsOneImagePage()
    {
        Model model;
        const TestPatient p = addPatient(model);
        QVERIFY(
            !addResult(model, p.recordId, levelImage(55, QSize(200, 300)), "36").isEmpty()); // stored look
        QVERIFY(model.insertPersonalInfo("admin", "Bright Smile Clinic", "02112345678", "12 Harbour Road"));
        auto w = openWindow();
        w->init_doctor("admin");
        w->alterClinic();
        choose(*w, p);
        w->findChild<QPushButton *>("opposition")->click(); // adjusted: 255 - 55
        for (const ToothLabel &l : ToothChoice::labels())
            if (l.tooth == 36)
                QTest::mouseClick(w->findChild<QLabel *>(l.label), Qt::LeftButton);
        QVERIFY(w->toothChoice().isChosen(36));

        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        QPrinter printer;
        setUpPrinter(printer, pdf);
        w->Preview(&printer);
        QVERIFY(QFile::exists(pdf));

        const QVector<Word> words = pdfWords(pdf);
        const qreal pt = 72.0 / 96.0;
        auto near = [&](const QString &text, QPointF px) {
            int n = 0;
            for (const Word &word : words) {
                if (word.text == text && qAbs(word.box.left() - px.x() * pt) < 3 &&
                    word.box.top() > px.y() * pt - 1 && word.box.top() < (px.y() + 12) * pt)
                    ++n;
            }
            return n;
        };
        // The box view merges text drawn twice at one place; the raw view keeps both.
        QCOMPARE(near("36", QPointF(386, 743)), 1);
        QCOMPARE(pdfRawLines(pdf).count("36"), 2);
        bool header = false, doctor = false;
        for (const Word &word : words) {
            if (word.text == "Bright" && word.box.top() > 33 * pt && word.box.bottom() < 103 * pt)
                header = true;
            if (word.text.contains("Wang") && word.box.left() > 330 * pt &&
                qAbs(word.box.top() - 975 * pt) < 10)
                doctor = true;
        }
        QVERIFY(header);
        QVERIFY2(doctor, "the patient's doctor is named on the doctor line");

        const QImage page = pdfImage(pdf, out.path());
        QVERIFY(!page.isNull());
        // 200 x 300 fills the 300 x 450 box: drawn from (205, 215) to (505, 665).
        QVERIFY(qAbs(greyAt(page, QPoint(355, 440)) - 200) <= 6);
        QVERIFY(greyAt(page, QPoint(200, 440)) > 245); // left of the image: paper
    }

    // Two- and four-image layouts print the files as stored; an empty cell
    // takes no room and the next image moves up to its place.
    void printsStoredFilesOfCells()
    {
        Model model;
        const TestPatient p = addPatient(model);
        const QString a = addResult(model, p.recordId, levelImage(60, QSize(200, 300)), "0");
        const QString b = addResult(model, p.recordId, levelImage(120, QSize(200, 300)), "0");
        const QString c = addResult(model, p.recordId, levelImage(180, QSize(200, 300)), "0");
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
        auto w = openWindow();
        choose(*w, p); // the first cell shows the newest image
        // Both cells show it; deleting it from the second leaves the first
        // empty, and the second shows the newest image left.
        w->sWindowDivision_2();
        QTest::mouseDClick(w->cellWidget(1), Qt::LeftButton);
        QTest::mouseClick(w->thumbnailLabels()[2], Qt::LeftButton);
        w->findChild<QPushButton *>("dele_photo")->click();
        w->askDialog()->findChild<QPushButton *>("do_this")->click();
        QCOMPARE(w->cellListIndex(0), -1);
        QCOMPARE(w->cellListIndex(1), 1);
        w->findChild<QPushButton *>("opposition")->click(); // the step differs from the file

        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        QPrinter printer;
        setUpPrinter(printer, pdf);
        w->Preview(&printer);
        const QImage page = pdfImage(pdf, out.path());
        QVERIFY(!page.isNull());
        // Image 1 at (0 + 120, 215), 300 x 450.
        QVERIFY(qAbs(greyAt(page, QPoint(270, 440)) - 120) <= 6);
        QVERIFY(greyAt(page, QPoint(100, 600)) > 245);

        // No tooth recorded, none chosen: no number below the tooth label.
        for (const Word &word : pdfWords(pdf)) {
            bool number = false;
            word.text.toInt(&number);
            QVERIFY2(!(number && word.box.top() > 700 * 0.75 && word.box.top() < 790 * 0.75),
                     qPrintable(word.text));
        }
    }

    void stopsWhenPrinterCannotBegin()
    {
        auto w = openWindow();
        QPrinter printer;
        setUpPrinter(printer, m_dir.filePath("no/such/folder/page.pdf"));
        w->Preview(&printer);
        QVERIFY(!QFile::exists(m_dir.filePath("no/such/folder/page.pdf")));
        w->Preview(nullptr);
    }
};

QTEST_MAIN(tst_ReportPage)
#include "tst_reportpage.moc"
