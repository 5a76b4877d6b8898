// The main window's frame: the form, its by-name connections, the rules for
// opening secondary windows and the one shutdown.
#include "AppShutdown.h"
#include "ReadValue.h"
#include "LanguageFit.h"
#include "CalibrationWidget.h"
#include "LanguageFit.h"
#include "Localconfig.h"
#include "Reading.h"
#include "TestSupport.h"
#include "DeviceStatus.h"
#include "about.h"
#include "deviceconfig.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRadioButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

// Warnings captured while recordWarnings is installed; the form test clears it first, so warnings
// from earlier tests never count against it.
QStringList g_warnings;
// Handler that was active before recordWarnings was installed; recordWarnings forwards every
// message to it so normal output goes on, and the test reinstalls it afterwards.
QtMessageHandler g_previous = nullptr;

// Keeps only QtWarningMsg texts in g_warnings, then passes every message of any type on to the
// saved handler if there is one.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

// Finds a form object by object name and type; on a miss it logs which name was missing and
// returns null, leaving the failure to the caller's first use.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("missing form object %s", name);
    return found;
}

} // namespace

// Tests of the Reading main window: building the form without connection warnings, by-name slots,
// menu order, the rules for opening the device and calibration windows, text fit across languages,
// sizes and fonts, and the single shutdown.
class tst_MainWindow : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir;
    // Records each notice the window shows, with its text and duration; it is cleared before each
    // test, after each window is built and again where a test sets up windows before the step it
    // checks.
    NoticeRecorder m_notices;

    // Clears the notices after construction, so anything the constructor reports does not count
    // against the test's own checks.
    std::unique_ptr<Reading> makeWindow()
    {
        auto w = std::make_unique<Reading>();
        m_notices.clear();
        return w;
    }

    // Writes the device type into the local config; getDeviceConfig runs first because, per its
    // comment, that creates the default row that updateDeviceConfig then changes.
    void storeDeviceType(const QString &type)
    {
        Localconfig config;
        QVERIFY(config.getDeviceConfig().done()); // creates the default row
        QVERIFY(config.updateDeviceConfig(type, "DC", "50uGy"));
    }

