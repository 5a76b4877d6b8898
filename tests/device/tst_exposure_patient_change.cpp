// An exposure whose image is still uploading when the doctor moves on: the
// image belongs to the patient chosen when the acquisition began, with the
// tooth chosen then; nothing of that patient stays armed for the next one,
// and a patient deleted meanwhile receives nothing. Driven through the
// simulated flat panel with a slow read-out and the real patient windows.

#include "MainWindowFixture.h"
#include "ReadValue.h"

#include "DeletepatientItem.h"
#include "DialogSeam.h"
#include "Patient.h"
#include "PatientListModel.h"
#include "SensorTestSupport.h"
#include "ScreenFit.h"
#include "ShowAbove.h"
#include "XvCallLog.h"
#include "XvDetectorApi.h"
#include "deviceconfig.h"
#include "message.h"
#include "new_patient.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

using namespace workbench_test;
using sensor_test::filedRows;
using sensor_test::rowWaitMs;
using sensor_test::waitForFrames;

namespace
{

// Long enough for a patient change through the windows while it runs.
constexpr int kTransferMs = 4000;

// The files of images/ but its database, which other parts of the window read.
QMap<QString, QByteArray> imageFiles()
{
    QMap<QString, QByteArray> files;
    const QDir dir("images");
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith("VintrasolSQL.db"))
            continue;
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// Every flat-panel model's upload time.
void setTransferMs(int ms)
{
    for (const QString &model : QDir("work_dir").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = "work_dir/" + model + "/Detector.ini";
        QFile ini(path);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        text.replace(QRegularExpression("TransferMs=\\d+"), QString("TransferMs=%1").arg(ms));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(ini.write(text.toUtf8()), qint64(text.toUtf8().size()));
    }
}

void slowReadOut()
{
    setTransferMs(kTransferMs);
}

// The XV sensor's read-out time and the time it takes to connect once opened.
void setXvTiming(int readOutMs, int connectMs)
{
    QFile ini("sdk/Settings/xv.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(ini.readAll());
    ini.close();
    text.replace(QRegularExpression("TransferMs=\\d+"), QString("TransferMs=%1").arg(readOutMs));
    text.replace(QRegularExpression("ConnectMs=\\d+"), QString("ConnectMs=%1").arg(connectMs));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text.toUtf8());
}

} // namespace

