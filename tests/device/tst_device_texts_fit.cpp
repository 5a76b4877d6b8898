// The device windows' texts in all twelve languages: the calibration-file
// warning, the device settings' status line, the tool colour chooser and the
// length calibration's buttons show every text whole.

#include "Color_choosedialog.h"
#include "DialogSeam.h"
#include "Dialog_Device.h"
#include "Distancesetting.h"
#include "LanguageFit.h"
#include "TestSupport.h"
#include "deviceconfig.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using LanguageFit::buttonOverflow;
using LanguageFit::labelOverflow;

// Each test runs once for each language row; init loads that row's translation before the test and
// cleanup removes it, so the row with an empty language runs untranslated.
class tst_DeviceTextsFit : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    QTranslator m_translator;

private slots:
    void init()
    {
        // init fetches the "language" column, so every data function of this class must add that
        // column, either through languages() or by itself.
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            // A missing or unreadable translation file fails the row instead of testing the
            // untranslated texts.
            QVERIFY(m_translator.load(QStringLiteral(TEST_RUN_DIR "/language/Language_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&m_translator);
        }
    }
    // Removed after each row, so one language's translation never carries into the next row or
    // test.
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    void calibrationWarning_data() { languages(); }
    void calibrationWarning()
    {
        Dialog_Device dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *message = dialog.findChild<QLabel *>("message_text");
        QVERIFY2(labelOverflow(message).isEmpty(), qPrintable(labelOverflow(message)));
        QVERIFY(message->font().pointSize() >= 10);
        // The wide middle column, not a strip beside the logo.
        QVERIFY2(message->width() * 2 > dialog.width(), qPrintable(QString::number(message->width())));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void settingsStatus_data() { languages(); }
    void settingsStatus()
    {
        deviceconfig window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *status = window.findChild<QLabel *>("save_time");
        auto *save = window.findChild<QPushButton *>("save");
        // The stored row's success, seen during the pause after the save.
        QString seen;
        // The save pauses inside the click, and the timer fires during that pause. seen becomes
        // the overflow report, a bar and the text, so a leading bar means nothing overflowed. If
        // the timer never fires, seen stays empty and the check fails.
        QTimer::singleShot(300, &window, [&] { seen = labelOverflow(status) + "|" + status->text(); });
        save->click();
        QVERIFY2(seen.startsWith('|'), qPrintable(seen));
        // The work-folder file cannot be written: the text stays.
        QFile::remove("workdir_path.txt");
        // A directory under the file's name makes writing the work-folder file fail; the directory
        // is removed again right after the save.
        QVERIFY(QDir().mkdir("workdir_path.txt"));
        save->click();
        QVERIFY(QDir().rmdir("workdir_path.txt"));
        QVERIFY(status->isVisible());
        QVERIFY2(labelOverflow(status).isEmpty(), qPrintable(labelOverflow(status)));
        QVERIFY(status->font().pointSize() >= 7);
    }

    // The import's progress takes the status line's place while it copies.
    void importProgress_data() { languages(); }
    void importProgress()
    {
        NoticeRecorder notices;
        QVERIFY(QDir().mkpath("picked"));
        QFile file("picked/gain.gn");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("gain") == 4);
        file.close();
        // Every open-file dialog of the window now returns the prepared gain file, whatever the
        // caption, folder or filter; the empty setter at the end turns this off.
        DialogSeam::setOpenFiles([](QWidget *, const QString &, const QString &, const QString &) {
            return QStringList{QDir::current().absoluteFilePath("picked/gain.gn")};
        });
        deviceconfig window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *status = window.findChild<QLabel *>("save_time");
        auto *button = window.findChild<QPushButton *>("calibration");
        button->click();
        // Checked at once after the click: the progress text with its percent sign must be in the
        // status line while the copy runs, and it must fit.
        QVERIFY(status->isVisible());
        QVERIFY2(status->text().contains('%'), qPrintable(status->text()));
        QVERIFY2(labelOverflow(status).isEmpty(), qPrintable(labelOverflow(status)));
        // The button coming back enabled marks the end of the import.
        QTRY_VERIFY(button->isEnabled());
        DialogSeam::setOpenFiles({});
    }

    void colourChooser_data() { languages(); }
    void colourChooser()
    {
        Color_choosedialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.findChild<QComboBox *>("comboBox");
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The style's edit-field rectangle is the room an entry's text gets beside the arrow;
        // every item text must fit its width.
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i)
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= field.width(),
                     qPrintable(box->itemText(i)));
        QVERIFY(QRect(QPoint(), dialog.size()).contains(box->geometry()));
        for (auto *button : dialog.findChildren<QPushButton *>()) {
            QVERIFY(QRect(QPoint(), dialog.size()).contains(button->geometry()));
            QVERIFY2(buttonOverflow(button).isEmpty(), qPrintable(buttonOverflow(button)));
        }
        // A window manager's title bar: the bold title beside its icon and buttons.
        QFont title = dialog.font();
        title.setBold(true);
        // 120 pixels are kept for the title bar's icon and buttons: a bold title 200 pixels wide
        // needs a dialog at least 320 wide.
        QVERIFY2(QFontMetrics(title).horizontalAdvance(dialog.windowTitle()) + 120 <= dialog.width(),
                 qPrintable(dialog.windowTitle()));
    }

    // The tool list's arrow is drawn whole inside its own box, clear of
    // the entry's text, whichever side the box stands on.
    void colourChooserArrowStaysInItsBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("French") << QStringLiteral("French") << false;
        QTest::newRow("Persian") << QStringLiteral("Persian") << true;
    }
    void colourChooserArrowStaysInItsBox()
    {
        QFETCH(bool, rightToLeft);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The guard restores left-to-right even when a QVERIFY returns early, so later rows are
        // not drawn mirrored.
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        Color_choosedialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.findChild<QComboBox *>("comboBox");
        box->setCurrentIndex(-1); // no text: every light pixel is the arrow's
        const QImage drawn = box->grab().toImage();
        QRect arrow;
        // Every pixel with a gray value above 160 joins the arrow's bounding rectangle; with no
        // entry text shown, only the arrow is that light.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qGray(drawn.pixel(x, y)) > 160)
                    arrow |= QRect(x, y, 1, 1);
        QVERIFY(!arrow.isEmpty());
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The style answers in drawn coordinates, already mirrored.
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const auto where = [&] {
            return QStringLiteral("arrow %1..%2 in a box 0..%3, text %4..%5")
                .arg(arrow.left())
                .arg(arrow.right())
                .arg(box->width() - 1)
                .arg(field.left())
                .arg(field.right());
        };
        // Inset by one pixel, so the arrow keeps clear of the box's frame, and it must not touch
        // the text field.
        QVERIFY2(box->rect().adjusted(1, 1, -1, -1).contains(arrow), qPrintable(where()));
        QVERIFY2(!field.intersects(arrow), qPrintable(where()));
        // The entry keeps a margin from the box's edge on the text's side too.
        QVERIFY2(field.left() >= 3 && field.right() <= box->width() - 4, qPrintable(where()));
    }

    void lengthCalibrationButtons_data() { languages(); }
    void lengthCalibrationButtons()
    {
        Distancesetting window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both captions must fit their buttons, and both buttons must lie inside the window.
        for (const char *name : {"save", "cancel"}) {
            auto *button = window.findChild<QPushButton *>(name);
            QVERIFY2(buttonOverflow(button).isEmpty(), qPrintable(buttonOverflow(button)));
            QVERIFY(window.rect().contains(button->geometry()));
        }
    }

    // After a save the status shows for a second beside the buttons: it
    // wraps or shrinks into the room they leave, and their captions stay
    // whole.
    void lengthCalibrationStatus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("measured");
        // Two rows per language, 24 in all: measured 0.0 for "no data" and 12.5 for "calibrated",
        // because the status after the save can differ between them. The empty code is named
        // Chinese.
        for (const char *f : {"", "EN", "Spain", "French", "Arabic", "Portuguese", "Persian", "Russian",
                              "Vietnamese", "Thai", "Turkish", "Japanese"}) {
            const QString name = *f ? QString::fromLatin1(f) : QStringLiteral("Chinese");
            QTest::newRow(qPrintable(name + QStringLiteral(" no data"))) << QString::fromLatin1(f) << 0.0;
            QTest::newRow(qPrintable(name + QStringLiteral(" calibrated"))) << QString::fromLatin1(f) << 12.5;
        }
    }
    void lengthCalibrationStatus()
    {
        QFETCH(double, measured);
        Distancesetting window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The measured value is set before the save, so the status text depends on the row.
        window.getvalue(measured);
        auto *status = window.findChild<QLabel *>("save_time");
        QStringList faults;
        bool shown = false;
        // The checks run inside the timer while the status shows, and they collect faults instead
        // of calling QVERIFY, because a QVERIFY inside the lambda would only return from the
        // lambda.
        QTimer::singleShot(100, &window, [&] {
            shown = status->isVisible() && !status->text().isEmpty();
            faults << labelOverflow(status);
            // QFontInfo gives the point size actually used, which can differ from the one
            // requested.
            const int points = QFontInfo(status->font()).pointSize();
            if (points < 7)
                faults << QStringLiteral("status at %1 pt").arg(points);
            for (const char *name : {"save", "cancel"}) {
                auto *button = window.findChild<QPushButton *>(name);
                faults << buttonOverflow(button);
                if (button->geometry().intersects(status->geometry()) ||
                    !window.rect().contains(button->geometry()))
                    faults << QStringLiteral("%1 overlaps the status or leaves the window").arg(name);
            }
        });
        QTest::mouseClick(window.findChild<QPushButton *>("save"), Qt::LeftButton);
        // False if the timer did not fire during the save's pause or found the status hidden or
        // empty.
        QVERIFY(shown);
        // The overflow helpers add empty strings when a text fits; only the real reports remain
        // after this.
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    // Twelve rows: Chinese as the empty, untranslated language, and eleven codes that name the
    // Language_<code>.qm files init loads.
    void languages()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << QString();
        for (const char *f : {"EN", "Spain", "French", "Arabic", "Portuguese", "Persian", "Russian",
                              "Vietnamese", "Thai", "Turkish", "Japanese"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
};

QTEST_MAIN(tst_DeviceTextsFit)
#include "tst_device_texts_fit.moc"
