// Flat-panel pipeline run after run: each file is written over the storage of
// the previous one, and still holds exactly what a first run writes.

#include "iRayPipeline.h"

#include "TestWorkDir.h"

#include <QtTest>

#include <vector>

namespace
{

std::vector<std::uint16_t> gradientFrame(int width, int height, int seed)
{
    std::vector<std::uint16_t> raw(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            raw[static_cast<std::size_t>(i) * width + j] =
                static_cast<std::uint16_t>(20000 + 90 * j + 40 * i + 37 * ((i * seed + j * 5) % 23));
    return raw;
}

const QStringList kFiles{"3_CLAHE.bmp", "3_Gamma.bmp", "ori_sdk.bmp", "result.bmp"};

QMap<QString, QByteArray> imageFiles()
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir("images").entryList(QDir::Files | QDir::Hidden)) {
        QFile file("images/" + name);
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

void freshImagesFolder()
{
    QDir("images").removeRecursively();
    QVERIFY(QDir().mkpath("images"));
}

} // namespace

class tst_PipelineReuse : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void init() { freshImagesFolder(); }

    // A smaller frame after a larger one: no byte of the larger may remain.
    void laterRunWritesWhatAFirstRunWrites_data()
    {
        QTest::addColumn<QSize>("before");
        QTest::addColumn<QSize>("after");
        QTest::newRow("smaller after larger") << QSize(200, 160) << QSize(64, 48);
        QTest::newRow("larger after smaller") << QSize(64, 48) << QSize(200, 160);
        QTest::newRow("same size") << QSize(120, 90) << QSize(120, 90);
    }
    void laterRunWritesWhatAFirstRunWrites()
    {
        QFETCH(QSize, before);
        QFETCH(QSize, after);
        const std::vector<std::uint16_t> first = gradientFrame(before.width(), before.height(), 3);
        const std::vector<std::uint16_t> second = gradientFrame(after.width(), after.height(), 7);

        QVERIFY(device_iRay_receive_image(second.data(), after.width(), after.height()));
        const QMap<QString, QByteArray> fresh = imageFiles();
        QCOMPARE(fresh.keys(), kFiles);

        freshImagesFolder();
        QVERIFY(device_iRay_receive_image(first.data(), before.width(), before.height()));
        QVERIFY(device_iRay_receive_image(second.data(), after.width(), after.height()));
        QCOMPARE(imageFiles(), fresh);
    }

    // The previous result, kept as scratch at the start, goes with a failed run.
    void failedRunAfterGoodOneLeavesNoResultNorScratch()
    {
        const std::vector<std::uint16_t> raw = gradientFrame(64, 48, 3);
        QVERIFY(device_iRay_receive_image(raw.data(), 64, 48));
        QVERIFY(QFile::remove("images/3_Gamma.bmp"));
        QVERIFY(QDir().mkpath("images/3_Gamma.bmp")); // a folder in the way: the gamma write fails

        QVERIFY(!device_iRay_receive_image(raw.data(), 64, 48));
        QVERIFY(!QFile::exists(kIrayResultFile));
        QVERIFY(!QFile::exists(QString(kIrayResultFile) + ".part"));
    }
};

QTEST_GUILESS_MAIN(tst_PipelineReuse)
#include "tst_pipelinereuse.moc"
