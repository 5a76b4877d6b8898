// The images folder after a run that was killed while storing: temporary
// files of the write-whole step go, numbered files no row points to are
// renamed into unrecorded names, everything else stays as it was.

#include "ImageLeftovers.h"
#include "MainDatabase.h"
#include "TestWorkDir.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace
{

// Every file gets this last change, so unrecorded names are known in advance.
const QDateTime kWritten(QDate(2026, 12, 16), QTime(9, 5, 7, 250));

// Closing first puts every byte on disk, so no later write can move the change time; the file is
// then reopened read-write, which keeps its bytes, because setFileTime needs an open file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kWritten, QFileDevice::FileModificationTime));
}

// "name:content" of every file but the database, by name.
QStringList contents()
{
    // Lists hidden files too, so the dot-prefixed temporary names of the write helper show up,
    // sorted by name so rows can give a fixed order.
    QStringList out;
    for (const QFileInfo &info : QDir("images").entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // The database lives in the same folder and is not part of the expected lists.
        if (info.fileName() == "VintrasolSQL.db")
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {"unreadable " + info.fileName()};
        out << info.fileName() + ":" + QString::fromLatin1(file.readAll());
    }
    return out;
}

} // namespace

class tst_ImageLeftovers : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // Each data row starts from fresh databases and an empty images folder, so only its own files
    // and rows are present.
    void init()
    {
        resetDatabases();
        QDir("images").removeRecursively();
        QDir().mkpath("images");
    }

    void tidy_data()
    {
        // Because a file's content is its original name, an entry "new:old" in the expected list
        // shows which file was renamed to which.
        QTest::addColumn<QStringList>("files"); // each file holds its own name
        QTest::addColumn<QStringList>(
            "rows"); // img_url of a row; "bare N": the row of a deleted newest image
        // False stands for a results table that could not be read: tidy then gets no set of names
        // at all rather than an empty one.
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("after");

        // A path with a leading "./" counts as the same recorded file as one without it.
        QTest::newRow("every image recorded")
            << QStringList{"1.bmp", "2.bmp"} << QStringList{"images/1.bmp", "./images/2.bmp"} << true
            << QStringList{"1.bmp:1.bmp", "2.bmp:2.bmp"};
        // The six-letter suffix after ".bmp" marks a temporary copy; it goes while the recorded
        // image it belongs to stays untouched.
        QTest::newRow("killed during the sensor correction")
            << QStringList{"1.bmp", "1.bmp.AbCdEf"} << QStringList{"images/1.bmp"} << true
            << QStringList{"1.bmp:1.bmp"};
        // Temporary copies are removed whatever the base name and even with no recorded rows.
        QTest::newRow("temporary files of the pipeline's and stamp's names")
            << QStringList{"result.bmp.XyZabc", "ori_sdk.bmp.Qwerty", "12_original.bmp.aBcDeF",
                           "unrecorded-20261216-090507-250.bmp.ZZZZZZ"}
            << QStringList{} << true << QStringList{};
        // These hidden ".part" files hold only their own names, not a whole frame, so they go
        // rather than being kept.
        QTest::newRow("temporary files of the write helper")
            << QStringList{"1.bmp", ".1.bmp.7f3a9c.part", ".result.stored.0.part",
                           ".12_CLAHE.bmp.ffffffff.part"}
            << QStringList{"images/1.bmp"} << true << QStringList{"1.bmp:1.bmp"};
        // With no row, 2.bmp is renamed to a name built from its change time; its content "2.bmp"
        // shows the bytes moved with it.
        QTest::newRow("killed after the file, before its row")
            << QStringList{"1.bmp", "2.bmp"} << QStringList{"images/1.bmp"} << true
            << QStringList{"1.bmp:1.bmp", "unrecorded-20261216-090507-250.bmp:2.bmp"};
        // The row of 2.bmp is deleted right after its insert, so it no longer records that file
        // and 2.bmp is treated as unrecorded.
        QTest::newRow("a bare row points to no file")
            << QStringList{"1.bmp", "2.bmp"} << QStringList{"images/1.bmp", "bare 2"} << true
            << QStringList{"1.bmp:1.bmp", "unrecorded-20261216-090507-250.bmp:2.bmp"};
        // Both files share the same change time; 3.bmp takes the plain name and 4.bmp gets the
        // "-2" variant, which sorts first in the listing.
        QTest::newRow("two files of the same moment get two names")
            << QStringList{"3.bmp", "4.bmp"} << QStringList{} << true
            << QStringList{"unrecorded-20261216-090507-250-2.bmp:4.bmp",
                           "unrecorded-20261216-090507-250.bmp:3.bmp"};
        // Each name misses the patterns by one detail (a seven-letter suffix, a leading letter, a
        // ".part" without a dot prefix or hex, a non-hex part, a non-bmp file, an existing
        // unrecorded name), and every one is left as it was.
        QTest::newRow("files that only look alike stay")
            << QStringList{"photo.bmp.backup",  "result.bmp.part", "12_original.bmp",
                           "notes.txt",         "7.jpg",           "unrecorded-20250101-101010-000.bmp",
                           "1.bmp.AbCdEfG",     "a1.bmp.AbCdEf",   ".1.bmp.part",
                           "1.bmp.7f3a9c.part", ".1.bmp.xyz.part"}
            << QStringList{} << true
            << QStringList{".1.bmp.part:.1.bmp.part",
                           ".1.bmp.xyz.part:.1.bmp.xyz.part",
                           "1.bmp.7f3a9c.part:1.bmp.7f3a9c.part",
                           "1.bmp.AbCdEfG:1.bmp.AbCdEfG",
                           "12_original.bmp:12_original.bmp",
                           "7.jpg:7.jpg",
                           "a1.bmp.AbCdEf:a1.bmp.AbCdEf",
                           "notes.txt:notes.txt",
                           "photo.bmp.backup:photo.bmp.backup",
                           "result.bmp.part:result.bmp.part",
                           "unrecorded-20250101-101010-000.bmp:unrecorded-20250101-101010-000.bmp"};
        // Without recorded names a numbered file cannot be judged and stays, while its temporary
        // copy still goes.
        QTest::newRow("rows unreadable: numbered files are left alone")
            << QStringList{"5.bmp", "5.bmp.AbCdEf"} << QStringList{} << false << QStringList{"5.bmp:5.bmp"};
    }
    void tidy()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, rows);
        QFETCH(bool, readable);
        QFETCH(QStringList, after);
        for (const QString &name : files)
            writeFile("images/" + name, name.toLatin1());
        MainDatabase db;
        for (const QString &row : rows) {
            if (row.startsWith("bare ")) {
                // "bare 2" yields id 2; rows go into the reset database in list order, so the
                // second insert gets id 2, and that is the row deleted.
                const int id = row.mid(5).toInt();
                QVERIFY(db.insertResult(1, "11", QStringLiteral("images/%1.bmp").arg(id)));
                QVERIFY(db.deleteResult(id, true));
            } else {
                QVERIFY(db.insertResult(1, "11", row));
            }
        }
        // An unreadable row list passes an empty optional, which tidy must keep apart from a read
        // but empty set.
        const std::optional<QSet<QString>> recorded =
            readable ? db.recordedImageNames().ifRead() : std::optional<QSet<QString>>();
        QCOMPARE(recorded.has_value(), readable);

        const ImageLeftovers::Outcome outcome = ImageLeftovers::tidy("images", recorded);
        QCOMPARE(contents(), after);
        // What the outcome reports is what happened to the folder.
        for (const QString &name : outcome.removed)
            QVERIFY(files.contains(name) && !QFile::exists("images/" + name));
        QCOMPARE(outcome.renamedFrom.size(), outcome.renamedTo.size());
        // Since each file holds its original name, the renamed file's content must equal the name
        // it was renamed from.
        for (int i = 0; i < outcome.renamedFrom.size(); ++i)
            QVERIFY(contents().contains(outcome.renamedTo.at(i) + ":" + outcome.renamedFrom.at(i)));
    }

    // Killed between its last byte and the rename, the write helper leaves a
    // whole frame that exists nowhere else: it is kept under an unrecorded
    // name, bytes unchanged; a frame cut short is no image and goes.
    void wholeFrameInATemporaryFileIsKept_data()
    {
        QTest::addColumn<QString>("name");
        // Lengths cut from the saved frame so it ends early; 54 bytes stops before any pixel data.
        QTest::addColumn<int>("length"); // of the frame's bytes; -1 for all
        QTest::addColumn<bool>("kept");
        QTest::newRow("whole frame") << ".7.bmp.3fa0c1.part" << -1 << true;
        QTest::newRow("whole frame of the pipeline") << ".result.bmp.1.part" << -1 << true;
        QTest::newRow("frame cut short") << ".7.bmp.3fa0c1.part" << 300 << false;
        QTest::newRow("header only") << ".7.bmp.3fa0c1.part" << 54 << false;
    }
    void wholeFrameInATemporaryFileIsKept()
    {
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(bool, kept);
        // Pixel values vary with position, e.g. (10, 2) holds 62, so a frame cut short differs
        // from the whole one.
        QImage image(40, 30, QImage::Format_Grayscale8);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.bits()[y * image.bytesPerLine() + x] = uchar(x * 6 + y);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "BMP"));
        // Either the whole saved BMP or just its first length bytes.
        const QByteArray frame = length < 0 ? buffer.data() : buffer.data().left(length);
        writeFile("images/" + name, frame);

        // An empty set that was read, not a missing one, so the rules for temporary files are what
        // decide.
        const ImageLeftovers::Outcome outcome = ImageLeftovers::tidy("images", QSet<QString>());
        const QStringList left = QDir("images").entryList(QDir::Files | QDir::Hidden);
        if (kept) {
            // The kept frame gets the same time-based unrecorded name as any unrecorded image.
            QCOMPARE(left, QStringList{"unrecorded-20261216-090507-250.bmp"});
            QFile file("images/" + left.first());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), frame);
            QCOMPARE(outcome.renamedFrom, QStringList{name});
        } else {
            QCOMPARE(left, QStringList{});
            QCOMPARE(outcome.removed, QStringList{name});
        }
    }

    // A first read succeeds; dropping the results table through a second connection then makes the
    // same read report failure.
    void unreadableResultsTableGivesNoNames()
    {
        MainDatabase db;
        QVERIFY(db.recordedImageNames().done());
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(MainDatabase::filePath());
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec("DROP TABLE results"));
            // The QSqlDatabase handle goes out of scope in this block before removeDatabase, so
            // the connection is no longer in use when it is removed.
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw");
        QVERIFY(!db.recordedImageNames().done());
    }
};

QTEST_GUILESS_MAIN(tst_ImageLeftovers)
#include "tst_imageleftovers.moc"
