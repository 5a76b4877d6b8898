/*
 * Runs ReportImage::check on a fixed temporary tree and compares the Verdict for each data row.
 * initTestCase builds the tree once: a 30 x 20 bitmap in an images folder and in its subfolder,
 * bitmaps beside the folder, a link out of it, and a text file named like a bitmap. Each row gives
 * a path, a pixel limit, the expected verdict and the patient's recorded image paths.
 */
#include "ReportImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Which images a report may show: files of the images folder that a results
// row of the report's patient names, within the pixel limit, judged from the
// header only.
class tst_ReportImage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_images;

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
};

void tst_ReportImage::initTestCase()
{
    m_images = m_dir.filePath("images");
    QVERIFY(QDir().mkpath(m_images + "/sub"));
    // 30 x 20 is 600 pixels, the figure the pixel-limit rows are built around.
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_images + "/3.bmp"));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_images + "/sub/4.bmp"));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_dir.filePath("outside.bmp")));
    // Its name begins with "images" but it does not lie in the folder; its row expects Outside.
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_dir.filePath("images-old.bmp")));
    // The link lies inside the folder but leads outside it, and its row expects Outside.
    QVERIFY(QFile::link(m_dir.filePath("outside.bmp"), m_images + "/link.bmp"));
    // The row expecting Unreadable depends on the content, not the .bmp suffix; the QFile closes
    // and flushes when it leaves scope.
    QFile text(m_images + "/notes.bmp");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not an image");
}

void tst_ReportImage::verdicts_data()
{
    QTest::addColumn<QString>("path"); // relative to the temporary folder, or absolute
    QTest::addColumn<qint64>("maxPixels");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("patientImages"); // img_url of the patient's results rows
    using V = ReportImage::Verdict;
    // Unless a row says otherwise, the patient's rows name every file the rows test.
    const QStringList all = {"images/3.bmp",     "images/sub/4.bmp",     "images/9.bmp",
                             "images/sub",       "images-old.bmp",       "images/link.bmp",
                             "images/notes.bmp", "images/../outside.bmp"};
    QTest::newRow("no image") << "" << qint64(1000) << int(V::Empty) << all;
    QTest::newRow("in the folder") << "images/3.bmp" << qint64(600) << int(V::Ok) << all;
    QTest::newRow("in a subfolder") << "images/sub/4.bmp" << qint64(600) << int(V::Ok) << all;
    // 600 pixels against a limit of 599 is TooLarge, while a limit of 600 is Ok, so the limit
    // itself is allowed.
    QTest::newRow("one pixel too many") << "images/3.bmp" << qint64(599) << int(V::TooLarge) << all;
    QTest::newRow("missing") << "images/9.bmp" << qint64(1000) << int(V::Missing) << all;
    QTest::newRow("a folder") << "images/sub" << qint64(1000) << int(V::Missing) << all;
    QTest::newRow("climbs out") << "images/../outside.bmp" << qint64(1000) << int(V::Outside) << all;
    QTest::newRow("absolute, elsewhere") << "/etc/hostname" << qint64(1000) << int(V::Outside) << all;
    QTest::newRow("a name that starts like the folder")
        << "images-old.bmp" << qint64(1000) << int(V::Outside) << all;
    QTest::newRow("link leading out") << "images/link.bmp" << qint64(1000) << int(V::Outside) << all;
    QTest::newRow("not an image") << "images/notes.bmp" << qint64(1000) << int(V::Unreadable) << all;
    // A file name proves nothing: after a restore the number may be another patient's image.
    QTest::newRow("another patient's image")
        << "images/3.bmp" << qint64(1000) << int(V::NotThePatients) << QStringList{"images/5.bmp"};
    QTest::newRow("the patient has no images")
        << "images/3.bmp" << qint64(1000) << int(V::NotThePatients) << QStringList();
    // A leading ./ in the recorded path still matches, but the same file name under another folder
    // does not.
    QTest::newRow("recorded with a leading ./")
        << "images/3.bmp" << qint64(1000) << int(V::Ok) << QStringList{"./images/3.bmp"};
    QTest::newRow("recorded under another folder")
        << "images/3.bmp" << qint64(1000) << int(V::NotThePatients) << QStringList{"images/sub/3.bmp"};
}

void tst_ReportImage::verdicts()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxPixels);
    QFETCH(int, verdict);
    QFETCH(QStringList, patientImages);
    // The current directory is process-wide; it is restored before QCOMPARE, because a failing
    // QCOMPARE returns at once and would leave later rows in the temporary folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto result = ReportImage::check(path, "images", maxPixels, patientImages);
    QDir::setCurrent(previous);
    QCOMPARE(int(result), verdict);
}

QTEST_GUILESS_MAIN(tst_ReportImage)
#include "tst_reportimage.moc"
