// Storing, importing, exporting and deleting result images, and detector
// images arriving from the coordinator's thread.
#include "PrivilegeSkip.h"
#include "ReadValue.h"
#include "AskDialog.h"
#include "DatabaseHold.h"
#include "DialogSeam.h"
#include "ImageFile.h"
#include "ImageOps.h"
#include "Localconfig.h"
#include "MainWindowFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

#include <optional>
#include <thread>

using namespace workbench_test;

namespace
{

// One row of the results table as the tests read it back; tooth is kept as the stored text, so a
// result filed without a tooth compares as "0".
struct Row {
    int id;
    QString tooth;
    QString img_url;
};

// Reads every result row through the connection named "qt_sql_vintrasol", ordered by id so tests
// can take the first and last stored image by index. If the query fails, for example after the
// table is dropped, next() returns false and the vector comes back empty.
QVector<Row> resultRows()
{
    QVector<Row> rows;
    QSqlDatabase db = QSqlDatabase::database("qt_sql_vintrasol");
    QSqlQuery q(db);
    q.exec("SELECT id, tooth, img_url FROM results ORDER BY id");
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return rows;
}

// Reads the file from disk again, so the level is what was written and not what the window still
// holds.
int fileLevel(const QString &path)
{
    return levelOf(QImage(path));
}

} // namespace

// Each test drives the window w and the model from MainWindowFixture; init() empties images so
// that result numbers start again at 1 in every test.
class tst_WorkbenchStorage : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Collects every notice the window shows; tests clear it before acting so that only the
    // notices of the action under test are compared.
    NoticeRecorder m_notices;
    // The path the open-file seam hands back; empty means the user cancelled the dialog.
    QString m_openAnswer;

    // Looks the button up by object name; findChild returns null for an unknown name, so a renamed
    // button makes the click dereference null.
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }
    // Stores one result per level and then chooses the patient so the window loads them. With
    // images emptied by init, load({10, 20, 30}) files images/1.bmp to images/3.bmp, and the
    // newest (level 30) is shown.
    void load(const QVector<int> &levels)
    {
        for (int level : levels)
            QVERIFY(!addResult(*model, patient.recordId, levelImage(level)).isEmpty());
        choose(*w, patient);
        // Choosing the patient may itself raise notices; they are dropped so tests see only their
        // own.
        m_notices.clear();
    }
    // Deleting asks first; the dialog must be visible before its "do_this" button is pressed, or
    // the click would reach a hidden widget.
    void confirmDelete()
    {
        click("dele_photo");
        QVERIFY(w->askDialog()->isVisible());
        w->askDialog()->findChild<QPushButton *>("do_this")->click();
    }
    // A click on a tooth label chooses the tooth that the next import is filed under.
    void pressTooth(const char *label) { QTest::mouseClick(w->findChild<QLabel *>(label), Qt::LeftButton); }

