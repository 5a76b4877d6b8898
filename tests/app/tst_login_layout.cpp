// The login window in every language: each text fits its control, no two
// controls overlap, and a right-to-left language reads from the right.
#include "Login.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace
{

// The controls on the window's panel, by name.
const char *const kControls[] = {"label_4", "close",  "label",    "phone",   "label_2",    "password",
                                 "login",   "cancel", "checkBox", "label_3", "register_2", "forget"};

// Room a text needs inside its control: a label's contents, word-wrapped
// when the label wraps; a flat button's whole width on one line.
QString textOverflow(QWidget *w)
{
    w->ensurePolished();
    const QFontMetrics metrics(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        const QRect area = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = metrics.boundingRect(area, flags, label->text());
        if (needed.width() <= area.width() && needed.height() <= area.height())
            return QString();
        return QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
            .arg(w->objectName(), label->text())
            .arg(needed.width())
            .arg(needed.height())
            .arg(area.width())
            .arg(area.height());
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        const int needed = metrics.horizontalAdvance(button->text());
        if (needed <= button->width() && metrics.height() <= button->height())
            return QString();
        return QStringLiteral("%1 \"%2\" needs %3 in %4")
            .arg(w->objectName(), button->text())
            .arg(needed)
            .arg(button->width());
    }
    return QString();
}

QHash<QString, QWidget *> controlsOf(Login &login)
{
    QHash<QString, QWidget *> controls;
    for (const char *name : kControls)
        controls.insert(QLatin1String(name), login.findChild<QWidget *>(QLatin1String(name)));
    return controls;
}

} // namespace

class tst_LoginLayout : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};
    NoticeRecorder m_notices;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        resetDatabases();
    }

    void everyLanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("rightToLeft");
        for (const char *f : {"CH", "EN", "Spain", "French", "Portuguese", "Russian", "Vietnamese", "Thai",
                              "Turkish", "Japanese"})
            QTest::newRow(f) << f << false;
        QTest::newRow("Arabic") << "Arabic" << true;
        QTest::newRow("Persian") << "Persian" << true;
    }

    void everyLanguage()
    {
        QFETCH(QString, file);
        QFETCH(bool, rightToLeft);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("language/Language_%1.qm").arg(file)));
        QCoreApplication::installTranslator(&translator);
        // As at start-up: the window is built before the application has
        // taken the translation's direction, which arrives as an event.
        Login login;
        QCoreApplication::processEvents();
        QCOMPARE(login.layoutDirection() == Qt::RightToLeft, rightToLeft);

        const QRect panel(QPoint(0, 0), login.size());
        const QHash<QString, QWidget *> named = controlsOf(login);
        QVERIFY(!named.values().contains(nullptr));
        QStringList faults;
        QVector<QWidget *> controls;
        for (const char *name : kControls) {
            QWidget *w = named.value(QLatin1String(name));
            controls << w;
            if (!panel.contains(w->geometry()))
                faults << QStringLiteral("%1 leaves the window").arg(w->objectName());
            const QString overflow = textOverflow(w);
            if (!overflow.isEmpty())
                faults << overflow;
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                if (controls[i]->geometry().intersects(controls[j]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2")
                                  .arg(controls[i]->objectName(), controls[j]->objectName());

        // Reading order: a label before its field, log in before cancel, the
        // box before its text, "register" before "forgot password".
        const auto before = [&](const char *first, const char *second) {
            const QRect a = named.value(QLatin1String(first))->geometry();
            const QRect b = named.value(QLatin1String(second))->geometry();
            const bool inOrder = rightToLeft ? a.left() > b.right() : a.right() < b.left();
            if (!inOrder)
                faults << QStringLiteral("%1 does not come before %2").arg(first, second);
        };
        before("label", "phone");
        before("label_2", "password");
        before("login", "cancel");
        before("checkBox", "label_3");
        before("register_2", "forget");
        before("label_4", "close");
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A window built while the interface runs right to left and then
    // switched back is the form again.
    void mirroringTwiceRestoresTheForm()
    {
        Login plain;
        QHash<QString, QRect> form;
        for (QWidget *w : controlsOf(plain))
            form.insert(w->objectName(), w->geometry());
        Login login;
        const QHash<QString, QWidget *> named = controlsOf(login);
        login.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(named.value(QStringLiteral("close"))->x() < named.value(QStringLiteral("label_4"))->x());
        login.setLayoutDirection(Qt::LeftToRight);
        for (QWidget *w : named)
            QCOMPARE(w->geometry(), form.value(w->objectName()));
    }
};

QTEST_MAIN(tst_LoginLayout)
#include "tst_login_layout.moc"
