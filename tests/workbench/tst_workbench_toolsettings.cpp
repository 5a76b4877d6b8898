// The tool windows (length calibration, colours, preset texts, custom text)
// and the text tool's menu: a tool window comes forward whenever it is
// opened and stays tied above the main window; the menu reads on a dark panel
// and stays on screen whatever the presets hold, in either direction.
#include "AskDialog.h"
#include "ReadValue.h"
#include "CalibrationWidget.h"
#include "Doctor.h"
#include "DatabaseHold.h"
#include "DbActionBudget.h"
#include "Hint_Setting.h"
#include "MainDatabase.h"
#include "MainWindowFixture.h"
#include "Patient.h"
#include "Localconfig.h"
#include "ReadValue.h"
#include "Startup.h"
#include "AppConstants.h"
#include <QTranslator>
#include "deviceconfig.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

using namespace workbench_test;

namespace
{

// A preset as long as a typed paragraph: 399 characters.
QString longPreset()
{
    return QString("Periapical radiolucency at the mesial root, ").repeated(10).left(399);
}

} // namespace

class tst_WorkbenchToolSettings : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

    QAction *customEntry()
    {
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == "自定义")
                return a;
        return nullptr;
    }
    QMenu *textMenu()
    {
        QAction *custom = customEntry();
        for (QWidget *holder : custom ? custom->associatedWidgets() : QList<QWidget *>())
            if (auto *menu = qobject_cast<QMenu *>(holder))
                return menu;
        return nullptr;
    }
    // The menu's preset entries, in order.
    QList<QAction *> presetEntries()
    {
        QList<QAction *> out;
        for (QAction *a : textMenu()->actions())
            if (!a->isSeparator() && a != customEntry())
                out << a;
        return out;
    }
    void openTool(const QString &action)
    {
        if (action.isEmpty())
            customEntry()->trigger();
        else
            w->findChild<QAction *>(action)->trigger();
    }
    void activateMain()
    {
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.get()));
    }
    // The shown image's label in the current cell.
    QLabel *imageLabel()
    {
        for (QLabel *l : w->findChild<QWidget *>("widget_show")->findChildren<QLabel *>())
            if (l->isVisible() && !l->pixmap(Qt::ReturnByValue).isNull())
                return l;
        return nullptr;
    }
    // A press of the text tool at `at` whose menu answers with `entry`; a
    // custom entry's window is then filled with `custom`.
    void pressText(QPoint at, QAction *entry, const QString &custom = QString())
    {
        QTimer::singleShot(0, this, [this, entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu && menu == textMenu());
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QLabel *l = imageLabel();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(l->mapTo(l->window(), at)),
                      QPointF(l->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
        if (entry != customEntry())
            return;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeWindow());
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>("text")->setText(custom);
        dialog->findChild<QPushButton *>("pushButton")->click();
    }
    QImage shownImage()
    {
        QLabel *l = imageLabel();
        return l ? l->pixmap(Qt::ReturnByValue).toImage() : QImage();
    }

    // Opens one of the main window's secondary windows the way the user
    // does; the window, or null when none opened.
    QWidget *openFromMainWindow(const QString &window)
    {
        if (window == "preset texts") {
            w->findChild<QAction *>("hint_text_setting")->trigger();
            return w->hintWindow();
        }
        if (window == "device settings") {
            w->sDevice();
            return w->deviceConfigWindow();
        }
        if (window == "patient manager") {
            w->init_doctor("admin");
            return w->patientWindow();
        }
        if (window == "device calibration") {
            w->sDeviceCalib();
            return w->calibrationWindow();
        }
        if (window == "clinic information") {
            w->sMycenter();
            return w->doctorWindow();
        }
        if (window == "delete prompt") {
            w->findChild<QPushButton *>("dele_photo")->click();
            return w->askDialog();
        }
        // The editor opens for a chosen patient only.
        choose(*w, patient);
        w->findChild<QPushButton *>("printer")->click();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("Print_view") && top->isVisible())
                return top;
        return nullptr;
    }

