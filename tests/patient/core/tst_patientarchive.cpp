#include "PatientArchive.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QtTest>

// The archive functions against real files; the system's unzip is the
// independent reader of what the export wrote. Hand-made hostile archives
// come from tests/data/archive/make_fixtures.py.
class tst_PatientArchive : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir;

    static QString fixture(const QString &name)
    {
        return QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/") + name;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray bmpBytes(int seed)
    {
        QImage image(37, 23, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * seed) & 255, (y * 7 + seed) & 255, (x ^ y) & 255));
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return out;
    }

    // Every file below `root` (relative path -> bytes), folders as "name/".
    static QMap<QString, QByteArray> snapshot(const QString &root)
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(root).relativeFilePath(path);
            out.insert(it.fileInfo().isDir() ? rel + QLatin1Char('/') : rel,
                       it.fileInfo().isDir() ? QByteArray() : readFile(path));
        }
        return out;
    }

    static QStringList unzipNames(const QString &zip)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {QStringLiteral("<unzip failed>")};
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QByteArray unzipContent(const QString &zip, const QString &entry)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }

    // A data set like the program's: the database, numbered images, a work
    // file, picture folders and a hidden file.
    QString makeDataSet(const QString &name)
    {
        const QString images = m_dir.filePath(name);
        QDir(images).removeRecursively();
        writeFile(images + "/VintrasolSQL.db",
                  QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x01'));
        writeFile(images + "/1.bmp", bmpBytes(1));
        writeFile(images + "/15.bmp", bmpBytes(15));
        writeFile(images + "/2.bmp", bmpBytes(2));
        writeFile(images + "/result.bmp", bmpBytes(99));
        writeFile(images + "/icon/star_filled.png", "png");
        writeFile(images + "/tooth/11.png", "png");
        writeFile(images + "/.hidden", "hidden");
        return images;
    }

private slots:
    void init()
    {
        const QDir root(m_dir.path());
        for (const QString &entry : root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(root.filePath(entry)).isDir() ? QDir(root.filePath(entry)).removeRecursively()
                                                            : QFile::remove(root.filePath(entry)));
    }

    void exportHoldsTheTopLevelFilesByBareName()
    {
        const QString images = makeDataSet("images");
        const QString zip = m_dir.filePath("out.zip");
        QVector<double> fractions;
        QString error;
        QVERIFY2(PatientArchive::exportArchive(images, zip, &error, [&](double f) { fractions << f; }),
                 qPrintable(error));
        // Listing order: by name ignoring case.
        QCOMPARE(unzipNames(zip), QStringList({"1.bmp", "15.bmp", "2.bmp", "result.bmp", "VintrasolSQL.db"}));
        for (const QString &name : {"1.bmp", "15.bmp", "VintrasolSQL.db"})
            QCOMPARE(unzipContent(zip, name), readFile(images + "/" + name));
        QVERIFY(!fractions.isEmpty());
        QCOMPARE(fractions.last(), 1.0);
    }

    void exportIntoTheImagesFolderLeavesTheArchiveOut()
    {
        const QString images = makeDataSet("images");
        const QString zip = images + "/backup.zip";
        writeFile(zip, "an older file in the way");
        QVERIFY(PatientArchive::exportArchive(images, zip));
        QVERIFY(!unzipNames(zip).contains("backup.zip"));
        QCOMPARE(unzipNames(zip).size(), 5);
        // Exporting again over the archive replaces it.
        QVERIFY(PatientArchive::exportArchive(images, zip));
        QCOMPARE(unzipNames(zip).size(), 5);
    }

    void exportFailureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no/such/folder/out.zip";
        QTest::newRow("target is a folder") << "images/icon";
    }

    void exportFailureLeavesNoFile()
    {
        QFETCH(QString, target);
        const QString images = makeDataSet("images");
        const QString zip = m_dir.filePath(target);
        const bool wasFolder = QFileInfo(zip).isDir();
        QString error;
        QVERIFY(!PatientArchive::exportArchive(images, zip, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFileInfo(zip).isDir(), wasFolder);
        if (!wasFolder)
            QVERIFY(!QFileInfo::exists(zip));
    }

    void exportOfAnEmptyFolderFails()
    {
        QDir().mkpath(m_dir.filePath("images/icon"));
        QVERIFY(!PatientArchive::exportArchive(m_dir.filePath("images"), m_dir.filePath("out.zip")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("out.zip")));
    }

    void entryNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("problem");
        const int none = int(PatientArchive::EntryProblem::None);
        QTest::newRow("bare name") << QByteArray("15.bmp") << none;
        QTest::newRow("folder entry") << QByteArray("sub/") << none;
        QTest::newRow("dots inside a name") << QByteArray("a..b.bmp") << none;
        QTest::newRow("three dots") << QByteArray("...") << none;
        QTest::newRow("empty") << QByteArray() << int(PatientArchive::EntryProblem::Empty);
        QTest::newRow("leading ..") << QByteArray("../x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("trailing ..") << QByteArray("sub/..") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("backslash ..")
            << QByteArray("a\\..\\..\\x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("mixed separators")
            << QByteArray("a/..\\x") << int(PatientArchive::EntryProblem::ParentStep);
        QTest::newRow("absolute") << QByteArray("/etc/x") << int(PatientArchive::EntryProblem::Absolute);
        QTest::newRow("backslash absolute")
            << QByteArray("\\x") << int(PatientArchive::EntryProblem::Absolute);
        QTest::newRow("drive") << QByteArray("C:\\x") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("drive relative") << QByteArray("c:x") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("stream") << QByteArray("1.bmp:evil") << int(PatientArchive::EntryProblem::DrivePart);
        QTest::newRow("line break") << QByteArray("a\nb") << int(PatientArchive::EntryProblem::ControlChar);
    }

    void entryNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, problem);
        QCOMPARE(int(PatientArchive::checkEntryName(name)), problem);
    }

    void hostileArchiveChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *f :
             {"parent_slash.zip", "nested_parent.zip", "absolute.zip", "backslash_parent.zip",
              "backslash_absolute.zip", "drive_part.zip", "drive_relative.zip", "symlink.zip", "empty.zip",
              // fails on its third entry, after two were extracted
              "bad_checksum.zip"})
            QTest::newRow(f) << QString::fromLatin1(f);
        QTest::newRow("not a zip") << QStringLiteral("make_fixtures.py");
        QTest::newRow("missing") << QStringLiteral("no-such.zip");
    }

    void hostileArchiveChangesNothing()
    {
        QFETCH(QString, file);
        const QString images = makeDataSet("work/images");
        const auto before = snapshot(m_dir.filePath("work"));
        QString error;
        QVERIFY(!PatientArchive::importArchive(fixture(file), images, &error));
        QVERIFY(!error.isEmpty());
        // Neither the folder nor anything beside it (staging, escapes) changed.
        QCOMPARE(snapshot(m_dir.filePath("work")), before);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("evil.bmp")));
        QVERIFY(!QFileInfo::exists("/tmp/evil.bmp"));
    }

    void roundTripOverwritesAndKeepsOtherFiles()
    {
        const QString source = makeDataSet("a/images");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, zip));

        const QString target = m_dir.filePath("b/images");
        writeFile(target + "/1.bmp", "older content");
        writeFile(target + "/VintrasolSQL.db", "older database");
        writeFile(target + "/40.bmp", bmpBytes(40));
        writeFile(target + "/icon/star_filled.png", "kept picture");
        QVector<double> fractions;
        QString error;
        QVERIFY2(PatientArchive::importArchive(zip, target, &error, [&](double f) { fractions << f; }),
                 qPrintable(error));

        QMap<QString, QByteArray> expected = snapshot(source);
        expected.remove(".hidden");
        expected.remove("tooth/");
        expected.remove("tooth/11.png");
        expected.insert("40.bmp", bmpBytes(40));
        expected.insert("icon/star_filled.png", "kept picture");
        QCOMPARE(snapshot(target), expected);
        QCOMPARE(QDir(m_dir.filePath("b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"images"}));
        QVERIFY(!fractions.isEmpty());
        QCOMPARE(fractions.last(), 1.0);
    }

    void folderEntriesBecomeFolders()
    {
        const QString images = makeDataSet("images");
        QVERIFY(PatientArchive::importArchive(fixture("with_folder.zip"), images));
        QVERIFY(QFileInfo(images + "/sub").isDir());
        QCOMPARE(readFile(images + "/sub/7.bmp").size(), 66);
        QCOMPARE(readFile(images + "/8.bmp").size(), 66);
    }

    // "2.bmp" cannot replace a folder of that name: the files moved in before
    // it go back out and the replaced ones come back.
    void failureWhileMovingPutsEverythingBack()
    {
        const QString source = makeDataSet("a/images");
        const QString zip = m_dir.filePath("a/backup.zip");
        QVERIFY(PatientArchive::exportArchive(source, zip));

        const QString target = m_dir.filePath("work/images");
        writeFile(target + "/1.bmp", "older one");
        writeFile(target + "/2.bmp/inside", "a folder where a file should go");
        const auto before = snapshot(m_dir.filePath("work"));
        QString error;
        QVERIFY(!PatientArchive::importArchive(zip, target, &error));
        QVERIFY(error.contains("2.bmp"));
        QCOMPARE(snapshot(m_dir.filePath("work")), before);
    }
};

QTEST_GUILESS_MAIN(tst_PatientArchive)
#include "tst_patientarchive.moc"
