// Windows laid out at fixed places in a right-to-left language: each control
// stands at its mirror image, confirm and cancel stand as in the yes/no
// prompt, and the prompts set Arabic and Persian in one face that has all
// their letters (a letter drawn from another face loses its joins).
#include "AskDialog.h"
#include "Color_choosedialog.h"
#include "DeletepatientItem.h"
#include "Forget.h"
#include "LanguageFit.h"
#include "TestSupport.h"
#include "TextDialog.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "PathText.h"
#include "Patient.h"
#include "Print_view.h"
#include "Reading.h"
#include "doctorname.h"

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QTextLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

using Maker = std::function<std::unique_ptr<QWidget>()>;

template <typename T> Maker maker()
{
    return [] { return std::unique_ptr<QWidget>(new T(nullptr)); };
}

// The named direct children of a window and their places.
QMap<QString, QRect> places(QWidget *window)
{
    QMap<QString, QRect> out;
    for (QWidget *w : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            out.insert(w->objectName(), w->geometry());
    return out;
}

// A button's left edge in its window's coordinates (some sit in a row widget).
int leftIn(QWidget *window, const char *name)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    return button->mapTo(window, QPoint(0, 0)).x();
}

// Where the characters of path stand in text, which may hold invisible
// format marks between them; empty when text does not hold the path.
QVector<int> pathIndexes(const QString &text, const QString &path)
{
    for (int start = 0; start < text.size(); ++start) {
        QVector<int> at;
        int t = start;
        for (const QChar c : path) {
            while (t < text.size() && text.at(t) != c && text.at(t).category() == QChar::Other_Format)
                ++t;
            if (t >= text.size() || text.at(t) != c)
                break;
            at << t++;
        }
        if (at.size() == path.size())
            return at;
    }
    return {};
}

// Whether the pieces of path, found in text, stand left to right when text is
// laid out as a right-to-left paragraph: each separator and each folder name
// wholly right of the piece before it. A right-to-left name reads right to
// left inside its piece.
bool readsLeftToRight(const QString &text, const QString &path)
{
    const QVector<int> at = pathIndexes(text, path);
    if (at.isEmpty())
        return false;
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    const auto isSeparator = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    qreal previousRight = -1e9;
    for (int i = 0; i < path.size();) {
        int end = i + 1;
        if (!isSeparator(path.at(i)))
            while (end < path.size() && !isSeparator(path.at(end)))
                ++end;
        qreal left = 1e9;
        qreal right = -1e9;
        for (int k = i; k < end; ++k) {
            const QList<QGlyphRun> runs = layout.glyphRuns(at[k], 1);
            if (runs.isEmpty() || runs.first().positions().isEmpty())
                return false;
            const qreal x = runs.first().positions().first().x();
            left = qMin(left, x);
            right = qMax(right, x);
        }
        if (left <= previousRight)
            return false;
        previousRight = right;
        i = end;
    }
    return true;
}

void setShownText(QWidget *shown, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(shown))
        label->setText(text);
    else
        qobject_cast<QLineEdit *>(shown)->setText(text);
}

