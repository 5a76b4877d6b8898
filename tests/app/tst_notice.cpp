/*
 * Tests the timed notice dialog `message` and the `AskDialog` prompt. Each `showMessage` call is
 * expected to return only after its time runs out or the notice is closed, and the cases check
 * that timing, how waits nest, how the font shrinks for long texts and which durations show the
 * warning sign. The prompt cases connect every signal the prompt declares to the `record` slot by
 * reflection, which collects names in `m_emitted`, so each click can be matched to exactly the
 * expected signal. Other cases grab pixels to check dark edges and fixed size, and count z-order
 * events to check raising.
 */
#include "AskDialog.h"
#include "StartNotice.h"
#include "TestSupport.h"
#include "message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace
{

// Every caller expects the notice to hold a `QLabel` named `message_text`, whose current text is
// returned.
QString noticeText(message &notice)
{
    return notice.findChild<QLabel *>(QStringLiteral("message_text"))->text();
}

} // namespace

// QtTest runs the private slots as test functions, each `_data` slot feeding rows to the slot of
// the same name without the suffix; `record` is public and serves only as a connection target.
class tst_Notice : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};

private slots:
    // With 50 ms, at least 45 ms must pass before `showMessage` returns, leaving a little room for
    // coarse timers; afterwards the notice is hidden while its label still holds the text.
    void timesOutAndCloses()
    {
        message notice;
        QElapsedTimer clock;
        clock.start();
        notice.showMessage(QStringLiteral("保存成功"), 50);
        QVERIFY(clock.elapsed() >= 45);
        QVERIFY(!notice.isVisible());
        QCOMPARE(noticeText(notice), QStringLiteral("保存成功"));
    }

    // Three ways to end the notice early, one row each.
    void closingEndsTheWait_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("back button") << "button";
        QTest::newRow("close from elsewhere") << "close";
        QTest::newRow("escape key") << "escape";
    }
    // A 60 s notice is closed 50 ms into its wait, so a return within 30 s shows the close ended
    // the wait rather than the timeout, and `shownDuringWait` shows the notice was up while the
    // wait ran.
    void closingEndsTheWait()
    {
        QFETCH(QString, how);
        message notice;
        bool shownDuringWait = false;
        // The timer has the notice as context, so it fires inside the wait that `showMessage` runs
        // and is dropped if the notice is destroyed first.
        QTimer::singleShot(50, &notice, [&] {
            shownDuringWait = notice.isVisible();
            if (how == QLatin1String("button"))
                QTest::mouseClick(notice.findChild<QPushButton *>(QStringLiteral("pushButton")),
                                  Qt::LeftButton);
            else if (how == QLatin1String("close"))
                notice.close();
            else
                QTest::keyClick(&notice, Qt::Key_Escape);
        });
        QElapsedTimer clock;
        clock.start();
        notice.showMessage(QStringLiteral("x"), 60000);
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(shownDuringWait);
        QVERIFY(!notice.isVisible());
    }

    // The timer of a notice closed early must not end the next wait.
    void earlyCloseCancelsItsTimer()
    {
        message notice;
        QTimer::singleShot(10, &notice, [&] { notice.close(); });
        // Closed at 10 ms, before its 150 ms run out; a timer left armed would fire at about 150
        // ms inside the second wait and hide the notice before the check at 400 ms.
        notice.showMessage(QStringLiteral("first"), 150);

        bool stillShown = false;
        // At 400 ms, well past the first notice's 150 ms, the second notice must still show;
        // closing it here ends its 60 s wait so the case finishes.
        QTimer::singleShot(400, &notice, [&] {
            stillShown = notice.isVisible();
            notice.close();
        });
        notice.showMessage(QStringLiteral("second"), 60000);
        QVERIFY(stillShown);
    }

    // Shows the same notice again from inside its own wait: the inner call must return first, and
    // the outer notice must then have its own text and be visible again until its 300 ms run out.
    void nestedNoticeWaitsInItsOwnLoop()
    {
        message notice;
        QStringList order;
        QString textAfterInner;
        bool visibleAfterInner = false;
        QTimer::singleShot(20, &notice, [&] {
            notice.showMessage(QStringLiteral("inner"), 50);
            order << QStringLiteral("inner returned");
            textAfterInner = noticeText(notice);
            visibleAfterInner = notice.isVisible();
        });
        // The inner call starts at 20 ms and lasts 50 ms, ending near 70 ms, well inside the outer
        // 300 ms.
        notice.showMessage(QStringLiteral("outer"), 300);
        order << QStringLiteral("outer returned");
        QCOMPARE(order, (QStringList{"inner returned", "outer returned"}));
        QCOMPARE(textAfterInner, QStringLiteral("outer"));
        QVERIFY(visibleAfterInner);
        QVERIFY(!notice.isVisible());
    }

    // The second notice's 30 ms wait starts at 20 ms inside the first notice's 200 ms wait and
    // must return first, so waits of different notices nest instead of one ending the other.
    void noticesOfTwoWindowsNest()
    {
        message first;
        message second;
        QStringList order;
        QTimer::singleShot(20, &second, [&] {
            second.showMessage(QStringLiteral("b"), 30);
            order << QStringLiteral("b");
        });
        first.showMessage(QStringLiteral("a"), 200);
        order << QStringLiteral("a");
        QCOMPARE(order, (QStringList{"b", "a"}));
    }

    // The short text must leave the label at 16 points or more, while the long English paragraph
    // must push it below 16.
    void longTranslatedNoticeFitsItsFixedSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << QStringLiteral("保存成功") << false;
        QTest::newRow("long") << QStringLiteral(
                                     "The calibration file is invalid, please calibrate the sensor "
                                     "before the next exposure! The images taken meanwhile keep "
                                     "their old correction, and the sensor has to be connected "
                                     "again after the calibration has ended. Please wait for the "
                                     "device status to show that it is ready.")
                              << true;
    }

    // After a 10 ms notice, the label's font is compared with 16 points, and the text is laid out
    // centred and word-wrapped in the label's contents rectangle; the height it needs must not
    // exceed that rectangle, and the failure message gives both heights.
    void longTranslatedNoticeFitsItsFixedSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        message notice;
        notice.showMessage(text, 10);
        auto *label = notice.findChild<QLabel *>(QStringLiteral("message_text"));
        QCOMPARE(label->font().pointSize() < 16, shrinks);
        const QRect area = label->contentsRect();
        const QRect needed =
            QFontMetrics(label->font()).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= area.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(area.height())));
    }

    // Every text of the Chinese and English tables, as the notice shows it:
    // within the label in width and height, the label within what the notice
    // shows, at a readable size. Run a second time at 150 % by CTest.
    void everyTableTextFitsTheNotice_data()
    {
        // The table is read from the source tree; each line that is neither blank nor starting
        // with `#` gives two rows named by its line number: the second-to-last tab field as the zh
        // text and the last field as the en text.
        QTest::addColumn<QString>("text");
        QFile table(QStringLiteral(TEST_SOURCE_DIR "/translations/english.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        // Turns the table's escapes into the characters shown: `\n`, `\t`, `\s` for a space and
        // `\\` for a backslash, each replaced in turn over the whole text.
        const auto unescape = [](QString t) {
            return t.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\t"), QLatin1String("\t"))
                .replace(QLatin1String("\\s"), QLatin1String(" "))
                .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        };
        // Counts every physical line, skipped ones included, so row names match the file's line
        // numbers.
        int line = 0;
        while (!table.atEnd()) {
            const QString row = QString::fromUtf8(table.readLine()).trimmed();
            ++line;
            if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
                continue;
            // Only the last two fields are used; any fields before them are ignored.
            const QStringList fields = row.split(QLatin1Char('\t'));
            const QString source = unescape(fields.at(fields.size() - 2));
            const QString english = unescape(fields.last());
            QTest::newRow(qPrintable(QStringLiteral("%1 zh").arg(line))) << source;
            QTest::newRow(qPrintable(QStringLiteral("%1 en").arg(line))) << english;
        }
    }
    // The case passes only when `noticeFitFault` returns an empty string; any text it returns
    // becomes the failure message.
    void everyTableTextFitsTheNotice()
    {
        QFETCH(QString, text);
        const QString fault = noticeFitFault(text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The duration decides the look: 1000 ms shows no warning sign, while 2000 and 3000 ms show
    // it.
    void onlyWarningsCarryTheWarningSign_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("sign");
        QTest::newRow("success") << 1000 << false;
        QTest::newRow("failure") << 2000 << true;
        QTest::newRow("window state") << 3000 << true;
    }
    // The sign label is sampled 20 ms into the wait, while the notice is up; the notice is then
    // closed so even the 3000 ms row ends at once.
    void onlyWarningsCarryTheWarningSign()
    {
        QFETCH(int, ms);
        QFETCH(bool, sign);
        message notice;
        bool shown = false;
        QTimer::singleShot(20, &notice, [&] {
            shown = notice.findChild<QLabel *>(QStringLiteral("label_2"))->isVisible();
            notice.close();
        });
        notice.showMessage(QStringLiteral("结果新建成功"), ms);
        QCOMPARE(shown, sign);
    }

    // While the `NoticeRecorder` exists, neither call waits out its time: both return well within
    // 30 s, hidden, and the recorder keeps both texts in order along with the last duration, 2000
    // ms.
    void recorderClosesNoticesAtOnce()
    {
        NoticeRecorder recorder;
        message notice;
        QElapsedTimer clock;
        clock.start();
        notice.showMessage(QStringLiteral("结果新建成功"), 60000);
        notice.showMessage(QStringLiteral("保存失败"), 2000);
        QVERIFY(clock.elapsed() < 30000);
        QCOMPARE(recorder.texts(), (QStringList{"结果新建成功", "保存失败"}));
        QCOMPARE(recorder.notices().last().ms, 2000);
        QVERIFY(!notice.isVisible());
    }

    // Pairs each mode and button with the one signal the click must emit, where an empty name
    // means none. Modes are case-sensitive: `Login` emits nothing, and neither does cancel in
    // `reading`.
    void askButtonsFollowTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("expected"); // signal name, empty for none
        QTest::newRow("login confirm") << "login" << true << "do_this";
        QTest::newRow("login cancel") << "login" << false << "cancel";
        QTest::newRow("createpatient confirm") << "createpatient" << true << "create";
        QTest::newRow("createpatient cancel") << "createpatient" << false << "against";
        QTest::newRow("reading confirm") << "reading" << true << "do_reading_this";
        QTest::newRow("reading cancel") << "reading" << false << "";
        QTest::newRow("save_report confirm") << "save_report" << true << "save_report_signals";
        QTest::newRow("save_report cancel") << "save_report" << false << "save_report_cancel";
        QTest::newRow("Login confirm") << "Login" << true << "";
        QTest::newRow("Login cancel") << "Login" << false << "";
        QTest::newRow("unknown confirm") << "other" << true << "";
    }
    // Uses the confirm button when `confirm` is true and the cancel button otherwise, then
    // compares everything that was emitted with at most one expected name.
    void askButtonsFollowTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(bool, confirm);
        QFETCH(QString, expected);
        AskDialog ask;
        // Record every signal the prompt declares, by name.
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        // Starting at `methodOffset` leaves out signals inherited from base classes, so only
        // signals the prompt itself declares reach `m_emitted`.
        for (int i = ask.metaObject()->methodOffset(); i < ask.metaObject()->methodCount(); ++i) {
            const QMetaMethod method = ask.metaObject()->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connect(&ask, method, this, record);
        }
        // Each listed signal stores whether the prompt is visible at the moment it is emitted; the
        // value is checked only for rows that expect a signal.
        bool visibleWhileEmitting = true;
        const auto seeVisible = [&] { visibleWhileEmitting = ask.isVisible(); };
        for (auto signal : {&AskDialog::do_this, &AskDialog::cancel, &AskDialog::do_reading_this,
                            &AskDialog::save_report_signals, &AskDialog::save_report_cancel,
                            &AskDialog::create, &AskDialog::against})
            connect(&ask, signal, this, seeVisible);

        // Cleared right before the click, so only what that click emitted is compared.
        m_emitted.clear();
        ask.setAskInfo(QStringLiteral("question?"), true, mode);
        QVERIFY(ask.isVisible());
        QTest::mouseClick(ask.findChild<QPushButton *>(confirm ? "do_this" : "cancel"), Qt::LeftButton);
        QCOMPARE(m_emitted, expected.isEmpty() ? QStringList() : QStringList{expected});
        // Hidden before the receivers run: a notice they show runs a nested
        // loop, in which a second click must find no prompt.
        if (!expected.isEmpty())
            QVERIFY(!visibleWhileEmitting);
        QVERIFY(!ask.isVisible());
    }

    // The same prompt is reused: the second call must replace the question, and its boolean
    // decides whether the confirm button shows, while cancel stays shown.
    void askShowsTheQuestionAndConfirmAsAsked()
    {
        AskDialog ask;
        ask.setAskInfo(QStringLiteral("first?"), true, QStringLiteral("login"));
        QVERIFY(ask.findChild<QPushButton *>("do_this")->isVisible());
        ask.setAskInfo(QStringLiteral("second?"), false, QStringLiteral("login"));
        QCOMPARE(ask.findChild<QLabel *>("text")->text(), QStringLiteral("second?"));
        QVERIFY(!ask.findChild<QPushButton *>("do_this")->isVisible());
        QVERIFY(ask.findChild<QPushButton *>("cancel")->isVisible());
    }

    // Both dialogs are dark to their very edges, and fixed in size: a
    // window manager gives a resizable window a light resize handle along
    // its bottom edge, outside what the dialog paints.
    void darkToTheEdgesAndFixed_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("timed notice") << false;
        QTest::newRow("login prompt") << true;
    }
    // Either the notice, shown directly, or a login prompt without a confirm button is waited on
    // until exposed; equal minimum, maximum and current sizes mean it cannot be resized.
    void darkToTheEdgesAndFixed()
    {
        QFETCH(bool, prompt);
        message notice;
        AskDialog ask;
        QDialog *dialog = &notice;
        if (prompt) {
            ask.setAskInfo(QStringLiteral("?"), false, QStringLiteral("login"));
            dialog = &ask;
        } else {
            notice.show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->minimumSize(), dialog->size());
        QCOMPARE(dialog->maximumSize(), dialog->size());
        // `grab` renders the widget itself, so the image holds only what the dialog paints.
        const QImage shot = dialog->grab().toImage();
        // Rounded corners aside, the top and bottom rows are the dark panel.
        const int corner = 10;
        // Each sampled pixel must be fully opaque with no channel above 40: `#ff282828` passes,
        // while `#ff303030` fails because 0x30 is 48.
        for (int y : {0, shot.height() - 1})
            for (int x = corner; x < shot.width() - corner; ++x) {
                const QColor c = shot.pixelColor(x, y);
                QVERIFY2(
                    c.alpha() == 255 && qMax(c.red(), qMax(c.green(), c.blue())) <= 40,
                    qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(c.name(QColor::HexArgb))));
            }
        // Closed so the dialog does not stay shown after the row.
        dialog->close();
    }

    // Arabic and Persian read the prompt from the right: confirm first.
    // The direction may come before the prompt is built or after.
    void promptReadsFromTheRight()
    {
        // Confirm left of cancel counts as left-to-right; otherwise the order is right-to-left.
        const auto order = [](AskDialog &ask) {
            const int confirm = ask.findChild<QPushButton *>("do_this")->x();
            const int cancel = ask.findChild<QPushButton *>("cancel")->x();
            return confirm < cancel ? Qt::LeftToRight : Qt::RightToLeft;
        };
        // `before` is built under left-to-right and `after` under right-to-left, and both must
        // show the mirrored order; `form` keeps the confirm button's left-to-right geometry so its
        // return can be checked.
        AskDialog before;
        const QRect form = before.findChild<QPushButton *>("do_this")->geometry();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        AskDialog after;
        QCOMPARE(order(before), Qt::RightToLeft);
        QCOMPARE(order(after), Qt::RightToLeft);
        const QRect text = after.findChild<QLabel *>("text")->geometry();
        // The question label must lie wholly inside the prompt in the mirrored layout.
        QVERIFY(QRect(QPoint(0, 0), after.size()).contains(text));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(order(after), Qt::LeftToRight);
        // Switching back must restore both the order and the confirm button's exact geometry.
        QCOMPARE(after.findChild<QPushButton *>("do_this")->geometry(), form);
    }

    void askClosedOtherwiseEmitsNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("title bar") << false;
        QTest::newRow("escape") << true;
    }
    // Closing without a button, by Escape or by `close()`, must hide the prompt and emit neither
    // `cancel` nor `do_this`.
    void askClosedOtherwiseEmitsNothing()
    {
        QFETCH(bool, escape);
        AskDialog ask;
        QSignalSpy cancelSpy(&ask, &AskDialog::cancel);
        QSignalSpy doSpy(&ask, &AskDialog::do_this);
        ask.setAskInfo(QStringLiteral("q"), true, QStringLiteral("login"));
        if (escape)
            QTest::keyClick(&ask, Qt::Key_Escape);
        else
            ask.close();
        QVERIFY(!ask.isVisible());
        QCOMPARE(cancelSpy.count() + doSpy.count(), 0);
    }

    // The running instance's login window stays on top; a second start's
    // notice below it would leave that start waiting unseen.
    void alreadyRunningStaysOnTop()
    {
        const auto notice = StartNotice::alreadyRunning();
        // Besides staying on top, the box must carry exactly this text and only an Ok button.
        QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(notice->text(), QStringLiteral("Application is alreadly running!"));
        QCOMPARE(notice->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Without a window manager a window shown again keeps its old place in
    // the stack; notices and prompts raise themselves above what was raised
    // since they were last shown.
    void shownAgainStandsOnTop()
    {
        // Counts `ZOrderChange` events reaching the watched widget as evidence it was raised, and
        // returns false so the events still reach the widget.
        struct Raises : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::ZOrderChange;
                return false;
            }
        };
        QWidget editor;
        message notice;
        AskDialog ask;
        Raises noticeRaises, askRaises;
        notice.installEventFilter(&noticeRaises);
        ask.installEventFilter(&askRaises);
        // Two rounds, so the second checks that a notice and prompt shown again, after the editor
        // was raised above them, still raise themselves; the counts are reset each round.
        for (int time = 0; time < 2; ++time) {
            editor.show();
            editor.raise();
            noticeRaises.count = askRaises.count = 0;
            notice.showMessage(QStringLiteral("保存失败"), 10);
            ask.setAskInfo(QStringLiteral("q"), true, QStringLiteral("save_report"));
            QVERIFY(noticeRaises.count > 0);
            QVERIFY(askRaises.count > 0);
            // Hidden so the next round shows the prompt afresh; the 10 ms notice has already
            // closed itself.
            ask.hide();
        }
    }

public slots:
    // Appends the name of the signal that invoked this slot, found through `senderSignalIndex`,
    // which only has a meaning when the slot is called through a connection.
    void record()
    {
        m_emitted << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    // Signal names collected by `record`; cleared for each row of `askButtonsFollowTheMode`.
    QStringList m_emitted;
};

// Creates the `QApplication` the widgets need and runs the private slots as test functions.
QTEST_MAIN(tst_Notice)
#include "tst_notice.moc"
