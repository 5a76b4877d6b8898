// Every language file is finished and its compiled form serves the texts the
// windows ask for; Arabic and Persian turn the whole interface right to left.
#include "LinguistFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTranslator>
#include <QtTest>

namespace
{

const QString kSources = QStringLiteral(TEST_SOURCE_DIR "/translations/");
const QString kCompiled = QStringLiteral(TEST_RUN_DIR "/language/");

// Length of the run of question and exclamation marks a text ends with.
int closingMarks(const QString &text)
{
    static const QString marks = QString::fromUtf8("?!\uff1f\uff01\u061f");
    int n = 0;
    for (int i = text.size() - 1; i >= 0 && marks.contains(text.at(i)); --i)
        ++n;
    return n;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFinished_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(kSources).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << f;
    }

    // An unfinished text shows the Chinese source to that language's users; a
    // lost placeholder, edge blank or list separator breaks the text built from it,
    // and a table row that keeps the mark its source already carries shows "??".
    void everyTextFinished()
    {
        QFETCH(QString, file);
        const QVector<LinguistMessage> messages = linguistMessages(kSources + file);
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const LinguistMessage &m : messages) {
            if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
                continue;
            const QString where =
                m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") + m.translation;
            if (m.type == QLatin1String("unfinished") || m.translation.isEmpty())
                faults << QStringLiteral("unfinished: ") + where;
            else if (placeholdersOf(m.translation) != placeholdersOf(m.source))
                faults << QStringLiteral("placeholders: ") + where;
            else if (edgeBlanksOf(m.translation) != edgeBlanksOf(m.source))
                faults << QStringLiteral("blanks: ") + where;
            else if (m.source.count(QLatin1Char(',')) >= 2 &&
                     m.translation.count(QLatin1Char(',')) != m.source.count(QLatin1Char(',')))
                faults << QStringLiteral("columns: ") + where;
            else if (closingMarks(m.translation) > closingMarks(m.source))
                faults << QStringLiteral("doubled mark: ") + where;
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("run scripts/update_translations.sh and complete "
                                           "the listed table rows\n") +
                            faults.join(QLatin1Char('\n'))));
    }

    // The compiled files are what start-up installs: texts come out in the
    // language's own punctuation, and the menu's language names stay as written.
    void compiledTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French colon") << "French"
                                      << "Reading"
                                      << "编号：" << QString::fromUtf8("N°\u00a0:");
        QTest::newRow("Arabic question mark") << "Arabic"
                                              << "Reading"
                                              << "是否删除?" << QString::fromUtf8("هل تريد حذف هذه الصورة؟");
        QTest::newRow("Japanese keeps full-width") << "Japanese"
                                                   << "Reading"
                                                   << "编号：" << QString::fromUtf8("番号：");
        QTest::newRow("Thai stamp keeps its blanks") << "Thai"
                                                     << "DeviceControl"
                                                     << "牙位 : " << QString::fromUtf8("ตำแหน่งฟัน : ");
        QTest::newRow("Russian placeholder") << "Russian"
                                             << "Hint_Setting"
                                             << "预置%1" << QString::fromUtf8("Шаблон %1");
        QTest::newRow("Turkish implant") << "Turkish"
                                         << "Reading"
                                         << "种植体" << QString::fromUtf8("İmplant");
        QTest::newRow("language name") << "Spain"
                                       << "Reading"
                                       << "中文" << QString::fromUtf8("中文");
    }

    void compiledTexts()
    {
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator t;
        QVERIFY(t.load(kCompiled + QStringLiteral("Language_%1.qm").arg(file)));
        QCOMPARE(t.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }

    void layoutDirection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("direction");
        for (const char *f : {"EN", "CH", "Spain", "French", "Portuguese", "Russian", "Vietnamese", "Thai",
                              "Turkish", "Japanese"})
            QTest::newRow(f) << f << int(Qt::LeftToRight);
        QTest::newRow("Arabic") << "Arabic" << int(Qt::RightToLeft);
        QTest::newRow("Persian") << "Persian" << int(Qt::RightToLeft);
    }

    void layoutDirection()
    {
        QFETCH(QString, file);
        QFETCH(int, direction);
        QTranslator t;
        QVERIFY(t.load(kCompiled + QStringLiteral("Language_%1.qm").arg(file)));
        QVERIFY(QCoreApplication::installTranslator(&t));
        QCoreApplication::processEvents(); // the language change event sets the direction
        const int got = int(QGuiApplication::layoutDirection());
        QCoreApplication::removeTranslator(&t);
        QCoreApplication::processEvents();
        QCOMPARE(got, direction);
    }
};

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
