// Work and result files of the flat-panel pipeline: byte for byte the BMP that
// OpenCV's own encoder writes, for gray and colour, with and without row padding.

#include "iRayPipeline.h"

#include "TestWorkDir.h"

#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include <vector>

class tst_BmpFile : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void matchesOpenCvEncoder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("view"); // a view into a wider image: rows with gaps
        QTest::newRow("frame, gray") << 1700 << 1300 << 1 << false;
        QTest::newRow("gray, padded rows") << 7 << 13 << 1 << false;
        QTest::newRow("gray, one pixel") << 1 << 1 << 1 << false;
        QTest::newRow("gray view") << 9 << 10 << 1 << true;
        QTest::newRow("colour, padded rows") << 5 << 11 << 3 << false;
        QTest::newRow("colour, no padding") << 4 << 8 << 3 << false;
        QTest::newRow("colour view") << 6 << 7 << 3 << true;
    }
    void matchesOpenCvEncoder()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, channels);
        QFETCH(bool, view);
        cv::Mat whole(rows + 2, cols + 5, CV_MAKETYPE(CV_8U, channels));
        cv::randu(whole, 0, 256);
        const cv::Mat image =
            view ? whole(cv::Rect(3, 1, cols, rows)) : whole(cv::Rect(0, 0, cols, rows)).clone();

        // The buffer is reused from call to call: a larger image first, so that
        // nothing of it may show through.
        QVERIFY(
            iray_write_bmp(cv::Mat(rows + 40, cols + 40, image.type(), cv::Scalar::all(77)), "before.bmp"));
        QVERIFY(iray_write_bmp(image, "image.bmp"));
        std::vector<uchar> expected;
        QVERIFY(cv::imencode(".bmp", image, expected));
        QFile file("image.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written.size(), static_cast<int>(expected.size()));
        QVERIFY(std::equal(expected.begin(), expected.end(),
                           reinterpret_cast<const uchar *>(written.constData())));
    }
};

QTEST_GUILESS_MAIN(tst_BmpFile)
#include "tst_bmpfile.moc"