class tst_ExposurePatientChange : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    TestPatient m_other;

    template <typename T> T *child(QWidget *in, const char *name) const
    {
        T *found = in->findChild<T *>(name);
        if (!found)
            qWarning("no child %s", name);
        return found;
    }

    QTableView *managerList() const { return child<QTableView>(w->patientWindow(), "patient_list"); }

    int managerRow(const TestPatient &p) const
    {
        const QAbstractItemModel *m = managerList()->model();
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->index(row, PatientListModel::IdColumn).data().toString() == p.idText())
                return row;
        return -1;
    }

    void clickManagerCell(int row, int column, bool twice = false)
    {
        QTableView *list = managerList();
        const QModelIndex index = list->model()->index(row, column);
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void openManager()
    {
        child<QPushButton>(w.get(), "manager")->click();
        QVERIFY(QTest::qWaitForWindowExposed(w->patientWindow()));
        QTRY_VERIFY(managerRow(patient) >= 0);
    }

    DeletepatientItem *deleteDialog() const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DeletepatientItem *>(top); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Tooth 36 clicked for the patient shown once the sensor is connected,
    // the sensor armed, the shot fired (notices from before it dropped) and
    // its image uploading.
    void shootTooth36UntilUploading(void (*fire)())
    {
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton);
        QTRY_VERIFY(w->isExposing());
        m_notices.clear();
        fire();
        QTRY_VERIFY_WITH_TIMEOUT(w->isUploading(), rowWaitMs(5000));
    }
    static void fireFlat() { sensor_test::fpdSim().fire(0); }
    static void fireXv() { xvSimFire(0); }

    // Patient A chosen in the manager, tooth 36 armed, an exposure uploading.
    void exposeForFirstPatient()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("K1"); });
        m_other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        w->init_doctor("admin");
        QVERIFY(QTest::qWaitForWindowExposed(w->patientWindow()));
        QTRY_VERIFY(managerRow(patient) >= 0);
        clickManagerCell(managerRow(patient), PatientListModel::NameColumn, true);
        QTRY_VERIFY(w->isEnabled());
        QCOMPARE(w->currentPatientId(), patient.idText());
        shootTooth36UntilUploading(fireFlat);
    }

    void chooseOtherInManager()
    {
        openManager();
        clickManagerCell(managerRow(m_other), PatientListModel::NameColumn, true);
        QTRY_COMPARE(w->currentPatientId(), m_other.idText());
    }

    void createPatientInForm()
    {
        child<QPushButton>(w.get(), "new_patient")->click();
        new_patient *form = w->newPatientDialog();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        child<QLineEdit>(form, "name")->setText("Zhang San");
        child<QLineEdit>(form, "phone")->setText("13900000000");
        child<QRadioButton>(form, "woman")->setChecked(true);
        child<QDateEdit>(form, "birthday")->setDate(QDate(1990, 2, 3));
        child<QPushButton>(form, "commit")->click();
        QTRY_VERIFY(!w->currentPatientId().isEmpty() && w->currentPatientId() != patient.idText());
        m_other.id = w->currentPatientId().toInt();
        m_other.recordId = readValue(model->getRecordId(QString::number(m_other.id)));
        QVERIFY(!m_other.recordId.isEmpty());
    }

    void deleteFirstInManager()
    {
        openManager();
        const int row = managerRow(patient);
        clickManagerCell(row, PatientListModel::NameColumn);
        clickManagerCell(row, PatientListModel::DeleteColumn);
        QTRY_VERIFY(deleteDialog());
        child<QPushButton>(deleteDialog(), "ensure")->click();
        QTRY_VERIFY(w->currentPatientId().isEmpty());
        w->patientWindow()->close();
    }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        sensor_test::useQuickFlatPanelTiming();
        slowReadOut();
        // A small XV sensor: its read-out takes the time set, also where the
        // frame is made and processed slowly (sanitizer builds).
        QVERIFY(writeXvSettings(300, 400));
        QVERIFY(sensor_test::installXvCalibration());
    }

    void cleanup()
    {
        m_notices.clear(); // a hold that never came must not reach the next test
        Patient::setArchiveSeams({}, {});
        DialogSeam::setOpenFile({});
        shutDownWindow();
        slowReadOut();
    }

    // The image goes to the patient of the exposure with its tooth; the new
    // patient starts with no tooth, and the sensor's next image is theirs
    // without the old tooth.
    void imageStaysWithThePatientOfItsExposure_data()
    {
        QTest::addColumn<bool>("viaForm");
        QTest::newRow("manager") << false;
        QTest::newRow("new-patient form") << true;
    }
    void imageStaysWithThePatientOfItsExposure()
    {
        QFETCH(bool, viaForm);
        exposeForFirstPatient();
        if (viaForm)
            createPatientInForm();
        else
            chooseOtherInManager();
        QVERIFY(w->isUploading()); // the change came while the image was in flight
        QVERIFY(!w->isToothChosen());
        QCOMPARE(w->toothChoice().firstChosen(), 0);

        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QVERIFY(w->imageList().isEmpty()); // the list shows the new patient's images
        QTRY_VERIFY(m_notices.texts().join('|').contains("图像已存入拍摄时的患者：Li Lei (" +
                                                         patient.idText() + ")"));
        QTRY_VERIFY(!w->isUploading());
        QTRY_VERIFY(!w->isExposing());

        // Nothing of the first patient is armed: the next image is the new
        // patient's, without a tooth.
        sensor_test::fpdSim().fire(0);
        waitForFrames(2);
        QCOMPARE(filedRows(),
                 QStringList({patient.recordId + " 36 images/1.bmp", m_other.recordId + " 0 images/2.bmp"}));
        QTRY_COMPARE(w->imageList().size(), 1);
    }

    // The form's notices run nested loops in which the main window takes
    // clicks: by the first of them the new patient is on show, so a tooth
    // clicked and an exposure made then are hers, never the one shown before.
    void exposureDuringNewPatientNoticesIsTheNewPatients()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("K1"); });
        w->init_doctor("admin");
        w->patientWindow()->close();
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));

        QString shownAtClick;
        bool held = false;
        m_notices.holdOpen("成功新建患者", [&] {
            held = true;
            shownAtClick = w->currentPatientId();
            QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton); // tooth 36
            QTRY_VERIFY(w->isExposing());
            sensor_test::fpdSim().fire(0);
            // Filed while the notice is still up.
            waitForFrames(1);
        });
        createPatientInForm();
        QVERIFY(held);
        QCOMPARE(filedRows(), QStringList{m_other.recordId + " 36 images/1.bmp"});
        QCOMPARE(shownAtClick.toInt(), m_other.id);
        QTRY_COMPARE(w->imageList().size(), 1);
        QVERIFY(!m_notices.texts().join('|').contains("图像已存入拍摄时的患者"));
    }

    // Deleted while its image uploads: the frame is kept aside, not filed
    // under anybody, and the user reads why and where it went.
    void patientDeletedDuringUploadReceivesNothing()
    {
        exposeForFirstPatient();
        deleteFirstInManager();
        QVERIFY(w->isUploading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_notices.texts().isEmpty(), rowWaitMs(60000));
        const QString shown = m_notices.texts().join('|');
        QVERIFY2(m_notices.texts().first().startsWith("该图像的患者已被删除，图像未归档\n"),
                 qPrintable(shown));
        QVERIFY(filedRows().isEmpty());
        const QStringList kept = QDir("images").entryList({"unrecorded-*.bmp"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(shown.contains(QDir::toNativeSeparators(QDir("images").absoluteFilePath(kept.first()))),
                 qPrintable(shown));
        QVERIFY(!QFile::exists("images/1.bmp"));
        QTRY_VERIFY(!w->isUploading());
    }

    // The manager pads the number, the form does not: the same patient
    // chosen both ways keeps the tooth, another patient ends it.
    void choosingTheSamePatientKeepsTheTooth_data()
    {
        // How each choice names its patient: 0 the first as the form sends
        // it ("1"), 1 the first as the manager does ("000001"), 2 another.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("kept");
        QTest::newRow("form then manager") << 0 << 1 << true;
        QTest::newRow("manager then form") << 1 << 0 << true;
        QTest::newRow("another patient") << 0 << 2 << false;
    }
    void choosingTheSamePatientKeepsTheTooth()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, kept);
        setUpWindow(WithPatient);
        const TestPatient other = addPatient(*model, "Han Meimei");
        const QStringList names = {QString::number(patient.id), patient.idText(), other.idText()};
        w->sPatientInfo(names[first], "Li Lei", "", "2024-05-01", "1990-04-02");
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton); // tooth 36
        QVERIFY(w->isToothChosen());
        w->sPatientInfo(names[second], "Li Lei", "", "2024-05-01", "1990-04-02");
        QCOMPARE(w->isToothChosen(), kept);
        QCOMPARE(w->toothChoice().firstChosen(), kept ? 36 : 0);
    }

    // A deletion in the manager reaches the main window for whichever
    // patient it shows, chosen in the manager or through the new-patient
    // form: she is let go exactly when she is the one deleted, and an image
    // import stores nothing on a deleted patient.
    void deletionReachesTheShownPatientHoweverChosen_data()
    {
        QTest::addColumn<bool>("shownViaForm");
        QTest::addColumn<bool>("deleteShown");
        QTest::newRow("manager choice deleted") << false << true;
        QTest::newRow("another deleted, manager choice stays") << false << false;
        QTest::newRow("form choice deleted") << true << true;
        QTest::newRow("earlier manager choice deleted, form choice stays") << true << false;
    }
    void deletionReachesTheShownPatientHoweverChosen()
    {
        QFETCH(bool, shownViaForm);
        QFETCH(bool, deleteShown);
        setUpWindow(WithPatient, [] {
            QDir("images").removeRecursively();
            QDir().mkpath("images");
        });
        m_other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        w->init_doctor("admin");
        QVERIFY(QTest::qWaitForWindowExposed(w->patientWindow()));
        QTRY_VERIFY(managerRow(patient) >= 0);
        clickManagerCell(managerRow(patient), PatientListModel::NameColumn, true);
        QTRY_VERIFY(w->isEnabled());
        TestPatient shown = patient;
        TestPatient gone = deleteShown ? patient : m_other;
        if (shownViaForm) {
            createPatientInForm();
            shown = m_other;
            gone = deleteShown ? m_other : patient;
        }
        QCOMPARE(w->currentPatientId().toInt(), shown.id);

        openManager();
        QTRY_VERIFY(managerRow(gone) >= 0);
        const int row = managerRow(gone);
        clickManagerCell(row, PatientListModel::NameColumn);
        clickManagerCell(row, PatientListModel::DeleteColumn);
        QTRY_VERIFY(deleteDialog());
        child<QPushButton>(deleteDialog(), "ensure")->click();
        w->patientWindow()->close();
        QTRY_VERIFY(w->isEnabled());
        QCOMPARE(w->currentPatientId().isEmpty(), deleteShown);
        if (!deleteShown)
            QCOMPARE(w->currentPatientId().toInt(), shown.id);

        QVERIFY(levelImage(70).save("picked.bmp", "BMP"));
        DialogSeam::setOpenFile([](QWidget *, const QString &, const QString &, const QString &) {
            return QStringLiteral("picked.bmp");
        });
        m_notices.clear();
        child<QPushButton>(w.get(), "input_photo")->click();
        if (deleteShown) {
            QVERIFY(filedRows().isEmpty());
            QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
        } else {
            QCOMPARE(filedRows(), QStringList{shown.recordId + " 0 images/1.bmp"});
        }
    }

    // From the start of a patient-data import to its refusal the sensor is
    // held: the tooth choice ends, the chart takes no tooth, the busy box
    // says so, and a frame that arrives is kept aside, out of the images
    // being replaced, without a number or a row.
    void importHoldsTheSensor()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("K1"); });
        w->init_doctor("admin");
        w->patientWindow()->close();
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton); // tooth 36
        QTRY_VERIFY(w->isExposing());

        int restarts = 0;
        Patient::setArchiveSeams([&restarts] { ++restarts; }, [](QMessageBox *) {});
        DialogSeam::setOpenFile([](QWidget *, const QString &, const QString &, const QString &) {
            return QStringLiteral(TEST_SOURCE_DIR "/tests/data/archive/no_database.zip");
        });
        QSignalSpy hold(w->patientWindow(), &Patient::sensorHold);
        child<QPushButton>(w.get(), "manager")->click();
        child<QPushButton>(w->patientWindow(), "input_data")->click();
        QCOMPARE(hold.count(), 1);
        QCOMPARE(hold.first().first().toBool(), true);
        QMessageBox *busy = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
                busy = box;
        QVERIFY(busy);
        QCOMPARE(busy->text(), QString("患者数据导入中，请勿操作！\n导入期间传感器已暂停，请勿曝光。"));
        // The box shows no button while the import runs: closing it would
        // not stop the import.
        const QList<QAbstractButton *> buttons = busy->buttons();
        QVERIFY(std::none_of(buttons.cbegin(), buttons.cend(),
                             [](QAbstractButton *b) { return b->isVisible(); }));

        QVERIFY(w->isSensorHeld());
        QVERIFY(!w->isToothChosen());
        QCOMPARE(w->toothChoice().firstChosen(), 0);
        QTRY_VERIFY(!w->isExposing()); // the hint task withdrew the armed exposure

        // Refused: the sensor is free again; the doctor chooses the tooth anew.
        QTRY_COMPARE_WITH_TIMEOUT(hold.count(), 2, rowWaitMs(60000));
        QCOMPARE(hold.last().first().toBool(), false);
        QVERIFY(!w->isSensorHeld());
        QVERIFY(busy->buttons().first()->isVisible()); // the result can be closed
        QCOMPARE(restarts, 0);
        w->patientWindow()->close();
        QTRY_VERIFY(w->isEnabled());
        QVERIFY(!w->isToothChosen());

        // A held sensor files nothing, even an exposure it was not armed for;
        // its notice leaves the import's box readable.
        showAbove(busy);
        QVERIFY(busy->isVisible());
        emit w->patientWindow()->sensorHold(true);
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton);
        QVERIFY(!w->isToothChosen());
        m_notices.clear();
        QDir("log").removeRecursively();
        // Not even the pipeline's work files: the folder may be a half-restored set.
        const QMap<QString, QByteArray> images = imageFiles();
        sensor_test::fpdSim().fire(0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_notices.texts().isEmpty(), rowWaitMs(60000));
        const QString shown = m_notices.texts().join('|');
        QVERIFY2(m_notices.texts().first().startsWith("图像未能保存：患者数据导入期间不接收曝光\n"),
                 qPrintable(shown));
        const QStringList kept = QDir("log").entryList({"unrecorded-*.bmp"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(shown.contains(QDir::toNativeSeparators(QDir("log").absoluteFilePath(kept.first()))),
                 qPrintable(shown));
        QVERIFY(QDir("images").entryList({"unrecorded-*.bmp", "1.bmp"}, QDir::Files).isEmpty());
        QCOMPARE(imageFiles(), images);
        QVERIFY(filedRows().isEmpty());
        // This platform's one screen (800 x 600) has no room beside the box,
        // so the place is checked against the rule, whose table shows it
        // clear of the box on real screens.
        const QRect screen = busy->screen()->availableGeometry();
        QCOMPARE(w->noticeWindow()->pos(), ScreenFit::clearOf(w->noticeWindow()->frameGeometry().size(),
                                                              busy->frameGeometry(), screen));

        // An import that could not put the old data back holds the sensor
        // until the restart: a refused frame names that, not an import.
        m_notices.clear();
        emit w->patientWindow()->sensorHeldUntilRestart();
        sensor_test::fpdSim().fire(0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_notices.texts().isEmpty(), rowWaitMs(60000));
        QVERIFY2(
            m_notices.texts().first().startsWith("图像未能保存：传感器和数据保存已暂停，请重新启动程序\n"),
            qPrintable(m_notices.texts().join('|')));
        QVERIFY(filedRows().isEmpty());
        busy->hide();

        emit w->patientWindow()->sensorHold(false);
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
    }

    // A device-settings Save during an XV read-out (3 s: the Save waits a
    // second before it reopens the sensor) closes the sensor only once the
    // frame is in: it is filed under its exposure, nothing is kept aside, and
    // the sensor of the type saved takes the next exposure. The reopened XV
    // sensor connects after 2 s, so the window sees it go before it is back.
    void settingsSavedDuringUploadKeepTheImage_data()
    {
        QTest::addColumn<QString>("savedType");
        QTest::newRow("same type") << "XV";
        QTest::newRow("changed to K1") << "K1";
    }
    void settingsSavedDuringUploadKeepTheImage()
    {
        QFETCH(QString, savedType);
        setUpWindow(WithPatient, [] {
            sensor_test::freshRun("XV");
            setXvTiming(3000, 2000);
        });
        w->init_doctor("admin");
        w->patientWindow()->close();
        choose(*w, patient);
        shootTooth36UntilUploading(fireXv);
        if (QTest::currentTestFailed())
            return;

        child<QAction>(w.get(), "device_set")->trigger();
        deviceconfig *settings = w->deviceConfigWindow();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        auto *type = child<QComboBox>(settings, "device_type");
        type->setCurrentText(savedType);
        QCOMPARE(type->currentText(), savedType);
        QVERIFY(w->isUploading());
        // Returns once the sensor is reopened.
        child<QPushButton>(settings, "save")->click();
        waitForFrames(1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QVERIFY(sensor_test::keptFrames().isEmpty());
        settings->close();

        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 0, rowWaitMs(15000));
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton);
        QTRY_VERIFY(w->isExposing());
        if (savedType == "XV")
            xvSimFire(0);
        else
            sensor_test::fpdSim().fire(0);
        waitForFrames(2);
        QCOMPARE(filedRows(),
                 QStringList({patient.recordId + " 36 images/1.bmp", patient.recordId + " 36 images/2.bmp"}));
    }

    // The main window takes no tooth while the new-patient form is open,
    // also right after the manager's double-click chose a patient: a shot
    // for the next patient must not land in the record of the one before.
    // The form still hands its patient over at Create.
    void mainWindowTakesNothingWhileTheNewPatientFormIsOpen()
    {
        setUpWindow(WithPatient, [] { sensor_test::freshRun("K1"); });
        w->init_doctor("admin");
        QVERIFY(QTest::qWaitForWindowExposed(w->patientWindow()));
        QTRY_VERIFY(managerRow(patient) >= 0);
        clickManagerCell(managerRow(patient), PatientListModel::NameColumn, true);
        QTRY_VERIFY(w->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));

        child<QPushButton>(w.get(), "new_patient")->click();
        new_patient *form = w->newPatientDialog();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(!w->isEnabled());
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton); // tooth 36
        QVERIFY(!w->isToothChosen());

        child<QLineEdit>(form, "name")->setText("Zhang San");
        child<QLineEdit>(form, "phone")->setText("13900000000");
        child<QRadioButton>(form, "woman")->setChecked(true);
        child<QDateEdit>(form, "birthday")->setDate(QDate(1990, 2, 3));
        child<QPushButton>(form, "commit")->click();
        QTRY_VERIFY(!w->currentPatientId().isEmpty() && w->currentPatientId() != patient.idText());
        QTRY_VERIFY(w->isEnabled());
        QTest::mouseClick(child<QLabel>(w.get(), "label_30"), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
    }

    // A tooth pressed while the manager is still open is refused with the
    // disabled window; pressed again at the same spot right after the
    // manager's double-click closed it, the window system makes that press
    // a double click of the first. It is the next patient's tooth all the
    // same: lit and armed. Past the double-click time it is a press anyway.
    void toothPressedRightAfterTheManagerClosedIsTaken_data()
    {
        QTest::addColumn<int>("againMs"); // after the refused press
        for (int ms : {120, 250, 380, 700})
            QTest::newRow(qPrintable(QString("again %1 ms later").arg(ms))) << ms;
    }
    void toothPressedRightAfterTheManagerClosedIsTaken()
    {
        QFETCH(int, againMs);
        QVERIFY(againMs < 400 || againMs > QGuiApplication::styleHints()->mouseDoubleClickInterval());
        setUpWindow(WithPatient, [] { sensor_test::freshRun("K1"); });
        m_other = addPatient(*model, "Han Meimei", "1992-06-07", "2");
        w->init_doctor("admin");
        QVERIFY(QTest::qWaitForWindowExposed(w->patientWindow()));
        QTRY_VERIFY(managerRow(patient) >= 0);
        clickManagerCell(managerRow(patient), PatientListModel::NameColumn, true);
        QTRY_VERIFY(w->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, rowWaitMs(60000));

        openManager();
        QVERIFY(!w->isEnabled());
        // Through the window system's queue, which pairs presses by their
        // time and place as it does the user's.
        QLabel *tooth = child<QLabel>(w.get(), "label_30"); // tooth 36
        const QPoint at = tooth->mapTo(w.get(), tooth->rect().center());
        static ulong clock = 100000000;
        clock += 100000;
        const auto press = [this, at](ulong ms) {
            QWindow *window = w->windowHandle();
            const QPointF global = window->mapToGlobal(at);
            qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                                {}, int(ms));
            qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                {}, int(ms + 40));
            QCoreApplication::processEvents();
        };
        press(clock);
        QVERIFY(!w->isToothChosen());
        clickManagerCell(managerRow(m_other), PatientListModel::NameColumn, true);
        QCOMPARE(w->currentPatientId(), m_other.idText());
        QVERIFY(w->isEnabled());

        QSignalSpy sent(w.get(), &Reading::update_now_tooth_signal);
        press(clock + ulong(againMs));
        QCOMPARE(w->toothChoice().firstChosen(), 36);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toInt(), 36);
        QTRY_VERIFY(w->isExposing());
    }
    // A device-settings Save that changes the flat panel for the XV while
    // an image uploads: the frame the panel has begun to deliver is filed
    // under its exposure, however long the upload takes, also past the
    // 10 s the close used to wait for it.
    void flatUploadOutlivesASaveThatSwitchesToXv_data()
    {
        QTest::addColumn<int>("transferMs");
        QTest::newRow("1.5 s upload") << 1500;
        QTest::newRow("12 s upload, longer than the close waited") << 12000;
    }
    void flatUploadOutlivesASaveThatSwitchesToXv()
    {
        QFETCH(int, transferMs);
        setUpWindow(WithPatient, [transferMs] {
            sensor_test::freshRun("K1");
            setTransferMs(transferMs);
        });
        choose(*w, patient);
        shootTooth36UntilUploading(fireFlat);
        if (QTest::currentTestFailed())
            return;

        // What the settings window's Save does once the type is stored.
        sensor_test::useSensorType("XV");
        w->device_change_slot();
        // The panel delivers the frame (or, unheld, lets it go) ...
        QTRY_VERIFY_WITH_TIMEOUT(!iray_acquiring.load(), rowWaitMs(transferMs + 30000));
        // ... which the program files at its next look.
        QTRY_COMPARE(filedRows().size(), 1);
        QCOMPARE(filedRows(), QStringList{patient.recordId + " 36 images/1.bmp"});
        QVERIFY(sensor_test::keptFrames().isEmpty());
    }
};

QTEST_MAIN(tst_ExposurePatientChange)
#include "tst_exposure_patient_change.moc"
