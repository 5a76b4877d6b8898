// The device settings window: the combo rules, the save (work-folder file,
// stored row, the change signal the main window reopens the device on), the
// calibration-file import and the Russian font.

#include "DatabaseHold.h"
#include "DbActionBudget.h"
#include "DeviceSettings.h"
#include "ReadValue.h"
#include "DialogSeam.h"
#include "Localconfig.h"
#include "PrivilegeSkip.h"
#include "SensorTestSupport.h"
#include "StoreFailure.h"
#include "TestSupport.h"
#include "XvCallLog.h"
#include "XvDetectorApi.h"
#include "deviceconfig.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <limits>

namespace
{

// The texts a label showed each time it was painted.
struct PaintedTexts : QObject {
    // The label has to stay alive as long as this object does, because eventFilter reads its text
    // on every paint. Installing the filter here means each paint event reaches eventFilter before
    // the label handles it.
    explicit PaintedTexts(QLabel *label) : label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A text is added only when it differs from the last one recorded, so repeated paints of
        // one text count once. For example, paints showing A, A, B, A are recorded as [A, B, A].
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label->text()))
            texts << label->text();
        // Returning false lets the label paint as usual; the filter only watches.
        return false;
    }
    QLabel *label;
    QStringList texts;
};

// The combo is found by object name among all of the window's descendants. The result is null when
// no combo has that name, and the callers use it without a check.
QComboBox *combo(QWidget *w, const char *name)
{
    return w->findChild<QComboBox *>(name);
}

// Collects the entries in display order so that a whole dose list can be compared with a single
// QCOMPARE. A combo with no entries gives an empty list.
QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Reads the stored configuration first and attempts the update only once that read reports done. A
// failing QVERIFY here returns from this helper only: the calling test keeps running but is
// already marked failed.
void storeRow(const QString &type, const QString &mode, const QString &dose)
{
    Localconfig config;
    QVERIFY(config.getDeviceConfig().done());
    QVERIFY(config.updateDeviceConfig(type, mode, dose));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unopenable file gives the marker "<missing>" rather than an empty array. This keeps an
    // absent file distinct from an empty one, as the .previous checks in the calibration tests
    // need.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // Truncate makes shorter content replace a longer file completely. Success needs both the open
    // and a write of every byte.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Runs a statement on the configuration database from outside the program;
// the first column of its first row.
QVariant configSql(const QString &sql)
{
    forgetDatabaseConnections();
    QVariant value;
    {
        // The separate connection name keeps this handle apart from the program's own connections.
        // The inner braces destroy db and q before removeDatabase runs, so no live handle remains
        // when the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "outside");
        db.setDatabaseName("VintrasolSQL_config.db");
        // An open or statement failure gives a marker string instead of a value, so callers can
        // compare against "<failed>". A statement that returns no row leaves an invalid QVariant.
        if (!db.open())
            return QStringLiteral("<cannot open>");
        QSqlQuery q(db);
        if (!q.exec(sql))
            value = QStringLiteral("<failed>");
        else if (q.next())
            value = q.value(0);
    }
    QSqlDatabase::removeDatabase("outside");
    return value;
}

// Clicks the import and waits until the copy, which runs off the window's
// thread, has ended; the button stays disabled meanwhile.
void importAndWait(deviceconfig &window)
{
    // The import button is located by its object name "calibration".
    auto *button = window.findChild<QPushButton *>("calibration");
    button->click();
    // QTRY_VERIFY keeps the event loop running while it polls, so the end of the background copy
    // can re-enable the button. The click itself may return while the copy is still running.
    QTRY_VERIFY(button->isEnabled());
}

// Atomic so that the library's callback and the test's polling wait can both touch the flag
// without a data race, whichever thread the callback runs on.
std::atomic<bool> g_xvConnected{false};
// Only the connected event sets the flag. Every event id gets the answer 1.
int XV_CALL onXvEvent(int id)
{
    if (id == Xv::EvtConnected)
        g_xvConnected = true;
    return 1;
}

// What the simulated XV library answers when asked to arm with the file in
// place: 0 when it loaded it, 13 when it could not.
int armingWith(const QByteArray &file)
{
    // Negative codes mark the test's own failed steps, as opposed to library answers. -1 means the
    // file could not be written, -2 that init failed, and -3 that the mode was refused or no
    // connect event came within 5000 ms. Any other value is what xvStartExposure returned.
    if (!writeFile("Calibration/xv_calibration.dat", file))
        return -1;
    // Cleared before the callback is set, so a connect event left over from an earlier arming
    // cannot end this wait.
    g_xvConnected = false;
    xvSetEventCallback(onXvEvent, nullptr);
    if (xvInit("./sdk/Settings") != 0)
        return -2;
    int code = -3;
    // qWaitFor runs the event loop while it polls. The exposure is started only after the mode
    // call succeeded and the connect event arrived.
    if (xvSetCalibrationMode(Xv::ModeNormal) && QTest::qWaitFor([] { return g_xvConnected.load(); }, 5000))
        code = xvStartExposure();
    // Stop, release and clearing the callback run whenever init succeeded. The next arming
    // therefore starts from a released library, with no callback pointing into this test.
    xvStopExposure();
    xvRelease();
    xvSetEventCallback(nullptr, nullptr);
    return code;
}

// A calibration as the library writes it for the 6 x 4 test sensor.
QByteArray generatedCalibration()
{
    // An empty array means the helper failed, and callers reject that with isEmpty.
    if (!sensor_test::installXvCalibration())
        return QByteArray();
    return readAll("Calibration/xv_calibration.dat");
}

int configRows()
{
    // Counted through the outside connection. If the statement fails, the "<failed>" marker
    // converts to 0 with toInt.
    return configSql("SELECT COUNT(*) FROM deviceconfig").toInt();
}

} // namespace

