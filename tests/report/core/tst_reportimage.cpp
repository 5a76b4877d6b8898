#include "ReportImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Which images a report may show: files of the images folder within the
// pixel limit, judged from the header only.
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
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_images + "/3.bmp"));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_images + "/sub/4.bmp"));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_dir.filePath("outside.bmp")));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(m_dir.filePath("images-old.bmp")));
    QVERIFY(QFile::link(m_dir.filePath("outside.bmp"), m_images + "/link.bmp"));
    QFile text(m_images + "/notes.bmp");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not an image");
}

void tst_ReportImage::verdicts_data()
{
    QTest::addColumn<QString>("path"); // relative to the temporary folder, or absolute
    QTest::addColumn<qint64>("maxPixels");
    QTest::addColumn<int>("verdict");
    using V = ReportImage::Verdict;
    QTest::newRow("no image") << "" << qint64(1000) << int(V::Empty);
    QTest::newRow("in the folder") << "images/3.bmp" << qint64(600) << int(V::Ok);
    QTest::newRow("in a subfolder") << "images/sub/4.bmp" << qint64(600) << int(V::Ok);
    QTest::newRow("one pixel too many") << "images/3.bmp" << qint64(599) << int(V::TooLarge);
    QTest::newRow("missing") << "images/9.bmp" << qint64(1000) << int(V::Missing);
    QTest::newRow("a folder") << "images/sub" << qint64(1000) << int(V::Missing);
    QTest::newRow("climbs out") << "images/../outside.bmp" << qint64(1000) << int(V::Outside);
    QTest::newRow("absolute, elsewhere") << "/etc/hostname" << qint64(1000) << int(V::Outside);
    QTest::newRow("a name that starts like the folder")
        << "images-old.bmp" << qint64(1000) << int(V::Outside);
    QTest::newRow("link leading out") << "images/link.bmp" << qint64(1000) << int(V::Outside);
    QTest::newRow("not an image") << "images/notes.bmp" << qint64(1000) << int(V::Unreadable);
}

void tst_ReportImage::verdicts()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxPixels);
    QFETCH(int, verdict);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto result = ReportImage::check(path, "images", maxPixels);
    QDir::setCurrent(previous);
    QCOMPARE(int(result), verdict);
}

QTEST_GUILESS_MAIN(tst_ReportImage)
#include "tst_reportimage.moc"