private slots:
    void init()
    {
        setUpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        m_notices.clear();
    }
    void cleanup() { tearDownWindow(); }

    // A click into the main window used to bury a tool window, and opening
    // it again left it there; a click into the viewer then drew.
    void toolWindowComesForwardEachTime_data()
    {
        QTest::addColumn<QString>("action"); // empty: the text menu's custom entry
        QTest::addColumn<QString>("kind");
        QTest::newRow("length calibration") << "distance_setting"
                                            << "Distancesetting";
        QTest::newRow("colours") << "color_setting"
                                 << "Color_choosedialog";
        QTest::newRow("preset texts") << "hint_text_setting"
                                      << "Hint_Setting";
        QTest::newRow("custom text") << ""
                                     << "TextDialog";
    }
    void toolWindowComesForwardEachTime()
    {
        QFETCH(QString, action);
        QFETCH(QString, kind);
        activateMain();
        openTool(action);
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != w.get());
        QWidget *tool = QApplication::activeWindow();
        QCOMPARE(tool->metaObject()->className(), kind.toLatin1().constData());
        // Tied to the main window: a window manager keeps it above.
        QVERIFY(tool->windowHandle());
        QCOMPARE(tool->windowHandle()->transientParent(), w->windowHandle());

        activateMain();
        openTool(action);
        QVERIFY(tool->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        tool->close();
    }

    // The style colours the entries; the panel around and between them
    // (margins, the separator's row) is painted by the platform style unless
    // the menu has its own background. White text only reads on dark.
    void textMenuIsDarkThroughout()
    {
        QMenu *menu = textMenu();
        QVERIFY(menu);
        menu->popup(w->mapToGlobal(QPoint(200, 150)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage shot = menu->grab().toImage();
        menu->hide();
        int light = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                light += qGray(shot.pixel(x, y)) > 128;
        // Only the glyphs are light: a small part of the area.
        QVERIFY2(light * 5 < shot.width() * shot.height(),
                 qPrintable(QString("%1 of %2 pixels light").arg(light).arg(shot.width() * shot.height())));
    }

    void longPresetKeepsTheMenuOnScreen_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void longPresetKeepsTheMenuOnScreen()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const QString preset = longPreset();
        QVERIFY(model->updateHintText(1, preset));
        QVERIFY(model->updateHintText(2, "caries"));
        w->update_hint_Menu();
        QApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });

        QMenu *menu = textMenu();
        const QRect screen = w->screen()->availableGeometry();
        menu->popup(w->mapToGlobal(QPoint(200, 150)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect shown = menu->geometry();
        const QRect custom = menu->actionGeometry(customEntry()).translated(shown.topLeft());
        menu->hide();
        // At most a third of the 1520 px the main window is laid out for.
        QVERIFY2(shown.width() <= 1520 / 3, qPrintable(QString::number(shown.width())));
        QVERIFY(screen.contains(shown));
        QVERIFY(screen.contains(custom));

        // The entry shows the preset's start; its tip and the image get all of it.
        const QList<QAction *> entries = presetEntries();
        QCOMPARE(entries.size(), 7);
        QVERIFY(entries[0]->text().size() < preset.size());
        QVERIFY(entries[0]->text().startsWith(preset.left(20)));
        const auto tipReads = [](const QAction *entry) {
            QTextDocument tip;
            tip.setHtml(entry->toolTip());
            return tip.toPlainText();
        };
        QCOMPARE(tipReads(entries[0]), preset);
        QCOMPARE(entries[1]->text(), QString("caries"));
        QCOMPARE(tipReads(entries[1]), QString("caries"));
    }

    // The shortened entry draws the same as the whole text typed by hand.
    void shortenedPresetDrawsTheWholeText()
    {
        const QString preset = longPreset();
        QVERIFY(model->updateHintText(1, preset));
        w->update_hint_Menu();
        QVERIFY(!addResult(*model, patient.recordId, levelImage(90, QSize(1600, 400))).isEmpty());
        choose(*w, patient);
        w->findChild<QPushButton *>("hint_text")->click();
        const QPoint at(20, 60);

        pressText(at, presetEntries().first());
        const QImage fromMenu = shownImage();
        QVERIFY(!fromMenu.isNull());
        w->findChild<QPushButton *>("back")->click();
        QVERIFY(shownImage() != fromMenu);

        w->findChild<QPushButton *>("hint_text")->click();
        pressText(at, customEntry(), preset);
        QCOMPARE(shownImage(), fromMenu);
    }

    // A shortened preset's ellipsis stands at the end of the text in its own
    // reading direction, whichever way the menu runs.
    void ellipsisAtTheTextsEnd_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<Qt::LayoutDirection>("menu");
        const QString latin = longPreset();
        const QString arabic = QString::fromUtf8("تسوس في الجذر الأمامي للسن ").repeated(20);
        QTest::newRow("latin in a right-to-left menu") << latin << Qt::RightToLeft;
        QTest::newRow("latin in a left-to-right menu") << latin << Qt::LeftToRight;
        QTest::newRow("arabic in a left-to-right menu") << arabic << Qt::LeftToRight;
        QTest::newRow("arabic in a right-to-left menu") << arabic << Qt::RightToLeft;
    }
    void ellipsisAtTheTextsEnd()
    {
        QFETCH(QString, preset);
        QFETCH(Qt::LayoutDirection, menu);
        QVERIFY(model->updateHintText(1, preset));
        w->update_hint_Menu();
        const QString entry = presetEntries().first()->text();
        const int ellipsis = entry.indexOf(QChar(0x2026));
        QVERIFY(ellipsis > 0);

        // Laid out as the menu lays it out: the paragraph runs the menu's way.
        QTextLayout layout(entry, textMenu()->font());
        QTextOption option;
        option.setTextDirection(menu);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const auto leading = [&](int i) { return line.cursorToX(&i, QTextLine::Leading); };
        const qreal dots = leading(ellipsis);
        const bool rightToLeft = preset.isRightToLeft();
        for (int i = 0; i < ellipsis; i += 7)
            QVERIFY2(
                rightToLeft ? leading(i) > dots : leading(i) < dots,
                qPrintable(QString("character %1 at %2, ellipsis at %3").arg(i).arg(leading(i)).arg(dots)));
    }

    // Without a window manager a window opens where the program puts it: the
    // secondary windows open over the middle of the main window, not over
    // its menu bar in the screen's corner.
    // Preset texts that could not be read are not shown as empty ones that a
    // Save would store over them: the window says in their place that they
    // could not be read, with a Save that looks off. Reading again, by its
    // button or by opening the window again, shows them once the hold ends.
    void unreadPresetsAreNotShownAsBlanks_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("read again by the button") << false;
        QTest::newRow("window opened again") << true;
    }
    void unreadPresetsAreNotShownAsBlanks()
    {
        QFETCH(bool, reopen);
        QVERIFY(model->updateHintText(3, "caries"));
        QAction *open = w->findChild<QAction *>("hint_text_setting");
        Hint_Setting *presets = w->hintWindow();
        auto *save = presets->findChild<QPushButton *>("pushButton");
        auto *note = presets->findChild<QLabel *>("unreadNote");
        auto *readAgain = presets->findChild<QPushButton *>("readAgain");
        QVERIFY(note && readAgain);
        QImage saveOff;
        {
            const DatabaseHold hold(MainDatabase::filePath(), StoreFailure::DatabaseInUse);
            QVERIFY(hold.ok());
            open->trigger();
            QVERIFY(presets->isVisible());
            QVERIFY(!save->isEnabled());
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), QStringLiteral("未能读取预置文本。\n数据库正被其他程序使用"));
            for (QLineEdit *field : presets->findChildren<QLineEdit *>())
                QVERIFY2(!field->isVisible() && field->text().isEmpty(), qPrintable(field->objectName()));
            QVERIFY(m_notices.texts().isEmpty()); // said in the window, not in a passing notice
            saveOff = save->grab().toImage();
            // Read again while the hold lasts: one wait, still unread.
            QElapsedTimer again;
            again.start();
            readAgain->click();
            QVERIFY2(again.elapsed() < 2 * DbActionBudget::kDefaultMs,
                     qPrintable(QString::number(again.elapsed())));
            QVERIFY(note->isVisible());
            QVERIFY(!save->isEnabled());
            if (reopen)
                presets->close();
        }
        QCOMPARE(readValue(model->getHintText(3)), QString("caries"));
        if (reopen)
            open->trigger();
        else
            readAgain->click();
        QVERIFY(presets->isVisible());
        QVERIFY(save->isEnabled());
        QVERIFY(!note->isVisible());
        QVERIFY(!readAgain->isVisible());
        QLineEdit *third = presets->findChild<QLineEdit *>("lineEdit_3");
        QVERIFY(third->isVisible());
        QCOMPARE(third->text(), QString("caries"));
        QVERIFY2(save->grab().toImage() != saveOff, "Save looks the same whether it can be clicked or not");
        presets->close();
    }

    // Preset Texts is a window of its own, which no typing guard of the main
    // window reaches: a pasted page break, STX, U+FFFE, U+FFFF or line break
    // was stored raw and made every report with the preset unreadable.
    void pastedPresetStoredRawCharacters()
    {
        QAction *open = w->findChild<QAction *>("hint_text_setting");
        open->trigger();
        Hint_Setting *presets = w->hintWindow();
        QVERIFY(presets->isVisible());
        QLineEdit *first = presets->findChild<QLineEdit *>("lineEdit_1");
        first->clear();
        QApplication::clipboard()->setText(QString::fromUtf16(u"Caries\f\x02\uFFFE\r\nmesial\uFFFF"));
        first->setFocus();
        QTest::keySequence(first, QKeySequence::Paste);
        presets->findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
        QCOMPARE(readRowTexts(MainDatabase::filePath(), "SELECT hex(text) FROM hinttext WHERE id = 1"),
                 QList<QStringList>{{QString::fromLatin1(QByteArray("Caries mesial").toHex().toUpper())}});
    }

    void windowsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("preset texts") << "preset texts";
        QTest::newRow("device settings") << "device settings";
        QTest::newRow("patient manager") << "patient manager";
        QTest::newRow("delete prompt") << "delete prompt";
        QTest::newRow("clinic information") << "clinic information";
        QTest::newRow("clinic name input") << "clinic name input";
        QTest::newRow("device calibration") << "device calibration";
    }
    void windowsOpenOverTheMainWindow()
    {
        QFETCH(QString, window);
        QWidget *opened = openFromMainWindow(window.startsWith("clinic") ? "clinic information" : window);
        QWidget *owner = w.get();
        if (window == "clinic name input") {
            owner = opened;
            opened->findChild<QPushButton *>("clinic_name")->click();
            opened = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->inherits("doctorname") && top->isVisible())
                    opened = top;
        }
        const auto closeAll = qScopeGuard([&] {
            if (opened)
                opened->close();
            if (owner != w.get())
                owner->close();
        });
        QVERIFY(opened && opened->isVisible());
        const QRect main = owner->frameGeometry();
        const QRect shown = opened->frameGeometry();
        if (shown.width() <= main.width() && shown.height() <= main.height()) {
            // Within a window frame's few pixels.
            const QPoint off = shown.center() - main.center();
            QVERIFY2(std::abs(off.x()) <= 8 && std::abs(off.y()) <= 8,
                     qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
        } else {
            QVERIFY(main.contains(shown.topLeft()));
        }
    }

    // Without a window manager these windows have no title bar, and nothing
    // in them closed them: the report editor stayed over the main window.
    void escapeClosesWindowsWithoutTitleBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("preset texts") << "preset texts";
        QTest::newRow("device settings") << "device settings";
        QTest::newRow("clinic information") << "clinic information";
        QTest::newRow("report editor") << "report editor";
        QTest::newRow("device calibration") << "device calibration";
        QTest::newRow("patient manager") << "patient manager";
    }
    void escapeClosesWindowsWithoutTitleBar()
    {
        QFETCH(QString, window);
        QWidget *opened = openFromMainWindow(window);
        QVERIFY(opened && opened->isVisible());
        const auto closeAll = qScopeGuard([&] { opened->close(); });
        opened->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!opened->isVisible());
    }

    // Right to left the custom text's field stood at the left, empty or
    // holding a latin text, while the rest of its window was mirrored: a line
    // edit places its text by the text's own direction, its empty cursor by
    // the keyboard's.
    void customTextFieldReadsFromTheLanguagesSide_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QString arabic = QString::fromUtf8("مرحبا");
        QTest::newRow("Arabic, empty") << "Arabic"
                                       << "" << true;
        QTest::newRow("Arabic, latin") << "Arabic"
                                       << "abc" << true;
        QTest::newRow("Arabic, arabic") << "Arabic" << arabic << true;
        QTest::newRow("Persian, empty") << "Persian"
                                        << "" << true;
        QTest::newRow("Persian, digits") << "Persian"
                                         << "12" << true;
        QTest::newRow("en, empty") << "en"
                                   << "" << false;
        QTest::newRow("en, latin") << "en"
                                   << "abc" << false;
    }
    void customTextFieldReadsFromTheLanguagesSide()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // As the program starts: the stored language's translation, then the
        // window.
        tearDownWindow();
        QVERIFY(copyFromRunDir("language"));
        const auto dropTranslations = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator *>()); });
        bool installed = false;
        setUpWindow(WithPatient, [&] {
            Localconfig config;
            installed = config.insertLanguage(language, QString::fromLatin1(kInstallationKey)) &&
                        !Startup::installStoredTranslation(*qApp, config).isEmpty();
        });
        QVERIFY(installed);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A steady cursor, so a still picture shows it.
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restoreFlash = qScopeGuard([&] { QApplication::setCursorFlashTime(flashTime); });

        const QString custom = QCoreApplication::translate("Reading", "自定义");
        QAction *entry = nullptr;
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == custom)
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        QDialog *dialog = nullptr;
        for (QDialog *d : w->findChildren<QDialog *>())
            if (d->inherits("TextDialog"))
                dialog = d;
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        const auto closeDialog = qScopeGuard([&] { dialog->close(); });
        auto *field = dialog->findChild<QLineEdit *>("text");
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->insert(typed);
        QCOMPARE(field->text(), typed);

        // The field is white on dark: its bright columns are the cursor and
        // the letters.
        const QImage shot = field->grab().toImage();
        int first = shot.width();
        int last = -1;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) > 200) {
                    first = qMin(first, x);
                    last = x;
                    break;
                }
        QVERIFY2(last >= 0, "nothing drawn");
        const QString where = QString("drawn from x %1 to %2 of %3").arg(first).arg(last).arg(shot.width());
        if (right)
            QVERIFY2(first > shot.width() / 2, qPrintable(where));
        else
            QVERIFY2(last < shot.width() / 2, qPrintable(where));
    }
};

QTEST_MAIN(tst_WorkbenchToolSettings)
#include "tst_workbench_toolsettings.moc"
