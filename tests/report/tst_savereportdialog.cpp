/*
 * Drives the save prompt through its three endings, checks its fixed form, texts, fonts, pictures
 * and painted colours, and builds it under each translation to check that every text fits. Each
 * _data function supplies rows that QFETCH reads in the test of the same name. The translation
 * rows include an empty path for the source texts. Each test builds its own dialog, so nothing
 * carries between rows.
 */
#include "LanguageFit.h"
#include "TestSupport.h"
#include "save_report_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The save prompt: its answers and its texts, in every language.
class tst_SaveReportDialog : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};

private slots:
    void answers_data();
    void answers();
    void formAndTexts();
    void textsFitEveryLanguage_data();
    void textsFitEveryLanguage();
};

void tst_SaveReportDialog::answers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    // The action is the object name of the button to click, or close for the window; each ending
    // must give a different result code.
    QTest::newRow("confirm") << "comfirm" << 1;
    QTest::newRow("cancel") << "cancel" << 0;
    QTest::newRow("window closed") << "close" << 2;
}

void tst_SaveReportDialog::answers()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    save_report_dialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (action == "close")
        QVERIFY(dialog.close());
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
    // Exactly one finished emission, its argument matching result(), and the dialog hidden
    // afterwards.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

void tst_SaveReportDialog::formAndTexts()
{
    save_report_dialog dialog;
    QCOMPARE(dialog.objectName(), QString("save_report_dialog"));
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QCOMPARE(dialog.minimumSize(), QSize(400, 162));
    QCOMPARE(dialog.maximumSize(), QSize(400, 162));
    auto *title = dialog.findChild<QLabel *>("message_text_2");
    QCOMPARE(title->text(), QString("温馨提示"));
    QCOMPARE(title->font().pointSize(), 18);
    QVERIFY(title->wordWrap());
    auto *question = dialog.findChild<QLabel *>("message_text");
    QCOMPARE(question->text(), QString("是否保存当前报告？"));
    QCOMPARE(question->font().pointSize(), 12);
    QCOMPARE(question->font().family(), QString("Agency FB"));
    QCOMPARE(dialog.findChild<QPushButton *>("comfirm")->text(), QString("确定"));
    QCOMPARE(dialog.findChild<QPushButton *>("cancel")->text(), QString("取消"));
    auto *warning = dialog.findChild<QLabel *>("label_2");
    QVERIFY(!warning->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(warning->maximumSize(), QSize(25, 25));
    QVERIFY(!dialog.findChild<QLabel *>("label")->pixmap(Qt::ReturnByValue).isNull());
    // White on its dark background, buttons white on purple.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.grab().toImage();
    // Two pixels in from the bottom-left corner lies background, away from any label or button.
    QCOMPARE(shot.pixelColor(2, shot.height() - 2), QColor(26, 26, 26));
    auto *confirm = dialog.findChild<QPushButton *>("comfirm");
    // Three pixels in from the button's left edge at mid height, clear of its text.
    const QPoint inside = confirm->mapTo(&dialog, QPoint(3, confirm->height() / 2));
    QCOMPARE(shot.pixelColor(inside), QColor(54, 34, 63));
}

void tst_SaveReportDialog::textsFitEveryLanguage_data()
{
    LanguageFit::addLanguageRows();
}

void tst_SaveReportDialog::textsFitEveryLanguage()
{
    QFETCH(QString, translation);
    // The dialog is built while the translation is installed and outlives the translator, which
    // the block removes on exit, so the checks below see the texts taken at construction.
    std::unique_ptr<save_report_dialog> dialog;
    {
        const auto translator = LanguageFit::install(translation);
        QVERIFY(translator);
        dialog = std::make_unique<save_report_dialog>();
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The source row has no translation, so its question text stays the source text and is not
    // compared.
    if (!translation.isEmpty())
        QVERIFY(dialog->findChild<QLabel *>("message_text")->text() != QString("是否保存当前报告？"));
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        // Each label with text must lie wholly inside the dialog, and its text, wrapped at the
        // label's width, must fit its contents rectangle; word wrap is applied whatever the
        // label's own setting.
        QVERIFY(dialog->rect().contains(QRect(label->mapTo(dialog.get(), QPoint(0, 0)), label->size())));
        const QRect area = label->contentsRect();
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                 qPrintable(QStringLiteral("%1: %2").arg(label->objectName(), label->text())));
    }
    // Each button's text must fit on one line inside the style's contents area; the message names
    // the button and both widths.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const QString overflow = LanguageFit::buttonOverflow(button);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
}

QTEST_MAIN(tst_SaveReportDialog)
#include "tst_savereportdialog.moc"
