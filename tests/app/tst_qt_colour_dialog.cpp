// Qt's own colour dialog, opened from the colour settings, shows its texts
// whole in the right-to-left languages, with the translators start-up installs.
#include "AppConstants.h"
#include "ConfigDatabase.h"
#include "LanguageFit.h"
#include "ScriptFont.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_QtColourDialog : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithLanguage};

private slots:
    // Stops the run if the working folder could not be made valid.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Four rows: Arabic and Persian, each with the application's own font and with the family
    // `ScriptFont` gives for right-to-left text.
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("scriptFont");
        for (const char *language : {"Arabic", "Persian"}) {
            const QString code = QString::fromLatin1(language);
            QTest::addRow("%s, application font", language) << code << false;
            QTest::addRow("%s, script font", language) << code << true;
        }
    }

    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, scriptFont);
        // Each row stores its language in reset databases, then installs the stored translation;
        // an empty result fails the row.
        resetDatabases();
        ConfigDatabase config;
        QVERIFY(config.insertLanguage(language, QString::fromLatin1(kInstallationKey)));
        QVERIFY(!Startup::installStoredTranslation(*qApp, config).isEmpty());
        const QFont applicationFont = QApplication::font();
        QFont font = applicationFont;
        if (scriptFont)
            font.setFamily(ScriptFont::family(font.family(), Qt::RightToLeft));
        QApplication::setFont(font);

        QColorDialog dialog;
        // Asks for Qt's widget dialog rather than the platform's, so its labels and buttons can be
        // inspected.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QStringList spills;
        // Only visible, non-blank labels without word wrap are checked, since a wrapping label
        // takes more lines instead; each check gives an empty string when the text fits.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().trimmed().isEmpty() && !label->wordWrap())
                spills << LanguageFit::paintedLabelSpill(label);
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                spills << LanguageFit::paintedButtonSpill(button);
        const bool rightToLeft = dialog.layoutDirection() == Qt::RightToLeft;
        // A text the override leaves to Qt's own catalogue.
        const QString ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text();
        // Font, translators and direction are restored before any check, so a failing row cannot
        // leave them set for the next one.
        dialog.close();
        QApplication::setFont(applicationFont);
        qDeleteAll(qApp->findChildren<QTranslator *>());
        QApplication::setLayoutDirection(Qt::LeftToRight);

        QVERIFY(rightToLeft);
        // An OK still in English means Qt's own catalogue was not among the installed translators.
        QVERIFY2(ok != QLatin1String("OK") && ok != QLatin1String("&OK"),
                 "Qt's own catalogue was not installed");
        spills.removeAll(QString());
        QVERIFY2(spills.isEmpty(), qPrintable(spills.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_QtColourDialog)
#include "tst_qt_colour_dialog.moc"