private slots:
    void initTestCase()
    {
        // The program gives the pool 100 threads; every window here starts
        // long-lived tasks.
        QThreadPool::globalInstance()->setMaxThreadCount(100);
    }

    // Every test starts from reset databases and a reset shutdown state, so a shutdown run by one
    // test does not leave AppShutdown marked as done for the next.
    void init()
    {
        resetDatabases();
        AppShutdown::resetForTests();
        m_notices.clear();
    }

    void cleanup()
    {
        // Hide the windows a test opened, so the next test starts with all
        // secondary windows hidden.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }

    // Qt's connectSlotsByName warns "No matching signal" for an on_<name>_<signal> slot that has
    // no matching object or signal; the handler is installed only around construction, so only
    // warnings from building the form are checked.
    void formBuildsQuietlyAndConnectsEverySlot()
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        auto w = makeWindow();
        // Restored right after construction, so warnings from the rest of this test or from later
        // tests are not captured.
        qInstallMessageHandler(g_previous);

        for (const QString &text : qAsConst(g_warnings))
            QVERIFY2(!text.contains("No matching signal"), qPrintable(text));

        // No slot ran while the form was built: initial values untouched.
        QCOMPARE(w->imageHistory().count(), 0);
        // The combo box, the three sliders at 100 and the stack at page 0 prove that no slot
        // changed them while the form connected.
        QCOMPARE(child<QComboBox>(w.get(), "comboBox")->currentIndex(), 0);
        for (const char *name : {"adjustcontrastBar", "adjustbrightnessBar", "adjustgamaBar"})
            QCOMPARE(child<QSlider>(w.get(), name)->value(), 100);
        QCOMPARE(child<QStackedWidget>(w.get(), "stackedWidget")->currentIndex(), 0);
        QVERIFY(m_notices.texts().isEmpty());

        // The constructor's own changes on top of the form.
        QCOMPARE(w->windowTitle(), QString("Velquin"));
        QVERIFY(child<QLabel>(w.get(), "picture")->isHidden());
        QVERIFY(child<QWidget>(w.get(), "widget_hide_H")->isHidden());
        QVERIFY(child<QWidget>(w.get(), "widget_hide_V")->isHidden());
        QVERIFY(child<QProgressBar>(w.get(), "progressBar_device")->isHidden());
        QCOMPARE(child<QLabel>(w.get(), "label_device")->text(), QString("传感器未连接"));
        // Cell 0 and its label exist, and the cell sits inside widget_show.
        QVERIFY(w->cellWidget(0) && w->cellLabel(0));
        QCOMPARE(w->cellWidget(0)->parentWidget(), child<QWidget>(w.get(), "widget_show"));
        QCOMPARE(w->minimumSize(), QSize(1520, 768));
        // Every drawing tool starts with the same red.
        for (const char *key :
             {"distance", "drawArc", "line", "drawText", "drawRect", "drawCircle", "Implant"})
            QCOMPARE(w->toolColors().value(key), QColor("#ff0000"));
    }

    // A renamed button or action silently loses its slot; every one of the
    // form must have its on_<object>_<signal> slot.
    void everyButtonAndActionHasItsSlot()
    {
        auto w = makeWindow();
        const QMetaObject *meta = w->metaObject();
        // Buttons are looked up under centralwidget only, while actions are taken as direct
        // children of the window.
        QWidget *central = child<QWidget>(w.get(), "centralwidget");
        QStringList missing;
        int buttons = 0;
        for (QPushButton *b : central->findChildren<QPushButton *>()) {
            ++buttons;
            // Builds the normalized slot signature, e.g. a button named input_photo needs
            // on_input_photo_clicked().
            const QByteArray slot = "on_" + b->objectName().toLatin1() + "_clicked()";
            if (meta->indexOfSlot(slot) < 0)
                missing << slot;
        }
        int actions = 0;
        for (QAction *a : w->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Actions with no object name or that own a submenu are skipped, so they are neither
            // checked nor counted.
            if (a->objectName().isEmpty() || a->menu())
                continue; // the text-annotation menu's entries are wired by hand
            ++actions;
            const QByteArray slot = "on_" + a->objectName().toLatin1() + "_triggered()";
            if (meta->indexOfSlot(slot) < 0)
                missing << slot;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // 32 buttons in all, written as a sum of groups; adding or removing a button in the
        // central widget changes this total.
        QCOMPARE(buttons, 17 + 3 + 3 + 4 + 1 + 2 + 2);
        // 21 named actions without submenus.
        QCOMPARE(actions, 21);
    }

    void menuBarOrder()
    {
        auto w = makeWindow();
        QStringList titles;
        for (QAction *a : w->menuBar()->actions())
            titles << a->text();
        // Top-level menus in order; reordering or retitling one fails here.
        QCOMPARE(titles, (QStringList{"设置", "校准", "帮助"}));
        QStringList settings;
        // first() is the settings menu, by the order checked just above.
        for (QAction *a : w->menuBar()->actions().first()->menu()->actions())
            settings << a->text();
        QCOMPARE(settings, (QStringList{"语言选择", "色彩设置", "便捷设置", "设备", "诊所信息"}));
    }

    // Each row gives which window is shown before the action, the action's object name, the
    // expected notice (empty for none) and which windows are visible afterwards.
    void openingRules_data()
    {
        QTest::addColumn<QString>("alreadyShown"); // "", "device", "calibration"
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("deviceShown");
        QTest::addColumn<bool>("calibrationShown");

        QTest::newRow("device opens") << ""
                                      << "device_set"
                                      << "" << true << false;
        QTest::newRow("calibration opens") << ""
                                           << "device_calibration"
                                           << "" << false << true;
        // The device and calibration windows exclude each other: opening one while the other is
        // shown gives a notice and leaves the visibility of both unchanged.
        QTest::newRow("device while calibration") << "calibration"
                                                  << "device_set"
                                                  << "请先关闭校准窗口！" << false << true;
        // Opening an already shown window again gives its own notice.
        QTest::newRow("device twice") << "device"
                                      << "device_set"
                                      << "窗口已存在！" << true << false;
        QTest::newRow("calibration while device") << "device"
                                                  << "device_calibration"
                                                  << "请先关闭设备窗口！" << true << false;
        QTest::newRow("calibration twice") << "calibration"
                                           << "device_calibration"
                                           << "窗口已存在！" << false << true;
    }

    // The already shown window is opened through its slot, then notices are cleared, so only the
    // notice caused by the action is checked.
    void openingRules()
    {
        QFETCH(QString, alreadyShown);
        QFETCH(QString, action);
        QFETCH(QString, notice);
        QFETCH(bool, deviceShown);
        QFETCH(bool, calibrationShown);

        auto w = makeWindow();
        if (alreadyShown == "device")
            w->sDevice();
        else if (alreadyShown == "calibration")
            w->sDeviceCalib();
        m_notices.clear();

        // Triggering the QAction runs its on_<name>_triggered slot, the same path a menu click
        // takes.
        child<QAction>(w.get(), action.toLatin1().constData())->trigger();

        if (notice.isEmpty()) {
            QVERIFY(m_notices.notices().isEmpty());
        } else {
            QCOMPARE(m_notices.notices().size(), 1);
            QCOMPARE(m_notices.notices().first().text, notice);
            // Each refusal notice is shown for 3000 ms.
            QCOMPARE(m_notices.notices().first().ms, 3000);
        }
        QCOMPARE(!w->deviceConfigWindow()->isHidden(), deviceShown);
        QCOMPARE(!w->calibrationWindow()->isHidden(), calibrationShown);
        // Unlike the about window, neither of these windows disables the main window.
        QVERIFY(w->isEnabled());
    }

    // A window closed by the user counts as hidden again.
    void closedWindowMayOpenAgain()
    {
        auto w = makeWindow();
        w->sDeviceCalib();
        // close() hides the calibration window, so opening the device window afterwards raises no
        // refusal notice.
        w->calibrationWindow()->close();
        w->sDevice();
        QVERIFY(m_notices.notices().isEmpty());
        QVERIFY(!w->deviceConfigWindow()->isHidden());
    }

    // Only the exact type string "XV" makes opening calibration emit close_device_signal, once;
    // the comparison is case-sensitive.
    void calibrationClosesOnlyTheXvSensor_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("closes");
        QTest::newRow("XV") << "XV" << 1;
        QTest::newRow("K1") << "K1" << 0;
        QTest::newRow("K2") << "K2" << 0;
        QTest::newRow("lower-case xv is another type") << "xv" << 0;
    }

    void calibrationClosesOnlyTheXvSensor()
    {
        QFETCH(QString, type);
        QFETCH(int, closes);
        // Stored before the window is built.
        storeDeviceType(type);
        auto w = makeWindow();
        QSignalSpy closed(w.get(), &Reading::close_device_signal);
        w->sDeviceCalib();
        QCOMPARE(closed.count(), closes);
        // The calibration window opens whatever the stored type.
        QVERIFY(!w->calibrationWindow()->isHidden());
    }

    void aboutDisablesUntilItCloses()
    {
        auto w = makeWindow();
        w->show();
        child<QAction>(w.get(), "about")->trigger();
        // The main window stays disabled while the about window is open and is enabled again as
        // soon as that window closes.
        QVERIFY(!w->isEnabled());
        QVERIFY(w->aboutWindow() && w->aboutWindow()->isVisible());
        // Over the middle of the main window, not in a corner of the screen.
        QVERIFY(qAbs(w->aboutWindow()->geometry().center().x() - w->geometry().center().x()) < 40);
        w->aboutWindow()->close();
        QVERIFY(w->isEnabled());

        // A second use builds a fresh window.
        about *first = w->aboutWindow();
        child<QAction>(w.get(), "about")->trigger();
        QVERIFY(w->aboutWindow() != first);
        QVERIFY(!w->isEnabled());
        w->aboutWindow()->close();
        QVERIFY(w->isEnabled());
    }

    void maximizedWindowFitsAScreenSmallerThanItsDesign()
    {
        // The test screen is smaller than the 1520 x 768 design, like a laptop
        // whose title bar and task bar take some of its 768 lines.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Precondition of the test screen; if it were at least the design size, the test would
        // prove nothing, so it fails here instead.
        QVERIFY(available.width() < 1520 && available.height() < 768);
        auto w = makeWindow();
        w->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // QTRY because the maximized geometry may arrive after the window is first exposed.
        QTRY_VERIFY(available.contains(w->frameGeometry()));
        // The minimum size must have dropped to fit, since the design's 1520 x 768 would not.
        QVERIFY(w->minimumWidth() <= available.width() && w->minimumHeight() <= available.height());
    }

    // Rows come from LanguageFit, one per translation, each with the "translation" column fetched
    // below.
    void patientPanelCaptionsFit_data() { LanguageFit::addLanguageRows(); }

    void patientPanelCaptionsFit()
    {
        QFETCH(QString, translation);
        auto language = LanguageFit::install(translation);
        QVERIFY(language);
        const LanguageFit::DesktopFont desktopFont;
        auto w = makeWindow();
        // Released once the window is built; the checks below read the texts the window already
        // holds.
        language.reset();
        w->resize(1520, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QWidget *panel = child<QWidget>(w.get(), "widget_3");
        // Each non-empty label's text, laid out in its contents rect with its own alignment and
        // wrapping, must fit that rect in both width and height.
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QRect area = label->contentsRect();
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const QRect needed =
                QFontMetrics(label->font()).boundingRect(area, int(label->alignment()) | wrap, label->text());
            QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                     qPrintable(QStringLiteral("%1: %2").arg(label->objectName(), label->text())));
        }
        for (QAbstractButton *button : panel->findChildren<QAbstractButton *>()) {
            // Buttons hidden within the panel and buttons without text are skipped.
            if (button->text().isEmpty() || !button->isVisibleTo(panel))
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
            const QRect area = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
            // Only the width is compared: the text's horizontal advance against the contents area.
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= area.width(), qPrintable(QStringLiteral("%1: %2 needs %3 of %4")
                                                            .arg(button->objectName(), button->text())
                                                            .arg(needed)
                                                            .arg(area.width())));
        }
    }

    // Where the panels stand at a laptop's, the design's and a full HD
    // screen's width, in every language and at both a desktop's and the
    // offscreen platform's font.
    void mainPanelsHoldTheirTexts_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pointSize");
        // An empty name is the untranslated source, named "source" in the row title; the others
        // load Language_<name>.qm from the run directory. 12 files times 2 sizes times 2 point
        // sizes give 48 rows, e.g. "French 1366x768 9pt".
        const char *const files[] = {"",        "EN",      "Spain",      "French", "Arabic",  "Portuguese",
                                     "Persian", "Russian", "Vietnamese", "Thai",   "Turkish", "Japanese"};
        for (const char *f : files)
            for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)})
                for (int points : {9, 12})
                    QTest::addRow("%s %dx%d %dpt", *f ? f : "source", size.width(), size.height(), points)
                        << (*f ? QStringLiteral(TEST_RUN_DIR "/language/Language_%1.qm").arg(f) : QString())
                        << size << points;
    }

    // The sensor's status line shows each of its texts whole beside the
    // progress bar, at every width and language.
    void deviceStatusLineHoldsItsTexts_data() { mainPanelsHoldTheirTexts_data(); }
    // Shares the 48 rows of the panel test and runs each status text through the same window.
    void deviceStatusLineHoldsItsTexts()
    {
        QFETCH(QString, translation);
        QFETCH(QSize, size);
        QFETCH(int, pointSize);
        const auto language = LanguageFit::install(translation);
        QVERIFY(language);
        const LanguageFit::DesktopFont font(pointSize);
        auto w = makeWindow();
        // Replacing the minimum size lets the window shrink below its design minimum, e.g. to 1366
        // x 768, before resize.
        w->setMinimumSize(size);
        w->resize(size);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *status = child<QLabel>(w.get(), "label_device");
        // The progress bar is shown so the status line gets only the width left beside it.
        child<QProgressBar>(w.get(), "progressBar_device")->show();
        // The exposure prompt is checked with one sample value, 6.
        for (const QString &text : {DeviceStatus::disconnectedText(), DeviceStatus::chooseToothText(),
                                    DeviceStatus::uploadingText(), DeviceStatus::previousImageText(),
                                    DeviceStatus::exposeFailedText(true),
                                    DeviceStatus::exposeFailedText(false), DeviceStatus::exposePrompt(6)}) {
            status->setText(text);
            // Runs pending layout requests so the label has its new size before it is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // An empty string from labelOverflow means the text fits.
            QCOMPARE(LanguageFit::labelOverflow(status), QString());
            // The label's rect, mapped into window coordinates, must lie wholly inside the window.
            const QRect at(status->mapTo(w.get(), QPoint(0, 0)), status->size());
            QVERIFY2(w->rect().contains(at), qPrintable(text));
        }
    }

    void mainPanelsHoldTheirTexts()
    {
        QFETCH(QString, translation);
        QFETCH(QSize, size);
        QFETCH(int, pointSize);
        const auto language = LanguageFit::install(translation);
        QVERIFY(language);
        const LanguageFit::DesktopFont font(pointSize);
        auto w = makeWindow();
        w->setMinimumSize(size);
        w->resize(size);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Confirms the row's size took effect; a window that refused to shrink would make the
        // checks below meaningless.
        QCOMPARE(w->size(), size);

        // The gender caption stands level with its first choice, not
        // between or under the choices when they stack.
        QWidget *panel = child<QWidget>(w.get(), "widget_3");
        const QLabel *caption = child<QLabel>(w.get(), "label_37");
        const QWidget *first = child<QWidget>(w.get(), "radioButton_man");
        // itemTextRect gives where the text itself is drawn, so its middle is used instead of the
        // label's, which may be taller than the text.
        const QRect drawn = caption->style()->itemTextRect(caption->fontMetrics(), caption->contentsRect(),
                                                           int(caption->alignment()), true, caption->text());
        // Mapped into panel coordinates, like the first radio button's rect, so both positions
        // compare directly.
        const int middle = caption->mapTo(panel, drawn.center()).y();
        const QRect choice(first->mapTo(panel, QPoint(0, 0)), first->size());
        QVERIFY2(middle >= choice.top() && middle <= choice.bottom(),
                 qPrintable(QStringLiteral("caption middle at %1, choice %2..%3")
                                .arg(middle)
                                .arg(choice.top())
                                .arg(choice.bottom())));

        // The import and export buttons show their whole texts inside the window.
        QWidget *central = w->centralWidget();
        for (const char *name : {"input_photo", "output_photo"}) {
            const auto *button = child<QPushButton>(w.get(), name);
            QCOMPARE(LanguageFit::buttonOverflow(button), QString());
            const QRect at(button->mapTo(central, QPoint(0, 0)), button->size());
            // The button's rect, mapped into the central widget, must lie wholly inside it.
            QVERIFY2(central->rect().contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 of %6")
                                                                  .arg(name)
                                                                  .arg(at.x())
                                                                  .arg(at.y())
                                                                  .arg(at.width())
                                                                  .arg(at.height())
                                                                  .arg(central->width())));
        }

        // A slider below about 100 px cannot be set in steps a user can see.
        for (const char *name : {"adjustcontrastBar", "adjustbrightnessBar", "adjustgamaBar"})
            QVERIFY2(
                child<QSlider>(w.get(), name)->width() >= 100,
                qPrintable(
                    QStringLiteral("%1 is %2 px").arg(name).arg(child<QSlider>(w.get(), name)->width())));
    }

    // The stored language string chooses the calendar locale; -1 expects the system's default
    // locale. Only the exact "Russian" also switches six buttons to bold 8 pt Arial, and any other
    // string, even "russian", falls back to the system locale.
    void calendarLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language"); // QLocale::Language; -1 = system's
        QTest::addColumn<bool>("russianFonts");
        QTest::newRow("empty is English") << "" << int(QLocale::English) << false;
        QTest::newRow("ch") << "ch" << int(QLocale::Chinese) << false;
        QTest::newRow("Persian") << "Persian" << int(QLocale::Persian) << false;
        QTest::newRow("Russian") << "Russian" << int(QLocale::Russian) << true;
        QTest::newRow("case matters") << "russian" << -1 << false;
        QTest::newRow("unknown") << "klingon" << -1 << false;
    }

    void calendarLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        QFETCH(bool, russianFonts);
        {
            Localconfig config;
            // Written with both insertLanguage and updateLanguage, then read back to confirm the
            // value before the window is built.
            QVERIFY(config.insertLanguage(stored, "456"));
            QVERIFY(config.updateLanguage(stored, "456"));
            QCOMPARE(readValue(config.getLanguage("456")), stored);
        }
        auto w = makeWindow();
        // The window reports the stored string exactly as written.
        QCOMPARE(w->currentLanguage(), stored);
        const QLocale locale = child<QDateEdit>(w.get(), "patient_birth")->calendarWidget()->locale();
        QCOMPARE(int(locale.language()), language == -1 ? int(QLocale().language()) : language);
        for (const char *name : {"output_photo", "input_photo", "manager", "new_patient", "pushButton",
                                 "pushButton_save_patient"}) {
            const QFont f = child<QPushButton>(w.get(), name)->font();
            // A button counts as using the Russian font only when family, point size and weight
            // all match.
            const bool russian = f.family() == "Arial" && f.pointSize() == 8 && f.bold();
            QCOMPARE(russian, russianFonts);
        }
    }

    // Closing with the calibration window open ends the calibration before
    // the detector goes, and the whole shutdown happens once.
    void shutdownOrderAndOnce()
    {
        auto w = makeWindow();
        w->sDeviceCalib();
        QStringList order;
        // Each lambda logs its signal in the order received, with the state at that moment:
        // isClosing when calibration ends, and whether the hint task has finished when the device
        // exits.
        connect(w.get(), &Reading::close_calb_device, this,
                [&] { order << QString("calibration ends, hint task stopped=%1").arg(w->isClosing()); });
        connect(w.get(), &Reading::closedevice, this, [&] { order << "closedevice"; });
        connect(w.get(), &Reading::close_exe_signal, this,
                [&] { order << QString("device exit, hint task ended=%1").arg(w->hintTask().isFinished()); });

        w->show();
        w->close();
        // The second close must not repeat the sequence, nor must the AppShutdown::run after it,
        // so each signal appears exactly once.
        w->close();
        AppShutdown::run();

        QCOMPARE(order, (QStringList{"calibration ends, hint task stopped=1", "closedevice",
                                     "device exit, hint task ended=1"}));
        // Checked again after the whole sequence, not only when the exit signal fired.
        QVERIFY(w->hintTask().isFinished());
        QVERIFY(AppShutdown::hasRun());
    }

    void shutdownWithoutCalibrationWindow()
    {
        auto w = makeWindow();
        QSignalSpy calibration(w.get(), &Reading::close_calb_device);
        QSignalSpy exit(w.get(), &Reading::close_exe_signal);
        w->close();
        // Without an open calibration window, close emits no calibration end but still exactly one
        // device exit.
        QCOMPARE(calibration.count(), 0);
        QCOMPARE(exit.count(), 1);
    }

    // Whatever ends the loop first, the shutdown runs once and a later close
    // does not repeat it.
    void loopEndedElsewhereRunsShutdownOnce()
    {
        auto w = makeWindow();
        QSignalSpy exit(w.get(), &Reading::close_exe_signal);
        AppShutdown::run(); // what start-up does when the loop ends
        QCOMPARE(exit.count(), 1);
        // run puts the window into its closing state, so the close after it emits no second exit.
        QVERIFY(w->isClosing());
        w->close();
        QCOMPARE(exit.count(), 1);
    }

    void closingEndsTheEventLoop()
    {
        auto w = makeWindow();
        w->show();
        // Closing from inside the loop must end exec with code 0; the guard exits with 1 after 10
        // s, so a window that fails to end the loop fails the test instead of hanging.
        QTimer::singleShot(0, w.get(), [&] { w->close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(w->isHidden());
    }

    // The hint task's pause must end as soon as the window closes, not after
    // its period.
    void hintPauseWakesOnClose()
    {
        auto w = makeWindow();
        std::atomic<int> result{-1};
        // hint_pause blocks on another thread; -1 means it has not returned yet, 1 that it
        // returned true and 0 that it returned false.
        std::thread sleeper([&] { result = w->hint_pause(60000) ? 1 : 0; });
        QTest::qWait(50);
        // After 50 ms the 60 s pause must still be waiting.
        QCOMPARE(result.load(), -1);
        w->close();
        // Closing wakes the pause well before its period, and it then returns false.
        QTRY_COMPARE(result.load(), 0);
        sleeper.join();
        // Once closed, a pause returns false at once.
        QCOMPARE(w->hint_pause(10), false);
    }

    void destroyedWindowStopsItsTasks()
    {
        auto w = makeWindow();
        QSignalSpy exit(w.get(), &Reading::close_exe_signal);
        // The task handle is copied before the window goes, so its state can be checked
        // afterwards.
        const PoolTask task = w->hintTask();
        // Destroying without calling close still emits the exit once and finishes the hint task.
        w.reset();
        QCOMPARE(exit.count(), 1);
        QVERIFY(task.isFinished());
        AppShutdown::run(); // the registration must not reach the deleted window
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
