/*
 * Tests the two small patient dialogs by reaching their child widgets through object names. For
 * the text-input dialog, the tests check the prompt shown in each mode and which of its two
 * signals the confirm button emits, with which second argument. They also check how the dialog
 * resets after cancel or close. For the delete confirmation, they check the prompt text, that the
 * confirm signal comes before the close signal, and that a long name fits in every translation.
 * Each test builds its own dialog, so only the fixture's working directory is shared between them.
 */
#include "DeletepatientItem.h"
#include "LanguageFit.h"
#include "TestSupport.h"
#include "doctorname.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_PatientDialogs : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir; // pictures are looked up relative to the working directory

private slots:
    void nameInputModes_data();
    void nameInputModes();
    void nameInputRefusesOnlyEmptyText();
    void closedNameInputNeedsNewMode();
    void deletePromptAndClosing();
    void deletePromptFitsALongName_data();
    void deletePromptFitsALongName();
};

void tst_PatientDialogs::nameInputModes_data()
{
    QTest::addColumn<int>("mode"); // 0/1: name mode doctor/nurse; 10+n: clinic mode n
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("flag");
    // Each row pairs a mode with the prompt to expect, the name of the spy that must fire, and the
    // expected second signal argument: a bool in name mode, the clinic index in clinic mode.
    QTest::newRow("doctor") << 1 << "请输入主治医师姓名："
                            << "changeName" << QVariant(true);
    QTest::newRow("nurse") << 0 << "请输入护士姓名："
                           << "changeName" << QVariant(false);
    QTest::newRow("clinic name") << 10 << "请输入诊所名："
                                 << "changeClinic" << QVariant(0);
    QTest::newRow("clinic number") << 11 << "请输入诊所号码："
                                   << "changeClinic" << QVariant(1);
    QTest::newRow("clinic address") << 12 << "请输入诊所地址:"
                                    << "changeClinic" << QVariant(2);
}

void tst_PatientDialogs::nameInputModes()
{
    QFETCH(int, mode);
    QFETCH(QString, prompt);
    QFETCH(QString, signal);
    QFETCH(QVariant, flag);
    doctorname input;
    QSignalSpy names(&input, &doctorname::changeName);
    QSignalSpy clinic(&input, &doctorname::changeClinic);
    input.show();
    // Modes from 10 upward become clinic index mode - 10, so 12 calls setClinicMode(2); lower
    // modes become a bool, with 1 giving true.
    if (mode >= 10)
        input.setClinicMode(mode - 10);
    else
        input.setNameMode(mode == 1);
    QCOMPARE(input.findChild<QLabel *>("hint")->text(), prompt);
    input.findChild<QLineEdit *>("name")->setText("  ");
    input.findChild<QPushButton *>("sure")->click();

    // Binds to whichever spy the row names; the summed count just above already showed that the
    // other spy stayed silent.
    QSignalSpy &fired = signal == "changeName" ? names : clinic;
    QCOMPARE(names.count() + clinic.count(), 1);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(fired.first().at(0).toString(), QString("  ")); // blanks are a value
    QCOMPARE(fired.first().at(1), flag);
    QVERIFY(!input.isVisible());
    QCOMPARE(input.inputMode(), 0);
}

void tst_PatientDialogs::nameInputRefusesOnlyEmptyText()
{
    doctorname input;
    QSignalSpy names(&input, &doctorname::changeName);
    input.show();
    input.setNameMode(true);
    input.findChild<QPushButton *>("sure")->click();
    QVERIFY(input.isVisible());
    QVERIFY(input.findChild<QLabel *>("tips")->isVisible());
    QCOMPARE(names.count(), 0);

    // Cancelling forgets the text and the tip for the next showing.
    input.findChild<QLineEdit *>("name")->setText("Wu");
    input.findChild<QPushButton *>("cancel")->click();
    QVERIFY(!input.isVisible());
    input.show();
    QVERIFY(input.findChild<QLabel *>("tips")->isHidden());
    QCOMPARE(input.findChild<QLineEdit *>("name")->text(), QString());
    QCOMPARE(names.count(), 0);
}

void tst_PatientDialogs::closedNameInputNeedsNewMode()
{
    doctorname input;
    QSignalSpy names(&input, &doctorname::changeName);
    QSignalSpy clinic(&input, &doctorname::changeClinic);
    input.show();
    input.setClinicMode(1);
    // A second mode call while one is active is expected to change nothing, so the reported mode
    // and prompt stay those of clinic index 1.
    input.setClinicMode(3); // ignored: prompt and mode stay
    QCOMPARE(input.inputMode(), 4);
    QCOMPARE(input.findChild<QLabel *>("hint")->text(), QString("请输入诊所号码："));
    input.close();

    // Reopened without a new mode call, the dialog still hides on confirm but emits neither
    // signal, because closing dropped its mode.
    input.show();
    input.findChild<QLineEdit *>("name")->setText("x");
    input.findChild<QPushButton *>("sure")->click();
    QCOMPARE(names.count() + clinic.count(), 0);
    QVERIFY(!input.isVisible());
}

void tst_PatientDialogs::deletePromptAndClosing()
{
    DeletepatientItem dialog;
    QSignalSpy ensure(&dialog, &DeletepatientItem::deleteEnsure);
    QSignalSpy closed(&dialog, &DeletepatientItem::deletepatientclose);
    dialog.setPatientName("zhang");
    QCOMPARE(dialog.findChild<QLabel *>("hint")->text(), QString("  您确定删除 [zhang] 患者吗？"));

    // The owner hears the confirmation before the closing.
    QStringList order;
    connect(&dialog, &DeletepatientItem::deleteEnsure, [&] { order << "ensure"; });
    connect(&dialog, &DeletepatientItem::deletepatientclose, [&] { order << "close"; });
    dialog.show();
    dialog.findChild<QPushButton *>("ensure")->click();
    QCOMPARE(order, QStringList({"ensure", "close"}));

    dialog.show();
    dialog.findChild<QPushButton *>("cancel")->click();
    dialog.show();
    dialog.close();
    // Confirm, cancel and close() each emit the closing signal, giving 3; only confirm emits the
    // ensure signal.
    QCOMPARE(ensure.count(), 1);
    QCOMPARE(closed.count(), 3);
    QVERIFY(!dialog.isVisible());
}

// A long name in the longest translations: the prompt wraps and shrinks into
// its label and keeps the whole name.
void tst_PatientDialogs::deletePromptFitsALongName_data()
{
    LanguageFit::addLanguageRows();
}

void tst_PatientDialogs::deletePromptFitsALongName()
{
    QFETCH(QString, translation);
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    const QString name = QStringLiteral("María de los Ángeles Fernández-Castillo Villanueva");
    DeletepatientItem dialog;
    dialog.show();
    dialog.setPatientName(name);
    auto *hint = dialog.findChild<QLabel *>(QStringLiteral("hint"));
    // An empty result means all text fits the label; otherwise the returned description becomes
    // the failure message.
    const QString overflow = LanguageFit::labelOverflow(hint);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    QVERIFY(hint->font().pointSize() >= 8);
    // The label may hold zero-width spaces (U+200B), so they are removed before checking that the
    // name appears whole.
    QVERIFY(QString(hint->text()).remove(QChar(0x200B)).contains(name));
}

QTEST_MAIN(tst_PatientDialogs)
#include "tst_patientdialogs.moc"