private slots:
    // The seam is installed once for every test. It reads m_openAnswer at call time and answers
    // only when the image filter is offered, so any other open dialog gets an empty path, as a
    // cancel does.
    void initTestCase()
    {
        DialogSeam::setOpenFile([this](QWidget *, const QString &, const QString &, const QString &filter) {
            return filter == "图片文件 (*.jpg *.bmp)" ? m_openAnswer : QString();
        });
    }
    void cleanupTestCase()
    {
        DialogSeam::setOpenFile({});
        DialogSeam::setSaveFile({});
    }

    void init()
    {
        // The images of earlier tests would take the numbers.
        QDir("images").removeRecursively();
        // The folder is recreated empty before the window is built, so the first result of each
        // test is number 1.
        QDir().mkpath("images");
        setUpWindow();
        m_notices.clear();
        // A test that sets no answer gets a cancelled open dialog.
        m_openAnswer.clear();
    }

    void cleanup() { tearDownWindow(); }

    // Trace: the first import has no tooth chosen, so row 1 is tooth "0" and images/1.bmp;
    // pressing label_9 chooses tooth 21, so the second import becomes row 2. The picked file is a
    // JPEG, yet the stored file is images/2.bmp.
    void importNumbersAndTooth()
    {
        choose(*w, patient);
        QVERIFY(levelImage(70).save("picked.jpg", "JPG"));
        m_openAnswer = "picked.jpg";
        click("input_photo");
        pressTooth("label_9"); // tooth 21
        click("input_photo");

        const QVector<Row> rows = resultRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].id, 1);
        QCOMPARE(rows[0].img_url, QString("images/1.bmp"));
        QCOMPARE(rows[0].tooth, QString("0"));
        QCOMPARE(rows[1].id, 2);
        QCOMPARE(rows[1].tooth, QString("21"));
        QImageReader reader("images/2.bmp");
        QCOMPARE(reader.format(), QByteArray("bmp"));
        // The import is the newest entry, shown with a fresh history.
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(w->cellListIndex(0), 1);
        QCOMPARE(w->imageHistory().count(), 1);
        QVERIFY(qAbs(levelOf(w->workingImage()) - 70) <= 2); // JPEG rounding
        QVERIFY(m_notices.texts().isEmpty());

        m_openAnswer.clear(); // cancelled
        click("input_photo");
        // The row count is unchanged, so a cancelled dialog stores nothing.
        QCOMPARE(resultRows().size(), 2);
    }

    // Decoders fill what is missing with blank pixels; such a file must not
    // become a result, nor may an image too large to handle.
    void importRefusesDamagedAndOversized_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("fileSize"); // 0: the bytes as they are
        QTest::addColumn<QString>("notice");
        QByteArray bmp, jpg;
        {
            // Both images are encoded into memory, so the damaged variants can be cut from real
            // files of each format.
            QBuffer b(&bmp), j(&jpg);
            b.open(QIODevice::WriteOnly), j.open(QIODevice::WriteOnly);
            QVERIFY(levelImage(80).save(&b, "BMP"));
            QVERIFY(levelImage(80).save(&j, "JPG"));
        }
        // Keeps the 54 header bytes and half of the pixel bytes; the header still declares the
        // full image.
        QTest::newRow("BMP with half its pixel data")
            << bmp.left(54 + (bmp.size() - 54) / 2) << qint64(0) << "图片已损坏";
        QTest::newRow("JPG cut in half") << jpg.left(jpg.size() / 2) << qint64(0) << "图片已损坏";
        // The end marker makes the cut file end the way a complete JPEG does, although half of its
        // data is missing.
        QTest::newRow("JPG cut in half, end marker added")
            << jpg.left(jpg.size() / 2) + "\xFF\xD9" << qint64(0) << "图片已损坏";
        QByteArray huge = jpg;
        // Finds the frame header, which holds the image's dimensions; the test only edits those
        // bytes.
        const int sof = huge.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        // Height at sof+5 and sof+6, width at sof+7 and sof+8, each as two bytes, high byte first:
        // 20000 >> 8 = 78 and 20000 & 0xFF = 32, and 78 * 256 + 32 = 20000. The compressed data
        // stays that of the small image, so the notice must come from the declared size.
        huge[sof + 5] = char(20000 >> 8), huge[sof + 6] = char(20000 & 0xFF);
        huge[sof + 7] = char(20000 >> 8), huge[sof + 8] = char(20000 & 0xFF);
        QTest::newRow("JPG of 20000 x 20000")
            << huge << qint64(0) << "图片过大（20000 × 20000 像素），最多允许 100 百万像素";
        // A whole, valid bitmap (black: its pixel bytes are a hole in the
        // file, so it takes no disk space): 54 header bytes, rows of
        // 20000 * 3 bytes, already a multiple of four.
        QByteArray header = bmp.left(54);
        // 20000 * 3 * 20000 = 1,200,000,000 bytes of pixels; held as qint64 to match the fileSize
        // column and QFile::resize.
        const qint64 pixelBytes = 20000LL * 3 * 20000;
        // Writes v lowest byte first, the order in which BMP header fields are stored.
        const auto put32 = [&header](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                header[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        // BMP header fields: the file size at offset 2, the width at 18, the height at 22 and the
        // pixel data size at 34; 54 + 1,200,000,000 still fits in 32 bits.
        put32(2, quint32(54 + pixelBytes));
        put32(18, 20000);
        put32(22, 20000);
        put32(34, quint32(pixelBytes));
        // Only the header is written here; the fileSize column makes the test grow the file to its
        // declared length with resize instead of writing 1.2 GB.
        QTest::newRow("BMP of 20000 x 20000")
            << header << 54 + pixelBytes << "图片过大（20000 × 20000 像素），最多允许 100 百万像素";
    }
    void importRefusesDamagedAndOversized()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, fileSize);
        QFETCH(QString, notice);
        choose(*w, patient);
        m_notices.clear();
        // Every variant is written as picked.jpg, BMP ones included, so the import has to judge
        // the file by its content.
        QFile file("picked.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (fileSize > 0)
            QVERIFY(file.resize(fileSize));
        file.close();
        m_openAnswer = "picked.jpg";
        click("input_photo");
        // Exactly one notice, and it must be the one for this cause.
        QCOMPARE(m_notices.texts(), QStringList{notice});
        QVERIFY(resultRows().isEmpty());
        // A refused import may leave neither a row nor a numbered file in images.
        QCOMPARE(QDir("images").entryList({"*.bmp"}, QDir::Files), QStringList{});
        QVERIFY(w->imageList().isEmpty());
    }

    // Deleting the newest of three removes images/3.bmp and its "_original" sibling, and the view
    // falls back to level 20. The next import takes number 4, so the number of the deleted image
    // is not handed out again.
    void deleteNewestKeepsItsNumber()
    {
        load({10, 20, 30});
        // The copy is made by the test itself, so the delete is checked for removing the
        // "_original" file as well.
        QFile::copy("images/3.bmp", "images/3_original.bmp");
        confirmDelete();
        QVERIFY(!QFile::exists("images/3.bmp"));
        QVERIFY(!QFile::exists("images/3_original.bmp"));
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(levelOf(w->workingImage()), 20);

        QVERIFY(levelImage(40).save("picked.bmp"));
        m_openAnswer = "picked.bmp";
        click("input_photo");
        QVERIFY(QFile::exists("images/4.bmp"));
        QVERIFY(!QFile::exists("images/3.bmp"));
        QCOMPARE(resultRows().last().id, 4);
    }

    // A delete the database refuses keeps the image, file and row, shown as
    // before, and says why.
    void refusedDeleteKeepsTheImage_data()
    {
        // The cause travels as an int in the data table and is cast back to StoreFailure::Reason
        // when the hold is made.
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("notice");
        QTest::newRow("held by another program")
            << int(StoreFailure::DatabaseInUse) << "未能删除：数据库正被其他程序使用";
        QTest::newRow("read-only") << int(StoreFailure::DatabaseReadOnly) << "未能删除：数据库为只读";
    }
    void refusedDeleteKeepsTheImage()
    {
        QFETCH(int, cause);
        QFETCH(QString, notice);
        load({10, 20});
        const QVector<Row> rows = resultRows();
        {
            // The hold lives only inside this block, so the checks below read the database after
            // it is gone.
            const DatabaseHold hold(QDir::current().absoluteFilePath("images/VintrasolSQL.db"),
                                    StoreFailure::Reason(cause));
            // Only the read-only case may be skipped when this user cannot be kept from writing;
            // any other failure to hold fails the test.
            if (!hold.ok() && cause == StoreFailure::DatabaseReadOnly)
                QSKIP_NOT_HERE("neither file modes nor the immutable attribute stop this user here");
            QVERIFY(hold.ok());
            confirmDelete();
        }
        QCOMPARE(m_notices.texts(), QStringList{notice});
        QVERIFY(QFile::exists("images/2.bmp"));
        // Same count and same newest img_url: the refused delete removed no row.
        QCOMPARE(resultRows().size(), rows.size());
        QCOMPARE(resultRows().last().img_url, rows.last().img_url);
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(levelOf(w->workingImage()), 20);
    }

    // Four results sit at list indices 0 to 3 (levels 10 to 40). The loop sets cell 0 to index 2,
    // cell 1 to index 1 and cell 2 to index 3, then deletes index 2 from cell 0. Later entries
    // shift down one, so cell 2 now shows index 2, cell 0 takes the newest of the new list (index
    // 2, level 40), and cell 3 stays empty (-1).
    void deleteMovesOtherCells()
    {
        load({10, 20, 30, 40});
        w->sWindowDivision_4();
        const int wanted[3] = {2, 1, 3};
        for (int i = 0; i < 3; ++i) {
            // Cell 0 is not double-clicked; the loop takes it as current already, and each other
            // cell is made current this way before its thumbnail is chosen.
            if (i > 0)
                QTest::mouseDClick(w->cellWidget(i), Qt::LeftButton);
            // The thumbnail is clicked only when the cell does not already show the wanted index.
            if (w->cellListIndex(i) != wanted[i])
                QTest::mouseClick(w->thumbnailLabels()[wanted[i]], Qt::LeftButton);
        }
        QTest::mouseDClick(w->cellWidget(0), Qt::LeftButton);
        QCOMPARE(w->currentCell(), 0);
        QCOMPARE(w->cellListIndex(0), 2);

        confirmDelete();
        QVERIFY(!QFile::exists("images/3.bmp"));
        QCOMPARE(w->imageList().size(), 3);
        QCOMPARE(w->cellListIndex(0), 2); // the newest of the new list
        QCOMPARE(levelOf(w->workingImage()), 40);
        QCOMPARE(w->cellListIndex(1), 1);
        QCOMPARE(w->cellListIndex(2), 2);
        QCOMPARE(w->cellListIndex(3), -1);
        // The middle row goes without leaving a bare row.
        QCOMPARE(resultRows().size(), 3);
    }

    // With two results in a two-cell layout, cell 1 is made current; a delete from it must leave
    // both rows, cell 0's image and the notices untouched.
    void deleteFromEmptyCellDoesNothing()
    {
        load({10, 20});
        w->sWindowDivision_2();
        QTest::mouseDClick(w->cellWidget(1), Qt::LeftButton);
        QCOMPARE(w->currentCell(), 1);
        confirmDelete();
        QCOMPARE(resultRows().size(), 2);
        QCOMPARE(w->cellListIndex(0), 1);
        QVERIFY(m_notices.texts().isEmpty());
    }

    // Opposition pushes an inverted step and back returns to level 60, so the store must take the
    // current step (60) and not the latest pushed one. The stored result becomes list index 1 and
    // is shown.
    void storeTakesTheCurrentStep()
    {
        load({60});
        click("opposition");
        click("back");
        click("photo_save");
        QCOMPARE(resultRows().size(), 2);
        QCOMPARE(fileLevel("images/2.bmp"), 60);
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(w->cellListIndex(0), 1);

        click("opposition");
        // The second store takes the inverted step: 255 - 60 = 195.
        click("photo_save");
        QCOMPARE(fileLevel("images/3.bmp"), 255 - 60);
        QCOMPARE(fileLevel("images/1.bmp"), 60); // the source stays
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notice");
        // addRow formats the row name with the button, giving one "no patient" row for each of the
        // three buttons.
        for (const char *b : {"input_photo", "photo_save", "output_photo"})
            QTest::addRow("no patient, %s", b) << "none" << b << "请先选择患者！";
        QTest::newRow("no images, store") << "empty"
                                          << "photo_save"
                                          << "无影像！";
        QTest::newRow("no images, export") << "empty"
                                           << "output_photo"
                                           << "无影像！";
        QTest::newRow("no record, import") << "norecord"
                                           << "input_photo"
                                           << "结果新建失败";
        QTest::newRow("cleared, import") << "cleared"
                                         << "input_photo"
                                         << "请先选择患者！";
    }
    // States: "none" chooses no patient; "empty" has a patient without images; "norecord" has a
    // patient without a record; "cleared" loads one image and then sets the patient id to "-1".
    void refusals()
    {
        QFETCH(QString, state);
        QFETCH(QString, button);
        QFETCH(QString, notice);
        if (state == "empty") {
            choose(*w, patient);
        } else if (state == "norecord") {
            // The patient is made directly in the model and then chosen by its id through
            // sPatientInfo, so the window has a patient but, as the row name says, no record.
            const int id =
                readValue(model->insertPatient("139", "admin", "No Record", "2", "", "", "0", "", ""));
            w->sPatientInfo(QString::number(id), "No Record", "", "", "");
        } else if (state == "cleared") {
            load({10});
            w->sPatientInfo("-1", "", "", "", "");
        }
        m_notices.clear();
        QVERIFY(levelImage(40).save("picked.bmp"));
        m_openAnswer = "picked.bmp";
        const int rows = resultRows().size();
        click(qPrintable(button));
        QCOMPARE(m_notices.texts(), QStringList{notice});
        QCOMPARE(resultRows().size(), rows);
        // Each state starts with one file per row (0 rows, or 1 after "cleared"), so an equal
        // count shows that the refusal wrote no stray file.
        QCOMPARE(QDir("images").entryList({"*.bmp"}).size(), rows);
    }

    // An image that cannot be numbered says why, as a failed exposure does.
    void importIntoAnUnreadableDatabaseSaysSo()
    {
        choose(*w, patient);
        QSqlQuery q(QSqlDatabase::database("qt_sql_vintrasol"));
        // Without the results table no number can be given, so the import has to fail before
        // writing a file.
        QVERIFY(q.exec("DROP TABLE results"));
        QVERIFY(levelImage(40).save("picked.bmp"));
        m_openAnswer = "picked.bmp";
        m_notices.clear();
        click("input_photo");
        // QTRY_COMPARE keeps processing events until the notice arrives or its timeout passes.
        QTRY_COMPARE(m_notices.texts(), QStringList{"图像未能保存：数据库无法读取"});
        QCOMPARE(QDir("images").entryList({"*.bmp"}), QStringList{});
    }

    void exportNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        // A chosen suffix is kept even under the other filter; a name without one gets the
        // selected filter's suffix. The format column is what QImageReader reports for the written
        // file.
        QTest::newRow("jpg") << "out.jpg"
                             << "JPEG 图片 (*.jpg)"
                             << "out.jpg" << QByteArray("jpeg");
        QTest::newRow("bmp under jpg filter") << "out.bmp"
                                              << "JPEG 图片 (*.jpg)"
                                              << "out.bmp" << QByteArray("bmp");
        QTest::newRow("no suffix, bmp filter") << "plain"
                                               << "BMP 图片 (*.bmp)"
                                               << "plain.bmp" << QByteArray("bmp");
        QTest::newRow("no suffix, jpg filter") << "plain"
                                               << "JPEG 图片 (*.jpg)"
                                               << "plain.jpg" << QByteArray("jpeg");
    }
    void exportNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        load({90});
        w->findChild<QSlider *>("adjustbrightnessBar")->setValue(110); // shown, not pushed
        // The seam answers only for the expected caption and filter list, and returns the row's
        // filter through the selected out-parameter, as a user's choice would.
        DialogSeam::setSaveFile([&](QWidget *, const QString &caption, const QString &,
                                    const QString &filters, QString *selected) {
            if (caption != "另存为" || filters != "JPEG 图片 (*.jpg);;BMP 图片 (*.bmp)")
                return QString();
            *selected = filter;
            return chosen;
        });
        click("output_photo");
        QCOMPARE(m_notices.texts(), QStringList{"图片导出成功！"});
        QImageReader reader(written);
        QCOMPARE(reader.format(), format);
        // The check expects a level near 100, not 90: the export writes the picture as the slider
        // shows it.
        QVERIFY(qAbs(levelOf(reader.read()) - 100) <= 2);
        // The file sits in the working directory, so it is removed before the next data row writes
        // the same name.
        QFile::remove(written);
    }

    void exportFailureIsReported()
    {
        load({90});
        DialogSeam::setSaveFile([](QWidget *, const QString &, const QString &, const QString &, QString *) {
            // The folder does not exist, so the save has to fail.
            return QString("no-such-folder/out.bmp");
        });
        click("output_photo");
        // The cause on a line of its own, as Save gives it.
        QCOMPARE(m_notices.texts(), QStringList{"图片导出失败！\n无法写入该文件夹"});
    }

    // The coordinator stored the image corrected already: whatever the
    // sensor type, the window files and shows the file as it is.
    void detectorImageIsFiledAsStored_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("K1") << "K1";
        QTest::newRow("K1.5") << "K1.5";
        QTest::newRow("K2") << "K2";
        QTest::newRow("XV") << "XV";
    }
    // The file is numbered by the model and written before the announcement, as the coordinator
    // does. Its bytes are read first, so the check can show that filing left the file byte for
    // byte as it was, whatever the sensor type.
    void detectorImageIsFiledAsStored()
    {
        QFETCH(QString, type);
        Localconfig config;
        QVERIFY(config.getDeviceConfig().done());
        QVERIFY(config.updateDeviceConfig(type, "DC", "50uGy"));
        choose(*w, patient);
        const QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        QVERIFY(levelImage(100).save(path, "BMP", 100));
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        announceDetectorFrame(*w, 36, path);
        QCOMPARE(m_notices.texts(), QStringList{"结果新建成功"});
        QCOMPARE(resultRows().size(), 1);
        QCOMPARE(resultRows()[0].tooth, QString("36"));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == bytes);
        QCOMPARE(levelOf(w->workingImage()), 100);
        QCOMPARE(w->imageList().size(), 1);
    }

    // The frame of a patient renamed since her exposure was armed, filed
    // while another one is shown: the notice gave the name of the arming.
    void exposureNoticeNamedThePatientByHerOldName()
    {
        choose(*w, patient);
        const Exposure armed = shownExposure(*w, 36);
        const TestPatient other = addPatient(*model, "Wang Fang", "1985-01-01", "2");
        choose(*w, other);
        QVERIFY(model->updatePatient(patient.id, "13800000000", "Li Na", "2", "1990-04-02", "", "", ""));
        const QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        QVERIFY(levelImage(100).save(path, "BMP", 100));
        m_notices.clear();
        // The exposure for the path arrives before the result itself, in the same order as the
        // queued calls in the race test.
        w->sResult_exposure(path, armed);
        w->sAdd_result(36, path);
        QCOMPARE(
            m_notices.texts(),
            QStringList{QString("结果新建成功\n图像已存入拍摄时的患者：Li Na (%1)").arg(patient.idText())});
    }

    // The image is recorded either way; one the coordinator could not
    // correct is announced as such, for that image only.
    void uncorrectedImageIsAnnounced()
    {
        choose(*w, patient);
        QStringList paths;
        for (int i = 0; i < 2; ++i) {
            paths << QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
            QVERIFY(levelImage(100).save(paths.last(), "BMP", 100));
        }
        m_notices.clear();

        w->sResult_uncorrected(paths[0]);
        announceDetectorFrame(*w, 36, paths[0]);
        QCOMPARE(m_notices.texts(), QStringList{"结果新建成功\n传感器校正未能写入，图像未经校正保存"});
        announceDetectorFrame(*w, 36, paths[1]);
        QCOMPARE(m_notices.texts(),
                 (QStringList{"结果新建成功\n传感器校正未能写入，图像未经校正保存", "结果新建成功"}));
        QCOMPARE(resultRows().size(), 2);
        QCOMPARE(fileLevel(paths[0]), 100);
        QCOMPARE(levelOf(w->workingImage()), 100);
    }

    // A file rewritten within the same second at the same size (the sensor
    // correction does that) must not come back with its old pixels.
    void rewrittenFileIsNotServedStale()
    {
        load({10});
        // The same level image at the same size and format gives a file of the same length,
        // written within the same second.
        QVERIFY(levelImage(200).save("images/1.bmp", "BMP", 100));
        w->reload_image_list(w->currentRecordId());
        QCOMPARE(levelOf(w->workingImage()), 200);
        QCOMPARE(levelOf(w->thumbnailLabels()[0]), 200);
    }

    void detectorImageRefusals_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no patient") << "nopatient"
                                    << "请先选择患者！";
        QTest::newRow("no record") << "norecord"
                                   << "结果新建失败";
        QTest::newRow("file missing") << "nofile"
                                      << "结果新建失败";
    }
    // Refused, and the frame is not left as a numbered file no row points
    // to: it is kept under a name that says it was not recorded.
    void detectorImageRefusals()
    {
        QFETCH(QString, state);
        QFETCH(QString, notice);
        if (state == "norecord") {
            const int id =
                readValue(model->insertPatient("139", "admin", "No Record", "2", "", "", "0", "", ""));
            w->sPatientInfo(QString::number(id), "No Record", "", "", "");
        } else if (state != "nopatient") {
            choose(*w, patient);
        }
        QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        if (state != "nofile")
            QVERIFY(levelImage(100).save(path));
        m_notices.clear();
        announceDetectorFrame(*w, 11, path);
        QVERIFY(resultRows().isEmpty());
        // The numbered path is gone in every state; when a file existed it is kept under an
        // unrecorded-* name with its pixels, and the notice's second line names it.
        QVERIFY(!QFile::exists(path));
        const QStringList kept = QDir("images").entryList({"unrecorded-*.bmp"}, QDir::Files);
        QCOMPARE(m_notices.texts().size(), 1);
        const QStringList lines = m_notices.texts().first().split('\n');
        QCOMPARE(lines.first(), notice);
        if (state == "nofile") {
            QCOMPARE(lines.size(), 1);
            QVERIFY(kept.isEmpty());
        } else {
            QCOMPARE(kept.size(), 1);
            QCOMPARE(levelOf(QImage("images/" + kept.first())), 100);
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.last().contains(kept.first()), qPrintable(lines.last()));
        }
        // Kept files are removed here as well.
        for (const QString &name : kept)
            QFile::remove("images/" + name);
    }

    // A row that cannot be inserted says why: the database read-only or held
    // by another program is no database that "cannot be read".
    void detectorImageRowRefusalNamesItsCause_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("notice");
        QTest::newRow("read-only database") << "readonly"
                                            << "图像未能保存：数据库为只读";
        QTest::newRow("database held by another program") << "inuse"
                                                          << "图像未能保存：数据库正被其他程序使用";
    }
    // Read-only comes from DatabaseHold. "In use" comes from a second SQLite connection to the
    // same file that holds an exclusive transaction with a pending insert, so the window's
    // connection cannot write.
    void detectorImageRowRefusalNamesItsCause()
    {
        QFETCH(QString, cause);
        QFETCH(QString, notice);
        choose(*w, patient);
        const QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        QVERIFY(levelImage(100).save(path));
        const QString database = QDir::current().absoluteFilePath("images/VintrasolSQL.db");
        // Optional, so the hold is made only for the read-only row and released when the test
        // returns.
        std::optional<DatabaseHold> readOnly;
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "held by another program");
        QSqlQuery hold(other);
        // Declared after hold and other, so it runs before they are destroyed, on every exit,
        // QSKIP and failed checks included: the transaction is rolled back and the connection
        // closed.
        const auto restore = qScopeGuard([&] {
            hold.exec("ROLLBACK");
            hold.finish();
            other.close();
        });
        if (cause == "readonly") {
            readOnly.emplace(database, StoreFailure::DatabaseReadOnly);
            if (!readOnly->ok())
                QSKIP_NOT_HERE("neither file modes nor the immutable attribute stop this user here");
        } else {
            other.setDatabaseName(database);
            QVERIFY(other.open());
            hold = QSqlQuery(other);
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            QVERIFY(hold.exec("INSERT INTO hinttext (text) VALUES ('held')"));
        }
        m_notices.clear();
        announceDetectorFrame(*w, 36, path);
        QCOMPARE(m_notices.texts().size(), 1);
        // Only the first line is compared; any lines after it are not checked.
        QCOMPARE(m_notices.texts().first().split('\n').first(), notice);
    }

    // A flat panel fires without a chosen tooth: the image is the patient's
    // under tooth 0, shown like any new result.
    void detectorImageWithoutToothIsStoredUnderToothZero()
    {
        choose(*w, patient);
        const QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        QVERIFY(levelImage(100).save(path));
        m_notices.clear();
        announceDetectorFrame(*w, 0, path);
        QCOMPARE(m_notices.texts(), QStringList{"结果新建成功"});
        QCOMPARE(resultRows().size(), 1);
        QCOMPARE(resultRows().first().tooth, QString("0"));
        QCOMPARE(w->imageList().size(), 1);
    }

    // The coordinator's monitor numbers and writes detector images on its own
    // thread while the doctor stores images: numbers never collide and every
    // row's id is the number in its file name.
    void storeRacesDetectorImages()
    {
        load({50});
        const int kEach = 15;
        // A second Model used only from the monitor thread, while the window's model is used on
        // this thread; it is deleted only after join.
        Model *deviceModel = new Model; // built here, used from the monitor's thread
        QStringList devicePaths;
        const Exposure exposure = shownExposure(*w, 11);
        // devicePaths is written only by this thread and read only after join, so the two threads
        // never touch it at once.
        std::thread monitor([&] {
            for (int k = 0; k < kEach; ++k) {
                const int n = readValue(deviceModel->allocateResultNumber());
                const QString path = QString("images/%1.bmp").arg(n);
                levelImage(100).save(path, "BMP", 100);
                devicePaths << path;
                // Queued with copied arguments, as the coordinator's signals arrive.
                QMetaObject::invokeMethod(w.get(), "sResult_exposure", Qt::QueuedConnection,
                                          Q_ARG(QString, path), Q_ARG(Exposure, exposure));
                QMetaObject::invokeMethod(w.get(), "sAdd_result", Qt::QueuedConnection, Q_ARG(int, 11),
                                          Q_ARG(QString, path));
            }
        });
        // processEvents after each store lets queued frames be filed between the doctor's stores,
        // so numbering from both sides interleaves.
        for (int k = 0; k < kEach; ++k) {
            click("photo_save");
            QCoreApplication::processEvents();
        }
        // After join every call is queued; QTRY_COMPARE then runs the event loop until all of them
        // are handled.
        monitor.join();
        QTRY_COMPARE(resultRows().size(), 1 + 2 * kEach);
        delete deviceModel;

        QSet<int> ids;
        for (const Row &row : resultRows()) {
            // The number read back from the path must be the row's id.
            QCOMPARE(Model::resultNumberOfPath(row.img_url), row.id);
            QVERIFY(QFile::exists(row.img_url));
            ids.insert(row.id);
        }
        // The set has as many ids as rows, so no number was given twice.
        QCOMPARE(ids.size(), 1 + 2 * kEach);
        for (const QString &path : devicePaths)
            QCOMPARE(fileLevel(path), 100); // filed as the coordinator wrote it
        QCOMPARE(w->imageList().size(), 1 + 2 * kEach);
    }

    // The file-type names speak the interface's language; the patterns stay.
    void fileTypeNamesAreTranslated()
    {
        load({90});
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(TEST_RUN_DIR "/language/Language_French.qm")));
        QCoreApplication::installTranslator(&french);
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&french); });
        QString offered;
        DialogSeam::setSaveFile(
            [&](QWidget *, const QString &, const QString &, const QString &filters, QString *) {
                offered = filters;
                return QString();
            });
        click("output_photo");
        QCOMPARE(offered, QStringLiteral("Image JPEG (*.jpg);;Image BMP (*.bmp)"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, with init()
// before and cleanup() after each test.
QTEST_MAIN(tst_WorkbenchStorage)
#include "tst_workbench_storage.moc"
