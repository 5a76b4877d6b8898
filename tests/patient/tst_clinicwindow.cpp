/*
 * Qt Test cases for the Doctor clinic window, run against a freshly reset main database. Each test
 * builds a Doctor, loads the row for kDoctor, shows the window and enters values the way a user
 * would, through the doctorname input dialog that each button or address click opens. Each test
 * then checks what the window displays, what signal it emits and what personalinfo holds.
 * m_notices captures notices so their texts can be compared. init and cleanup rebuild the Model
 * around each test, so no test sees another's rows.
 */
#include "AppConstants.h"
#include "DatabaseHold.h"
#include "Doctor.h"
#include "Localconfig.h"
#include "PatientTestData.h"
#include "TestSupport.h"
#include "TextRecorder.h"
#include "doctorname.h"

#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// The clinic information window over a real main database.
class tst_ClinicWindow : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    // Captures notices in place of showing them. init clears it, so texts() holds only the current
    // test's notices.
    NoticeRecorder m_notices;
    // Created in init after resetDatabases, so it opens the fresh files. It is released in
    // cleanup, so its connection does not outlive the test.
    std::unique_ptr<Model> m_db;

    // Looks a child up by object name. The result is null when no child of type T has that name.
    template <typename T> static T *field(Doctor &w, const char *name) { return w.findChild<T *>(name); }
    // Returns the named push button's text. If no button has that name, it returns the "address"
    // label's text instead, whatever name was passed.
    static QString shown(Doctor &w, const char *name)
    {
        if (auto *b = field<QPushButton>(w, name))
            return b->text();
        // Reached for "address", which is a label rather than a button.
        return field<QLabel>(w, "address")->text();
    }
    // Reads the first personalinfo row for the doctor over the app's own named connection. The
    // result holds name, code and imgpath, in that order, which is where the tests expect the
    // address.
    static QStringList stored(const QString &doctor)
    {
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
        QSqlQuery q(db);
        q.prepare("SELECT clinicname, cliniccode, imgpath FROM personalinfo WHERE doctorphone = ?");
        q.addBindValue(doctor);
        QStringList out;
        // The loop with a break acts as a single-row if. A failed exec or a missing row leaves the
        // list empty, so comparisons against three values then fail.
        while (q.exec() && q.next()) {
            out << q.value(0).toString() << q.value(1).toString() << q.value(2).toString();
            break;
        }
        return out;
    }
    // Finds the input dialog that the last click opened by scanning top-level widgets. It returns
    // the first visible doctorname, or null when none is open.
    static doctorname *nameInput()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<doctorname *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // Types text into the open dialog and confirms it. If no dialog is visible, QVERIFY records
    // the failure and returns from this helper before the null pointer is used.
    static void answer(const QString &text)
    {
        doctorname *input = nameInput();
        QVERIFY(input);
        input->findChild<QLineEdit *>("name")->setText(text);
        input->findChild<QPushButton *>("sure")->click();
    }

