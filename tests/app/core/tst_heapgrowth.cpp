// Image buffers go back to the system when freed, also after many images:
// the heap of a day of exposures stays the size of what it holds. Started
// as the program starts.
#include "Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <memory>
#include <vector>

namespace
{

// Resident memory in bytes, from the kernel's own account.
qint64 resident()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

QImage touchedImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace

class tst_HeapGrowth : public QObject
{
    Q_OBJECT

private slots:
    // An image freed below a small allocation that outlives it (a list
    // entry, a label) is returned at once, after larger images were freed.
    void freedImageIsReturnedBelowLongerLivedAllocations()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's allocator keeps freed memory in quarantine");
#endif
        const QSize size(1300, 1700); // a sensor frame
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        // Earlier images of every size, freed, as a session has them.
        for (const QSize earlier : {QSize(4000, 5000), QSize(1300, 1700)})
            touchedImage(earlier);
        std::vector<std::unique_ptr<char[]>> kept;
        for (int round = 0; round < 3; ++round) {
            auto image = std::make_unique<QImage>(touchedImage(size));
            kept.push_back(std::make_unique<char[]>(64));
            const qint64 holding = resident();
            image.reset();
            const qint64 freed = holding - resident();
            QVERIFY2(
                freed >= bytes * 9 / 10,
                qPrintable(QString("round %1: %2 of %3 bytes returned").arg(round).arg(freed).arg(bytes)));
        }
    }
};

int main(int argc, char **argv)
{
    Startup::prepareFramework();
    QCoreApplication app(argc, argv);
    tst_HeapGrowth test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heapgrowth.moc"