class tst_DeviceConfig : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Cleared in init and again whenever the file dialog opens, so texts() holds only what the
    // latest import reported.
    NoticeRecorder m_notices;
    // The paths the replaced open-files dialog returns. Left empty, it stands for a user who chose
    // nothing, as in the "nothing chosen" row.
    QStringList m_chosen;

private slots:
    void initTestCase()
    {
        // Replaces the open-files dialog for the whole run. It returns m_chosen only when the
        // caption, start folder "." and filter match what the import should ask with; otherwise it
        // returns the single path "<wrong dialog>", so a wrongly configured dialog makes the
        // import fail.
        DialogSeam::setOpenFiles(
            [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
                m_notices.clear();
                return caption == QStringLiteral("选择校准文件") && dir == "." &&
                               filter == QStringLiteral("校准文件 (*.gn *.dft *.dat)")
                           ? m_chosen
                           : QStringList{"<wrong dialog>"};
            });
    }
    void init()
    {
        // init runs before every test function and before every data row, so each row begins with
        // no notices and no chosen files.
        resetDatabases();
        m_notices.clear();
        m_chosen.clear();
    }

    void savesFileRowAndSignals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("K1") << "K1"
                            << "DC"
                            << "50uGy" << QByteArray("./work_dir/Rodud0001X");
        QTest::newRow("K1.5") << "K1.5"
                              << "AC"
                              << "100uGy" << QByteArray("./work_dir/Rodud0015X");
        QTest::newRow("K2") << "K2"
                            << "DC"
                            << "5uGy" << QByteArray("./work_dir/Rodud0002X");
        QTest::newRow("XV leaves the file empty") << "XV"
                                                  << "DC"
                                                  << "200uGy" << QByteArray();
    }
    void savesFileRowAndSignals()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(QString, dose);
        QFETCH(QByteArray, file);
        {
            // A stale two-line file is written first, which proves that save truncates it.
            // Afterwards the file must hold exactly the model's folder, or nothing at all for XV.
            QFile old("workdir_path.txt");
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("./work_dir/Rodud0001X\nstale");
        }
        auto *window = new deviceconfig;
        // The spy is connected before the click. One save must emit the change signal exactly
        // once.
        QSignalSpy changed(window, &deviceconfig::device_change_signal);
        // setCurrentText only selects text the combo offers, and changing the mode rebuilds the
        // dose list. That is why mode is set before dose, and each row's dose is one its own mode
        // lists.
        window->findChild<QComboBox *>("device_type")->setCurrentText(type);
        window->findChild<QComboBox *>("device_mode")->setCurrentText(mode);
        window->findChild<QComboBox *>("device_Threshold")->setCurrentText(dose);
        window->findChild<QPushButton *>("save")->click();
        QCOMPARE(changed.size(), 1);

        QFile saved("workdir_path.txt");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Expected bytes per row: K1 gives ./work_dir/Rodud0001X, K1.5 gives Rodud0015X, K2 gives
        // Rodud0002X, and XV gives an empty file with no newline.
        QCOMPARE(saved.readAll(), file);
        Localconfig config;
        const QJsonObject row = readValue(config.getDeviceConfig());
        QCOMPARE(row.value("type").toString(), type);
        QCOMPARE(row.value("mode").toString(), mode);
        QCOMPARE(row.value("threshold").toString(), dose);
        delete window;
    }

    void loadsStoredRowAndModeList()
    {
        {
            Localconfig config;
            QVERIFY(config.getDeviceConfig().done());
            QVERIFY(config.updateDeviceConfig("XV", "DC", "150uGy"));
        }
        deviceconfig window;
        // The stored 150uGy is in neither dose list. The dose combo therefore holds the five DC
        // entries and falls back to its first, 5uGy.
        window.load_device_config();
        QCOMPARE(window.findChild<QComboBox *>("device_type")->currentText(), QStringLiteral("XV"));
        auto *dose = window.findChild<QComboBox *>("device_Threshold");
        QCOMPARE(dose->count(), 5);
        QCOMPARE(dose->currentText(), QStringLiteral("5uGy")); // not offered: the first entry
        // Switching to AC keeps a dose the AC list offers.
        dose->setCurrentText("100uGy");
        // 100uGy is in both lists, so it survives the rebuild down to the three AC entries.
        window.findChild<QComboBox *>("device_mode")->setCurrentText("AC");
        QCOMPARE(dose->count(), 3);
        QCOMPARE(dose->currentText(), QStringLiteral("100uGy"));
    }

    void loadsStoredRow_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("shown"); // type, mode, dose
        QTest::addColumn<QStringList>("doses");
        // AC offers three doses and DC offers five. Every dose in AC is also in DC, but 5uGy and
        // 20uGy exist only in DC.
        const QStringList ac{"50uGy", "100uGy", "200uGy"}, dc{"5uGy", "20uGy", "50uGy", "100uGy", "200uGy"};
        QTest::newRow("XV AC 100") << QStringList{"XV", "AC", "100uGy"} << QStringList{"XV", "AC", "100uGy"}
                                   << ac;
        // 150uGy is offered by neither list, so the first DC entry, 5uGy, is shown.
        QTest::newRow("150 offered by neither list")
            << QStringList{"K2", "DC", "150uGy"} << QStringList{"K2", "DC", "5uGy"} << dc;
        // 20uGy exists only in the DC list, so AC shows its own first entry, 50uGy.
        QTest::newRow("DC dose missing from the AC list")
            << QStringList{"K1.5", "AC", "20uGy"} << QStringList{"K1.5", "AC", "50uGy"} << ac;
        // K9 is not among the type entries. The type combo keeps its initial K1, while mode and
        // dose still load from the row.
        QTest::newRow("unknown type keeps the combo")
            << QStringList{"K9", "DC", "20uGy"} << QStringList{"K1", "DC", "20uGy"} << dc;
    }
    void loadsStoredRow()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, doses);
        // The stored and shown lists share one order: index 0 is type, 1 is mode, 2 is dose.
        storeRow(stored[0], stored[1], stored[2]);
        deviceconfig window;
        QCOMPARE(combo(&window, "device_type")->currentText(), shown[0]);
        QCOMPARE(combo(&window, "device_mode")->currentText(), shown[1]);
        // The dose list is checked before the selection, because which entries exist depends on
        // the loaded mode.
        QCOMPARE(items(combo(&window, "device_Threshold")), doses);
        QCOMPARE(combo(&window, "device_Threshold")->currentText(), shown[2]);
    }

    void modeChangeKeepsOfferedDose_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("selected");
        // 20uGy is missing from AC, so the first AC entry, 50uGy, is selected.
        QTest::newRow("DC 20 to AC") << "DC"
                                     << "20uGy"
                                     << "AC"
                                     << "50uGy";
        QTest::newRow("DC 100 to AC") << "DC"
                                      << "100uGy"
                                      << "AC"
                                      << "100uGy";
        // 5uGy is also missing from AC, giving 50uGy again. The 100uGy and 200uGy rows keep their
        // dose because both lists offer it.
        QTest::newRow("DC 5 to AC") << "DC"
                                    << "5uGy"
                                    << "AC"
                                    << "50uGy";
        QTest::newRow("AC 200 to DC") << "AC"
                                      << "200uGy"
                                      << "DC"
                                      << "200uGy";
    }
    void modeChangeKeepsOfferedDose()
    {
        QFETCH(QString, from);
        QFETCH(QString, dose);
        QFETCH(QString, to);
        QFETCH(QString, selected);
        // The type is fixed at K1 because only mode and dose matter here.
        storeRow("K1", from, dose);
        deviceconfig window;
        // Confirms the stored dose is shown before the switch, so the final check measures the
        // mode change and not the load.
        QCOMPARE(combo(&window, "device_Threshold")->currentText(), dose);
        combo(&window, "device_mode")->setCurrentText(to);
        QCOMPARE(items(combo(&window, "device_Threshold")),
                 (to == "AC" ? QStringList{"50uGy", "100uGy", "200uGy"}
                             : QStringList{"5uGy", "20uGy", "50uGy", "100uGy", "200uGy"}));
        QCOMPARE(combo(&window, "device_Threshold")->currentText(), selected);
    }

    void savingUnofferedDoseStoresTheShownOne()
    {
        // The stored 150uGy is shown as 5uGy. Save stores what the combo shows, not what was
        // stored before.
        storeRow("K1", "DC", "150uGy");
        deviceconfig window;
        window.findChild<QPushButton *>("save")->click();
        QCOMPARE(readValue(Localconfig().getDeviceConfig()).value("threshold").toString(),
                 QStringLiteral("5uGy"));
    }

    void failedStoreRestoresWorkFolderFile_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<QString>("shownCause"); // empty: any
        // The trigger makes every UPDATE on the table fail while reads keep working. The cause
        // text is not checked, since the column is empty.
        QTest::newRow("update refused") << "CREATE TRIGGER refuse BEFORE UPDATE ON deviceconfig "
                                           "BEGIN SELECT RAISE(FAIL, 'read-only'); END"
                                        << true << QString();
        // Moving the only row to id 5 leaves no row with id 1, so the update matches nothing. The
        // status must then name that exact cause.
        QTest::newRow("no row with id 1") << "UPDATE deviceconfig SET id = 5" << true << "该记录已不存在";
        // The same trigger, but with no work-folder file beforehand. A failed save must leave no
        // file behind.
        QTest::newRow("update refused, no file before")
            << "CREATE TRIGGER refuse BEFORE UPDATE ON deviceconfig "
               "BEGIN SELECT RAISE(FAIL, 'read-only'); END"
            << false << QString();
    }
    void failedStoreRestoresWorkFolderFile()
    {
        QFETCH(QString, breakage);
        QFETCH(bool, fileBefore);
        QFETCH(QString, shownCause);
        // Removed first so that the fileBefore = false rows really start without the file.
        QFile::remove("workdir_path.txt");
        const QByteArray old("./work_dir/Rodud0002X");
        if (fileBefore)
            QVERIFY(writeFile("workdir_path.txt", old));
        // The row is stored before the window is built, so the window loads K2, DC, 50uGy. The
        // breakage comes after construction, so only the save runs into it.
        storeRow("K2", "DC", "50uGy");
        auto window = std::make_unique<deviceconfig>();
        // configSql returns "<failed>" when the statement is rejected. This check makes sure the
        // breakage is actually in place.
        QVERIFY(configSql(breakage) != QStringLiteral("<failed>"));
        QSignalSpy changed(window.get(), &deviceconfig::device_change_signal);
        // Changing only the type makes the save write Rodud0015X into the work-folder file, and
        // the failed store must then undo that write.
        combo(window.get(), "device_type")->setCurrentText("K1.5");
        auto *status = window->findChild<QLabel *>("save_time");
        window->findChild<QPushButton *>("save")->click();
        QCOMPARE(changed.size(), 0); // the sensor is not reopened on what was not stored
        // The file must either match its earlier bytes exactly or still be absent.
        QCOMPARE(QFile::exists("workdir_path.txt"), fileBefore);
        if (fileBefore)
            QCOMPARE(readAll("workdir_path.txt"), old);
        // The cause stays beside the settings the sensor still runs on until
        // the user changes a choice.
        const QString shown = status->text();
        QVERIFY2(shown.startsWith(QStringLiteral("未能保存：")), qPrintable(shown));
        if (!shownCause.isEmpty())
            QCOMPARE(shown, QStringLiteral("未能保存：") + shownCause);
        QVERIFY(status->isVisibleTo(window.get()));
        // The combos go back to the stored K2 and 50uGy instead of keeping the unsaved K1.5.
        QCOMPARE(combo(window.get(), "device_type")->currentText(), QString("K2"));
        QCOMPARE(combo(window.get(), "device_Threshold")->currentText(), QString("50uGy"));
        // 5uGy is in the DC list, so this really changes the choice. Any such change must hide the
        // status.
        combo(window.get(), "device_Threshold")->setCurrentText("5uGy");
        QVERIFY(status->isHidden());
    }

    // A Save the configuration database refuses: held by another program
    // (its read and its write share one wait; two waits take twice the
    // budget) or read-only. It says while it waits that it saves, then why
    // it stored nothing, and shows the settings the sensor still runs on.
    void refusedSaveKeepsItsCauseAndShowsTheSettingsInUse_data()
    {
        // The reason travels as an int in the data table and is turned back into
        // StoreFailure::Reason where it is used.
        QTest::addColumn<int>("cause");
        QTest::newRow("held by another program") << int(StoreFailure::DatabaseInUse);
        QTest::newRow("read-only") << int(StoreFailure::DatabaseReadOnly);
    }
    void refusedSaveKeepsItsCauseAndShowsTheSettingsInUse()
    {
        QFETCH(int, cause);
        storeRow("K2", "DC", "50uGy");
        deviceconfig window;
        // The window is shown and exposed so that real paints happen for PaintedTexts to record.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *status = window.findChild<QLabel *>("save_time");
        PaintedTexts painted(status);
        QSignalSpy changed(&window, &deviceconfig::device_change_signal);
        combo(&window, "device_mode")->setCurrentText("AC");
        combo(&window, "device_Threshold")->setCurrentText("100uGy");
        QElapsedTimer click;
        {
            // The hold lasts only for this block. It is released when the block closes, after the
            // click has returned.
            const DatabaseHold hold(m_dir.filePath("VintrasolSQL_config.db"), StoreFailure::Reason(cause));
            // Some privilege levels cannot make the file read-only. That row is then skipped
            // rather than failed.
            if (!hold.ok() && cause == StoreFailure::DatabaseReadOnly)
                QSKIP_PRIVILEGE("no way to make the database read-only here");
            QVERIFY(hold.ok());
            click.start();
            window.findChild<QPushButton *>("save")->click();
        }
        const qint64 waited = click.elapsed();
        // For a budget of B ms, a save against the held database must take between B·9/10 (integer
        // division) and just under 2B. A read-only database only has to finish under 2B.
        QVERIFY2(waited < 2 * DbActionBudget::kDefaultMs, qPrintable(QString::number(waited)));
        if (cause == StoreFailure::DatabaseInUse) // the hold was met
            QVERIFY2(waited >= DbActionBudget::kDefaultMs * 9 / 10, qPrintable(QString::number(waited)));
        // Only the first painted text is checked: the saving message must reach the screen before
        // the failure replaces it.
        QCOMPARE(painted.texts.value(0), QStringLiteral("正在保存…"));
        // The cause outlasts a success's pause: it goes when the user acts.
        QTest::qWait(1500);
        QCOMPARE(status->text(), StoreFailure::notSavedText(StoreFailure::Reason(cause)));
        QVERIFY(status->isVisible());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(combo(&window, "device_type")->currentText(), QString("K2"));
        QCOMPARE(combo(&window, "device_mode")->currentText(), QString("DC"));
        QCOMPARE(combo(&window, "device_Threshold")->currentText(), QString("50uGy"));
        // The stored row is read from outside and still holds DC 50uGy. Joining the two columns
        // checks both with a single value.
        QCOMPARE(configSql("SELECT mode || ' ' || threshold FROM deviceconfig").toString(),
                 QStringLiteral("DC 50uGy"));
        // After a refused save the button works again, so the user can retry.
        QVERIFY(window.findChild<QPushButton *>("save")->isEnabled());
    }

    void unwritableWorkFolderFileStoresNothing()
    {
        storeRow("K2", "DC", "50uGy");
        QFile::remove("workdir_path.txt");
        // mkdir fails if anything already exists at that path, hence the removal just before it. A
        // folder in place of the file makes the file impossible to open for writing.
        QVERIFY(QDir().mkdir("workdir_path.txt")); // a folder where the file belongs
        deviceconfig window;
        QSignalSpy changed(&window, &deviceconfig::device_change_signal);
        // XV would write an empty file, and even that write has to fail here.
        combo(&window, "device_type")->setCurrentText("XV");
        window.findChild<QPushButton *>("save")->click();
        auto *status = window.findChild<QLabel *>("save_time");
        QVERIFY(status->isVisibleTo(&window));
        // The expected status text ends with a space, after which further text may follow.
        QVERIFY(status->text().startsWith(QStringLiteral("文件不存在，请重试！ ")));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(readValue(Localconfig().getDeviceConfig()).value("type").toString(), QStringLiteral("K2"));
        QVERIFY(QDir().rmdir("workdir_path.txt"));
    }

    void secondSaveClickDuringThePauseIsIgnored()
    {
        deviceconfig window;
        QSignalSpy changed(&window, &deviceconfig::device_change_signal);
        auto *save = window.findChild<QPushButton *>("save");
        // The second click can only land if the first click's handling runs the event loop for 200
        // ms or longer. Either way, the test expects one signal and one row.
        QTimer::singleShot(200, save, [save] { save->click(); });
        save->click();
        QCOMPARE(changed.size(), 1);
        // The table must still hold a single row, so a repeated save cannot add one.
        QCOMPARE(configRows(), 1);
    }

    void importsIntoTheChosenModelsFolder()
    {
        // The three model folders and a source folder are created; mkpath also succeeds when a
        // folder already exists.
        for (const char *folder :
             {"work_dir/Rodud0001X", "work_dir/Rodud0015X", "work_dir/Rodud0002X", "picked"})
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile("picked/a.dft", "new a"));
        QVERIFY(writeFile("picked/b.dft", "new b"));
        // The existing a.dft in the K2 folder is to be replaced and kept as a.dft.previous.
        // keep.gn was not chosen, so it must stay untouched.
        QVERIFY(writeFile("work_dir/Rodud0002X/a.dft", "old a"));
        QVERIFY(writeFile("work_dir/Rodud0002X/keep.gn", "keep"));
        storeRow("K2", "DC", "50uGy");
        deviceconfig window;
        // Absolute paths, as a file dialog returns them.
        m_chosen = QStringList{QDir::current().absoluteFilePath("picked/a.dft"),
                               QDir::current().absoluteFilePath("picked/b.dft")};
        importAndWait(window);
        QCOMPARE(readAll("work_dir/Rodud0002X/a.dft"), QByteArray("new a"));
        QCOMPARE(readAll("work_dir/Rodud0002X/b.dft"), QByteArray("new b"));
        QCOMPARE(readAll("work_dir/Rodud0002X/keep.gn"), QByteArray("keep"));
        QCOMPARE(m_notices.texts(), QStringList{QStringLiteral("文件导入成功，请保存设置！")});
        // The success notice is shown for 2000 ms.
        QCOMPARE(m_notices.notices().first().ms, 2000);
        // The replaced file is kept beside; no temporary left behind.
        QCOMPARE(QDir("work_dir/Rodud0002X").entryList(QDir::Files),
                 (QStringList{"a.dft", "a.dft.previous", "b.dft", "keep.gn"}));
        QCOMPARE(readAll("work_dir/Rodud0002X/a.dft.previous"), QByteArray("old a"));
        QCOMPARE(readValue(Localconfig().getDeviceConfig()).value("type").toString(), QStringLiteral("K2"));

        // The unsaved choice decides the folder.
        combo(&window, "device_type")->setCurrentText("XV");
        // The window is still open with XV chosen but not saved.
        m_chosen = QStringList{QDir::current().absoluteFilePath("picked/b.dft")};
        importAndWait(window);
        // b.dft lands in Calibration, the XV folder, even though the stored row still says K2.
        QCOMPARE(readAll("Calibration/b.dft"), QByteArray("new b"));
    }

    void importFailures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("notices");
        // This test never creates Rodud0015X, so the K1.5 import fails. The check at the end also
        // confirms the folder was not created.
        QTest::newRow("model folder missing")
            << "K1.5"
            << "picked/x.gn" << QStringList{QStringLiteral("文件导入失败!")};
        // picked/old.gn is a folder (created a few lines below), so reading it fails. The K1
        // folder's old.gn keeps "old".
        QTest::newRow("unreadable source keeps the old file")
            << "K1"
            << "picked/old.gn" << QStringList{QStringLiteral("文件导入失败!")};
        // A zero-byte source is refused, and the file in place stays as it was.
        QTest::newRow("empty file keeps the old file")
            << "K1"
            << "picked/empty/old.gn" << QStringList{QStringLiteral("文件导入失败!")};
        // The source is the target itself. Nothing is copied, no notice is shown, and no .previous
        // file appears.
        QTest::newRow("already in place") << "K1"
                                          << "work_dir/Rodud0001X/old.gn" << QStringList{};
        // m_chosen stays empty after init, so the dialog stub returns no paths and nothing is
        // reported.
        QTest::newRow("nothing chosen") << "K1" << QString() << QStringList{};
    }
    void importFailures()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(QStringList, notices);
        // Earlier tests leave work_dir and picked behind in the same working folder, so both are
        // rebuilt from scratch.
        QDir("work_dir").removeRecursively();
        QDir("picked").removeRecursively();
        QVERIFY(QDir().mkpath("work_dir/Rodud0001X"));
        QVERIFY(QDir().mkpath("picked/old.gn")); // a folder the copy cannot read
        QVERIFY(writeFile("picked/x.gn", "x"));
        QVERIFY(QDir().mkpath("picked/empty"));
        QVERIFY(writeFile("picked/empty/old.gn", ""));
        QVERIFY(writeFile("work_dir/Rodud0001X/old.gn", "old"));
        storeRow(type, "DC", "50uGy");
        deviceconfig window;
        if (!chosen.isEmpty())
            m_chosen = QStringList{QDir::current().absoluteFilePath(chosen)};
        importAndWait(window);
        QCOMPARE(m_notices.texts(), notices);
        QCOMPARE(readAll("work_dir/Rodud0001X/old.gn"), QByteArray("old"));
        QVERIFY(!QFile::exists("work_dir/Rodud0015X"));
        // Only old.gn may remain: no .previous file and no temporary file from a failed copy.
        QCOMPARE(QDir("work_dir/Rodud0001X").entryList(QDir::Files), QStringList{"old.gn"});
    }

    // A working file is only replaced by one the sensor can use; the one it
    // replaced stays beside it.
    void damagedCalibrationFileWasImportedOverTheWorkingOne_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("100 bytes") << "100 bytes" << QStringLiteral("校准文件已损坏，未导入！") << false;
        QTest::newRow("cut short") << "cut short"
                                   << QStringLiteral("校准文件的增益少于首行所写的数目，未导入！") << false;
        QTest::newRow("blank line after the header")
            << "blank line after the header" << QStringLiteral("校准文件首行结尾多了字符，未导入！") << false;
        QTest::newRow("stray byte after the gains")
            << "stray byte after the gains" << QStringLiteral("校准文件的增益之后还有多余的数据，未导入！")
            << false;
        QTest::newRow("a gain not a number")
            << "a gain not a number" << QStringLiteral("校准文件有不是数值的增益，未导入！") << false;
        QTest::newRow("a gain of 1e30")
            << "a gain of 1e30" << QStringLiteral("校准文件有超出 0.5 至 2 的增益，未导入！") << false;
        QTest::newRow("gains all zero")
            << "gains all zero" << QStringLiteral("校准文件的增益全为零，未导入！") << false;
        QTest::newRow("over the size limit")
            << "over the size limit" << QStringLiteral("文件过大，不是校准文件！") << false;
        QTest::newRow("a new calibration")
            << "a new calibration" << QStringLiteral("文件导入成功，请保存设置！") << true;
    }
    void damagedCalibrationFileWasImportedOverTheWorkingOne()
    {
        QFETCH(QString, picked);
        QFETCH(QString, notice);
        QFETCH(bool, replaced);
        // Configures the 6 x 4 test sensor, whose library-written calibration becomes the baseline
        // below.
        QVERIFY(writeXvSettings(6, 4));
        QDir("Calibration").removeRecursively();
        QDir("picked").removeRecursively();
        QVERIFY(QDir().mkpath("Calibration"));
        QVERIFY(QDir().mkpath("picked"));
        // Every row builds its candidate from this working file and expects the working file to
        // stay in place unless the row replaces it.
        const QByteArray working = generatedCalibration();
        QVERIFY(!working.isEmpty());
        QByteArray chosen;
        if (picked == "100 bytes") {
            chosen = QByteArray(100, 'x');
        } else if (picked == "cut short") {
            // Cutting 7 bytes removes at least one whole 4-byte gain, so fewer gains remain than
            // the header line states.
            chosen = working.left(working.size() - 7);
        } else if (picked == "blank line after the header") {
            chosen = working;
            // Inserts a second newline in front of the first one, so an empty line follows the
            // header.
            chosen.insert(chosen.indexOf('\n'), '\n');
        } else if (picked == "stray byte after the gains") {
            // One extra byte after the last gain.
            chosen = working + '\n';
        } else if (picked == "a gain not a number" || picked == "a gain of 1e30") {
            // The last gain's 4 bytes are overwritten with the raw in-memory bytes of the float,
            // either NaN or 1e30. 1e30 lies outside the range named in the expected notice.
            const float gain = picked == "a gain of 1e30" ? 1e30f : std::numeric_limits<float>::quiet_NaN();
            chosen = working;
            chosen.replace(chosen.size() - 4, 4, QByteArray(reinterpret_cast<const char *>(&gain), 4));
        } else if (picked == "gains all zero") {
            chosen = working;
            // The gains start right after the first newline. 6 x 4 = 24 gains of 4 bytes each
            // gives 96 bytes, all set to zero.
            chosen.replace(chosen.indexOf('\n') + 1, 24 * 4, QByteArray(24 * 4, '\0'));
        } else if (picked == "a new calibration") {
            chosen = working;
            // The last gain's lowest mantissa bit: another gain, still in range.
            chosen[chosen.size() - 4] = char(chosen.at(chosen.size() - 4) ^ 0x01);
        }
        if (picked == "over the size limit") {
            QFile big("picked/xv_calibration.dat");
            QVERIFY(big.open(QIODevice::WriteOnly));
            // resize produces a file one byte over kMaxImportBytes without writing its contents.
            QVERIFY(big.resize(DeviceSettings::kMaxImportBytes + 1)); // sparse: no disk space taken
        } else {
            QVERIFY(writeFile("picked/xv_calibration.dat", chosen));
        }
        storeRow("XV", "DC", "50uGy");
        deviceconfig window;
        m_chosen = QStringList{QDir::current().absoluteFilePath("picked/xv_calibration.dat")};
        importAndWait(window);
        QCOMPARE(m_notices.texts(), QStringList{notice});
        QCOMPARE(readAll("Calibration/xv_calibration.dat"), replaced ? chosen : working);
        QCOMPARE(readAll("Calibration/xv_calibration.dat.previous"),
                 replaced ? working : QByteArray("<missing>"));
        // Whatever ends up in place must arm with code 0, so a refused import never leaves an
        // unusable file behind.
        QCOMPARE(armingWith(readAll("Calibration/xv_calibration.dat")), 0);
    }

    // The copy runs off the window's thread: the click returns with the
    // import still running and its progress showing.
    void importCopiedOnTheWindowsThread()
    {
        QVERIFY(QDir().mkpath("work_dir/Rodud0001X"));
        QVERIFY(QDir().mkpath("picked"));
        // 3 * 1024 * 1024 + 5 = 3145733 bytes, so the copy is still running when the click returns
        // and the percentage progress can be seen.
        const QByteArray bytes(3 * 1024 * 1024 + 5, 'g');
        QVERIFY(writeFile("picked/big.gn", bytes));
        storeRow("K1", "DC", "50uGy");
        deviceconfig window;
        m_chosen = QStringList{QDir::current().absoluteFilePath("picked/big.gn")};
        auto *button = window.findChild<QPushButton *>("calibration");
        auto *save = window.findChild<QPushButton *>("save");
        auto *status = window.findChild<QLabel *>("save_time");
        button->click();
        // Right after the click, both the import and Save are disabled, and the status shows
        // progress ending in '%'.
        QVERIFY(!button->isEnabled());
        QVERIFY(!save->isEnabled());
        QVERIFY(status->isVisibleTo(&window));
        QVERIFY2(status->text().endsWith('%'), qPrintable(status->text()));
        // Once the copy ends, both buttons work again, the status is hidden, one success notice is
        // recorded and the copy matches byte for byte.
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(save->isEnabled());
        QVERIFY(!status->isVisibleTo(&window));
        QCOMPARE(m_notices.texts(), QStringList{QStringLiteral("文件导入成功，请保存设置！")});
        QCOMPARE(readAll("work_dir/Rodud0001X/big.gn"), bytes);
    }

    void russianUsesTheSmallBoldSaveFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        // Only the exact text "Russian" gives 9-point bold. "russian" in lower case gets the
        // default 12-point normal font, and the family is Arial in every row.
        QTest::newRow("Russian") << "Russian" << 9 << true;
        QTest::newRow("en") << "en" << 12 << false;
        QTest::newRow("russian, other case") << "russian" << 12 << false;
    }
    void russianUsesTheSmallBoldSaveFont()
    {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        {
            Localconfig config;
            // The block destroys config before the window is built and reads the language.
            QVERIFY(config.insertLanguage(language, "456"));
        }
        deviceconfig window;
        const QFont font = window.findChild<QPushButton *>("save")->font();
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), pointSize);
        QCOMPARE(font.bold(), bold);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot in
// declaration order, calling init before each one.
QTEST_MAIN(tst_DeviceConfig)
#include "tst_deviceconfig.moc"