private slots:
    // Order matters: notices are cleared, the databases are reset, and only then is the Model
    // opened on the reset files.
    void init()
    {
        m_notices.clear();
        resetDatabases();
        m_db = std::make_unique<Model>();
    }
    void cleanup() { m_db.reset(); }

    // With no stored row, the window shows built-in defaults. The first save inserts exactly those
    // values, emits alterDoctor once and hides the window.
    void defaultsAreStoredAsShownOnFirstSave()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        QCOMPARE(shown(w, "clinic_name"), QString("Kavrel影像系统"));
        QCOMPARE(shown(w, "clinic_code"), kDoctor);
        QCOMPARE(shown(w, "address"), QString("无地址信息"));
        // No save has happened yet, so the save time label has nothing to show.
        QVERIFY(field<QLabel>(w, "save_time")->isHidden());

        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        // The insert path uses this prefix; an update (see editedFactsUpdateTheRow) uses a
        // different one.
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("保存成功 "));
        QVERIFY(w.isHidden());
        QCOMPARE(stored(kDoctor), QStringList({"Kavrel影像系统", kDoctor, "无地址信息"}));
    }

    void editedFactsUpdateTheRow()
    {
        // Stores a row whose address is empty, so loading takes the update path.
        QVERIFY(m_db->insertPersonalInfo(kDoctor, "Old", "N1", ""));
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        // An empty stored address shows the default.
        QCOMPARE(shown(w, "address"), QString("无地址信息"));
        QCOMPARE(shown(w, "clinic_name"), QString("Old"));

        field<QPushButton>(w, "clinic_name")->click();
        QCOMPARE(nameInput()->findChild<QLabel *>("hint")->text(), QString("请输入诊所名："));
        answer("New clinic");
        field<QPushButton>(w, "clinic_code")->click();
        answer("N2");
        // The address is a label with no click(), so a real mouse click opens its dialog.
        QTest::mouseClick(field<QLabel>(w, "address"), Qt::LeftButton);
        QCOMPARE(nameInput()->findChild<QLabel *>("hint")->text(), QString("请输入诊所地址:"));
        answer("1 Main Street");
        QCOMPARE(shown(w, "address"), QString("1 Main Street"));

        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        // A stored row existed, so the save reports an update rather than a first save.
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("更新成功 "));
        QCOMPARE(stored(kDoctor), QStringList({"New clinic", "N2", "1 Main Street"}));
    }

    // What was typed is shown and stored as typed: an ampersand marks no
    // shortcut letter, markup is not taken as markup.
    void typedTextsShowAndStoreAsTyped()
    {
        // Each typed value holds "&" and/or tags, which a button or label could take as a mnemonic
        // or as markup.
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        const QString name = "Smith & Sons <b>Dental</b>";
        const QString code = "A&1";
        const QString address = "<i>1 Main</i> & Co";
        field<QPushButton>(w, "clinic_name")->click();
        answer(name);
        field<QPushButton>(w, "clinic_code")->click();
        answer(code);
        QTest::mouseClick(field<QLabel>(w, "address"), Qt::LeftButton);
        answer(address);
        // Only the two buttons are checked here; the address label is checked after the loop.
        for (const auto &[button, typed] : {std::pair{"clinic_name", name}, std::pair{"clinic_code", code}}) {
            // A button draws "&&" as one ampersand and a lone "&" as a mark.
            const QString text = shown(w, button);
            // An empty mnemonic means no lone "&" survives in the button text to underline a
            // letter.
            QVERIFY2(QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
            // Undoes the doubling the button needs. For example, a shown "A&&1" turns back into
            // the typed "A&1".
            QCOMPARE(QString(text).replace("&&", "&"), typed);
        }
        QLabel *shownAddress = field<QLabel>(w, "address");
        QCOMPARE(shownAddress->text(), address);
        // Either the label is forced to plain text, or its text would not be detected as rich text
        // anyway.
        QVERIFY(shownAddress->textFormat() == Qt::PlainText || !Qt::mightBeRichText(shownAddress->text()));
        field<QPushButton>(w, "save")->click();
        QCOMPARE(stored(kDoctor), QStringList({name, code, address}));
    }

    // Another program holds the database: the save is not shown as done, the
    // window keeps what was typed, and the save after the hold updates the
    // one row instead of adding a second.
    void saveWhileDatabaseHeldKeepsWindowAndTyping()
    {
        // An existing row lets the check at the end tell an update from a second insert.
        QVERIFY(m_db->insertPersonalInfo(kDoctor, "Old", "N1", ""));
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        field<QPushButton>(w, "clinic_name")->click();
        answer("New clinic");
        {
            // Fetches the app's connection without opening it, then closes it and sets a 50 ms
            // busy timeout. A locked file then fails fast instead of blocking the test. The block
            // drops this handle before the save reopens the connection.
            QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
            own.close();
            own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        }
        // A second, separately named connection to the same relative database path plays the other
        // program.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
        holder.setDatabaseName("images/VintrasolSQL.db");
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        // An exclusive transaction locks the file, so the window's write cannot proceed.
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        QSignalSpy altered(&w, &Doctor::alterDoctor);
        field<QPushButton>(w, "save")->click();
        QCOMPARE(m_notices.texts(), QStringList{"未能保存：数据库正被其他程序使用"});
        // A failed save must not signal, must not hide the window and must keep the typed name.
        QCOMPARE(altered.count(), 0);
        QVERIFY(w.isVisible());
        QCOMPARE(shown(w, "clinic_name"), QString("New clinic"));
        // Releases in this order: roll back, drop the query, close the connection, drop the
        // handle, and only then remove the connection by name. While anything still uses it,
        // removeDatabase cannot cleanly remove the connection.
        hold.exec("ROLLBACK");
        hold = QSqlQuery();
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("other program");

        // The retry saves the same window, which still holds "New clinic".
        field<QPushButton>(w, "save")->click();
        QCOMPARE(altered.count(), 1);
        QVERIFY(field<QLabel>(w, "save_time")->text().startsWith("更新成功 "));
        // One row means the retry updated the row rather than adding a second.
        QCOMPARE(scalar("SELECT COUNT(*) FROM personalinfo").toInt(), 1);
        // The row's empty address came back as the shown default, so the update stores that
        // default text.
        QCOMPARE(stored(kDoctor), QStringList({"New clinic", "N1", "无地址信息"}));
    }

    // Facts that could not be read are not shown as the built-in defaults,
    // and nothing can be saved over the stored ones.
    void unreadDetailsAreNotShownAsDefaults()
    {
        QVERIFY(m_db->insertPersonalInfo(kDoctor, "Old", "N1", "Road 1"));
        {
            // The same 50 ms busy timeout as above, so the read under the hold fails quickly.
            QSqlDatabase own = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
            own.close();
            own.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        }
        Doctor w;
        {
            // The hold lasts only for loadClinicInfo. Its scope ends before show, so only the read
            // fails.
            const DatabaseHold hold("images/VintrasolSQL.db", StoreFailure::DatabaseInUse);
            QVERIFY(hold.ok());
            w.loadClinicInfo(kDoctor);
        }
        w.show();
        QCOMPARE(m_notices.texts(), QStringList{"未能读取：数据库正被其他程序使用"});
        // Both buttons stay empty rather than showing the defaults from
        // defaultsAreStoredAsShownOnFirstSave.
        QCOMPARE(shown(w, "clinic_name"), QString());
        QCOMPARE(shown(w, "clinic_code"), QString());
        QCOMPARE(field<QLabel>(w, "address")->text(), QString("未能读取：数据库正被其他程序使用"));
        // A disabled save button prevents writing empty values over the stored facts.
        QVERIFY(!field<QPushButton>(w, "save")->isEnabled());
    }

    // The result wait keeps events flowing: a second press meanwhile must not
    // store or signal again.
    void secondSaveDuringTheWaitIsIgnored()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        QSignalSpy altered(&w, &Doctor::alterDoctor);
        QPushButton *save = field<QPushButton>(w, "save");
        // The queued click fires 100 ms later, while the first click is still inside the save's
        // event-processing wait. Exactly one signal and one row prove it was ignored.
        QTimer::singleShot(100, save, &QPushButton::click);
        save->click();
        QCOMPARE(altered.count(), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM personalinfo").toInt(), 1);
    }

    // A name longer than its button was cut at the button's edge with no
    // mark; then the mark stood at the value's start wherever the value's
    // direction differed from the window's.
    void longValueEndsInEllipsis_data()
    {
        // Rows cover a short name, a short Arabic name, and long Latin and Arabic names, each
        // under both window directions.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString longName = "Smith & Jones Dental Clinic of the Greater Metropolitan Area";
        const QString longArabic =
            QString::fromUtf8("عيادة الدكتور عبد الرحمن بن محمد لطب الأسنان والتقويم & الزراعة");
        QTest::newRow("fits") << "Smith & Jones" << Qt::LeftToRight;
        QTest::newRow("arabic fits, left to right") << QString::fromUtf8("عيادة النور") << Qt::LeftToRight;
        QTest::newRow("long") << longName << Qt::LeftToRight;
        QTest::newRow("long, right to left") << longName << Qt::RightToLeft;
        QTest::newRow("long arabic, left to right") << longArabic << Qt::LeftToRight;
        QTest::newRow("long arabic, right to left") << longArabic << Qt::RightToLeft;
    }
    void longValueEndsInEllipsis()
    {
        QFETCH(QString, typed);
        QFETCH(Qt::LayoutDirection, direction);
        // The direction is applied app-wide before the window is built. The scope guard restores
        // left-to-right even when a check fails and returns early.
        QApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        // Waiting for exposure gives the button its laid-out width before text widths are compared
        // with it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        field<QPushButton>(w, "clinic_name")->click();
        answer(typed);
        auto *button = field<QPushButton>(w, "clinic_name");
        // What the button draws, run by run, where it draws it. A painter of
        // another device is begun without the widget's direction, which
        // decides the side of a neutral mark: it is given the button's.
        TextRecorder drawn(button->size());
        // Rendering into the recorder captures each text run the button paints, together with its
        // position.
        QPainter painter(&drawn);
        painter.setLayoutDirection(button->layoutDirection());
        button->render(&painter);
        painter.end();
        // cutView works out, from the runs and the typed text, the letters drawn, whether a cut
        // mark appeared and whether the mark sits at the logical end.
        const CutView view = cutView(drawn.runs(), typed);
        const QString &letters = view.letters;
        const QString what =
            QString("%1%2%3").arg(letters, view.cut ? "…" : "", view.markAtEnd ? "" : " (mark at its start)");
        const QFontMetrics metrics(button->font());
        // The 8 pixels allow for the button's margins. Text that fits within the rest must be
        // drawn whole with no mark.
        if (metrics.horizontalAdvance(typed) <= button->width() - 8) {
            QVERIFY2(!view.cut, qPrintable(what));
            QCOMPARE(letters, typed);
            return;
        }
        QVERIFY2(view.cut && view.markAtEnd, qPrintable(what));
        // A cut must keep a non-empty leading part of the typed text, so the cut falls at the end,
        // not the start.
        QVERIFY2(!letters.isEmpty() && letters.size() < typed.size() && typed.startsWith(letters),
                 qPrintable(what));
        // Nothing drawn past the button's edges.
        const QFontMetricsF exact(button->font());
        // Each run must start at or after x 0 and end within the width. The 0.5 allows for
        // rounding between fractional advances and whole pixels.
        for (const TextRecorder::Run &run : drawn.runs())
            QVERIFY2(run.at.x() >= 0 &&
                         run.at.x() + exact.horizontalAdvance(run.text) <= button->width() + 0.5,
                     qPrintable(QString("%1 at %2").arg(run.text).arg(run.at.x())));
        QTextDocument tip;
        // The tooltip is parsed as HTML, so escaped "&" and "<" compare as the typed plain text.
        tip.setHtml(button->toolTip());
        QCOMPARE(tip.toPlainText(), typed);
    }

    void addressAlignment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        // right is the side the address should lean to. It follows the language, not the script of
        // the address, as the latin address under Arabic shows.
        QTest::addColumn<bool>("right");
        const QString arabic = QString::fromUtf8("شارع الملك فهد");
        QTest::newRow("Persian") << "Persian" << arabic << true;
        QTest::newRow("Arabic") << "Arabic" << arabic << true;
        QTest::newRow("Arabic, latin address") << "Arabic"
                                               << "1 Main Street" << true;
        QTest::newRow("french") << "french"
                                << "1 rue de la Paix" << false;
        QTest::newRow("ch") << "ch" << QString::fromUtf8("北京路1号") << false;
    }

    // Right to left, a plain right alignment was flipped to the left and a
    // vertical centre set the address below its label's line.
    void addressAlignment()
    {
        QFETCH(QString, language);
        QFETCH(bool, right);
        Localconfig config;
        // Stores the chosen language in the local configuration under the installation key.
        QVERIFY(config.insertLanguage(language, QString::fromLatin1(kInstallationKey)));
        // What the language's translation does to the whole interface.
        QApplication::setLayoutDirection(right ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        QFETCH(QString, typed);
        Doctor w;
        w.loadClinicInfo(kDoctor);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *address = field<QLabel>(w, "address");
        // Clicking the label opens the name input for the address.
        QTest::mouseClick(address, Qt::LeftButton);
        answer(typed);
        QCOMPARE(address->text(), typed);
        // The address is blue on a light ground: its blue pixels are its text.
        const QImage shot = address->grab().toImage();
        // Starts first at the width, last at -1 and top at the height, so any matching pixel pulls
        // each bound in. last staying -1 means no text pixel was found.
        int first = shot.width(), last = -1, top = shot.height();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                // A pixel counts as text when its blue channel exceeds red by more than 80.
                if (qBlue(p) > qRed(p) + 80) {
                    first = qMin(first, x);
                    last = qMax(last, x);
                    top = qMin(top, y);
                }
            }
        QVERIFY2(last >= 0, "no address drawn");
        const QString where = QString("text from x %1 to %2 of %3").arg(first).arg(last).arg(shot.width());
        // Compares the empty margins. For example, text from x 150 to 195 in a 200-wide label
        // leaves 4 on the right and 150 on the left, so it counts as right-aligned.
        if (right)
            QVERIFY2(shot.width() - 1 - last < first, qPrintable(where));
        else
            QVERIFY2(first < shot.width() - 1 - last, qPrintable(where));
        // On its caption's line, the first.
        QVERIFY2(top < address->fontMetrics().height(), qPrintable(QString("text from y %1").arg(top)));
    }
};

// Supplies main with a QApplication, as the widget tests need.
QTEST_MAIN(tst_ClinicWindow)
#include "tst_clinicwindow.moc"