// The first and last columns where text changes what the widget draws
// empty, so that a field's frame does not count.
QPair<int, int> textSpan(QWidget *shown, const QString &text)
{
    setShownText(shown, QString());
    const QImage empty = shown->grab().toImage();
    setShownText(shown, text);
    const QImage shot = shown->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != empty.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

Q_DECLARE_METATYPE(Maker)

class tst_RightToLeft : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithAll};

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        resetDatabases();
    }

    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void fixedPlacesAreMirrored_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("yes/no prompt") << maker<AskDialog>() << "do_this"
                                       << "cancel";
        QTest::newRow("password recovery") << maker<Forget>() << "do_2"
                                           << "cancel";
        QTest::newRow("delete patient") << maker<DeletepatientItem>() << "ensure"
                                        << "cancel";
        QTest::newRow("colour chooser") << maker<Color_choosedialog>() << "pushButton"
                                        << "pushButton_2";
        QTest::newRow("text dialog") << maker<TextDialog>() << "pushButton"
                                     << "pushButton_2";
        QTest::newRow("clinic name input") << maker<doctorname>() << "sure"
                                           << "cancel";
    }

    void fixedPlacesAreMirrored()
    {
        QFETCH(Maker, make);
        QFETCH(QString, confirm);
        QFETCH(QString, cancel);
        const std::unique_ptr<QWidget> ltr = make();
        ltr->show();
        const QMap<QString, QRect> form = places(ltr.get());
        QVERIFY(form.size() >= 3);
        const int width = ltr->width();
        QVERIFY2(leftIn(ltr.get(), qPrintable(confirm)) < leftIn(ltr.get(), qPrintable(cancel)),
                 "left to right, confirm comes first from the left");

        QApplication::setLayoutDirection(Qt::RightToLeft);
        const std::unique_ptr<QWidget> rtl = make();
        rtl->show();
        QCOMPARE(rtl->width(), width);
        // Layouts inside the window redo themselves on the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Built right to left, or switched while open: the same mirror image.
        for (QWidget *window : {rtl.get(), ltr.get()}) {
            const QMap<QString, QRect> shown = places(window);
            for (auto it = form.cbegin(); it != form.cend(); ++it) {
                const QRect mirror(width - it->x() - it->width(), it->y(), it->width(), it->height());
                QVERIFY2(shown.value(it.key()) == mirror, qPrintable(it.key()));
            }
            QVERIFY2(leftIn(window, qPrintable(confirm)) > leftIn(window, qPrintable(cancel)),
                     "right to left, confirm comes first from the right, as in the yes/no prompt");
        }

        // And back.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(places(rtl.get()), form);
    }

    // A line edit's empty cursor follows the keyboard, not the window: right
    // to left, the field waited at the left of a mirrored form. Switched
    // while open, it goes back.
    void emptyFieldWaitsAtTheReadingSide_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("field");
        QTest::newRow("text dialog") << maker<TextDialog>() << "text";
        QTest::newRow("clinic name input") << maker<doctorname>() << "name";
    }

    void emptyFieldWaitsAtTheReadingSide()
    {
        QFETCH(Maker, make);
        QFETCH(QString, field);
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0); // a steady cursor for a still picture
        const auto restore = qScopeGuard([&] { QApplication::setCursorFlashTime(flashTime); });
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        auto *edit = window->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The cursor is the field's only light column.
        const auto cursorX = [edit] {
            const QImage shot = edit->grab().toImage();
            for (int x = 0; x < shot.width(); ++x)
                for (int y = 0; y < shot.height(); ++y)
                    if (qGray(shot.pixel(x, y)) > 200)
                        return x;
            return -1;
        };
        const int rightToLeft = cursorX();
        QVERIFY2(rightToLeft > edit->width() / 2, qPrintable(QString::number(rightToLeft)));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::sendPostedEvents();
        const int leftToRight = cursorX();
        QVERIFY2(leftToRight >= 0 && leftToRight < edit->width() / 2,
                 qPrintable(QString::number(leftToRight)));
    }

    // A value beside its caption is placed by the label's text's own
    // direction: right to left, a number or a date stood at the far side of
    // its column while a name stood beside its caption. Qt's placing of an
    // Arabic text in the same label is where every value belongs.
    void valuesStandBesideTheirCaption_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("report header id") << maker<Print_view>() << "patient_id"
                                          << "2";
        QTest::newRow("report header age") << maker<Print_view>() << "patient_age"
                                           << "51";
        QTest::newRow("main window id") << maker<Reading>() << "patient_id"
                                        << "12";
        QTest::newRow("main window first visit") << maker<Reading>() << "patient_first_date"
                                                 << "2026-12-17";
        QTest::newRow("manager first visit") << maker<Patient>() << "deal_date"
                                             << "2026-12-17";
        QTest::newRow("manager id") << maker<Patient>() << "lineEdit_2"
                                    << "12";
    }

    void valuesStandBesideTheirCaption()
    {
        QFETCH(Maker, make);
        QFETCH(QString, label);
        QFETCH(QString, value);
        const QString arabic = QStringLiteral("ليلى حسن");
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        auto *shown = window->findChild<QWidget *>(label);
        QVERIFY(qobject_cast<QLabel *>(shown) || qobject_cast<QLineEdit *>(shown));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const int captionSide = textSpan(shown, arabic).second;
        QVERIFY2(captionSide > shown->width() / 2, "the reference stands at the right");
        const int end = textSpan(shown, value).second;
        QVERIFY2(qAbs(end - captionSide) <= 2,
                 qPrintable(QStringLiteral("%1 ends at %2, not %3").arg(value).arg(end).arg(captionSide)));

        // Switched while open, it goes back to the left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::sendPostedEvents();
        const int start = textSpan(shown, value).first;
        QVERIFY2(start >= 0 && start < shown->width() / 2, qPrintable(QString::number(start)));
        // There an Arabic name stands beside its caption too, not at the
        // column's far side.
        if (qobject_cast<QLabel *>(shown))
            QVERIFY2(qAbs(textSpan(shown, arabic).first - start) <= 2,
                     qPrintable(QString::number(textSpan(shown, arabic).first)));
    }

    // A path inside a right-to-left notice keeps its own order: each of its
    // characters stands right of the one before it, separators at the ends too.
    void pathsKeepTheirOrderInRightToLeftNotices_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("Arabic") << QStringLiteral(TEST_RUN_DIR "/language/Language_Arabic.qm");
        QTest::newRow("Persian") << QStringLiteral(TEST_RUN_DIR "/language/Language_Persian.qm");
    }
    void pathsKeepTheirOrderInRightToLeftNotices()
    {
        QFETCH(QString, translation);
        const auto language = LanguageFit::install(translation);
        QVERIFY(language);
        const QString folder =
            QDir::current().absoluteFilePath(QStringLiteral("images-before-import-20261217-093015"));
        QVERIFY(QDir().mkpath(folder));
        const auto cleanup = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        const QString kept =
            QDir::current().absoluteFilePath(QStringLiteral("images/unrecorded-20261217-093015.bmp"));
        // Two Arabic-script folders in a row: a separator between them takes
        // their direction unless the path keeps it.
        const QString arabic = QStringLiteral("/home/\u0635\u0648\u0631/\u0645\u0644\u0641\u0627\u062A/"
                                              "\u0639\u06CC\u0627\u062F\u0647/images/a.bmp");
        const QString sentence = QCoreApplication::translate("Reading", "原始图像已保存为：%1");
        QVERIFY(sentence.at(0).script() == QChar::Script_Arabic);

        const QList<QPair<QString, QString>> notices = {
            {ImportJournal::keptFolderLine(folder), folder},
            {ImportBackup::startFailureNote(QStringLiteral("images")), folder},
            {sentence.arg(PathText::shown(kept)), kept},
            {sentence.arg(PathText::shown(QStringLiteral("images/"))), QStringLiteral("images/")},
            {sentence.arg(PathText::shown(arabic)), arabic},
            {ImportJournal::keptFolderLine(arabic), arabic},
        };
        for (const auto &n : notices)
            QVERIFY2(readsLeftToRight(n.first, n.second), qPrintable(n.first));
        // The check sees the faults it guards against: a bare path in the
        // same sentence gives its leading separator to the sentence, and
        // marks at the ends alone let Arabic folder names swap places.
        QVERIFY(!readsLeftToRight(sentence.arg(kept), kept));
        const QChar mark(0x200E);
        QVERIFY(!readsLeftToRight(sentence.arg(mark + arabic + mark), arabic));
    }

    // The questions the prompts ask, in the languages written right to left.
    void promptLettersComeFromOneFace_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("Arabic") << QStringLiteral(TEST_RUN_DIR "/language/Language_Arabic.qm");
        QTest::newRow("Persian") << QStringLiteral(TEST_RUN_DIR "/language/Language_Persian.qm");
    }

    void promptLettersComeFromOneFace()
    {
        QFETCH(QString, translation);
        const auto language = LanguageFit::install(translation);
        QVERIFY(language);
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

        const QStringList questions = {
            QCoreApplication::translate("Reading", "是否删除?"),
            QCoreApplication::translate("Login", "密码错误！"),
            QCoreApplication::translate("Login", "用户名不存在，请注册！"),
            QCoreApplication::translate("Print_view", "是否保存当前报告?"),
            QCoreApplication::translate("new_patient", "已存在同名患者，是否继续创建？"),
        };
        const auto check = [](QLabel *label) {
            label->ensurePolished();
            const QRawFont face = QRawFont::fromFont(label->font());
            QString missing;
            for (const QChar c : label->text())
                if (c.script() == QChar::Script_Arabic && !face.supportsCharacter(c))
                    missing += c;
            return missing.isEmpty() ? QString()
                                     : QStringLiteral("%1 lacks \"%2\" of \"%3\"")
                                           .arg(face.familyName(), missing, label->text());
        };

        AskDialog prompt;
        for (const QString &question : questions) {
            QVERIFY2(question.at(0).script() == QChar::Script_Arabic, qPrintable(question));
            prompt.setAskInfo(question, true, QStringLiteral("reading"));
            const QString fault = check(prompt.findChild<QLabel *>(QStringLiteral("text")));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        DeletepatientItem deletion;
        deletion.setPatientName(QStringLiteral("زهرا یگانه‌پور"));
        const QString fault = check(deletion.findChild<QLabel *>(QStringLiteral("hint")));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(tst_RightToLeft)
#include "tst_right_to_left.moc"
