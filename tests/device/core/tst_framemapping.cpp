// Raw frame to 8-bit gray: the per-frame table gives every raw value what the
// per-pixel rules (normalise, tone, invert) give it, whatever the frame maximum.

#include "iRayPipeline.h"

#include <QtTest>

#include <vector>

class tst_FrameMapping : public QObject
{
    Q_OBJECT

private slots:
    void everyRawValueMapsByTheRules_data()
    {
        QTest::addColumn<int>("max");
        for (int max : {0, 1, 2, 254, 255, 256, 509, 1000, 4095, 42000, 65534, 65535})
            QTest::newRow(qPrintable(QString("maximum %1").arg(max))) << max;
    }
    void everyRawValueMapsByTheRules()
    {
        QFETCH(int, max);
        // Every value from 0 to the maximum once, in a frame of several rows.
        const int width = 64;
        const int height = (max + 1 + width - 1) / width;
        std::vector<std::uint16_t> raw(static_cast<std::size_t>(width) * height, 0);
        for (int v = 0; v <= max; ++v)
            raw[static_cast<std::size_t>(v)] = static_cast<std::uint16_t>(v);
        cv::setNumThreads(-1);
        const cv::Mat gray = iray_frame_to_gray(raw.data(), width, height);
        QCOMPARE(gray.size(), cv::Size(width, height));
        for (int v = 0; v <= max; ++v) {
            const int expected = 255 - iray_tone(iray_normalise(static_cast<std::uint16_t>(v),
                                                                static_cast<std::uint16_t>(max)));
            const int got = gray.at<uchar>(v / width, v % width);
            if (got != expected)
                QFAIL(qPrintable(QString("raw %1: %2 instead of %3").arg(v).arg(got).arg(expected)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_FrameMapping)
#include "tst_framemapping.moc"
