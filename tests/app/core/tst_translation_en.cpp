/*
 * Checks the built English and Chinese translation files. Chosen sources must translate to exact
 * English in their context; every message of the English .ts file, read through linguistMessages,
 * must have English that keeps the source's placeholders, edge blanks and, for lists of two or
 * more commas, the comma count; and the Chinese file must give the source back unchanged.
 */
#include "LinguistFile.h"

#include <QTranslator>
#include <QtTest>

namespace
{

QString languageFile(const char *name)
{
    // TEST_RUN_DIR is a string macro; literal concatenation joins it to the language folder.
    return QStringLiteral(TEST_RUN_DIR "/language/") + QLatin1String(name);
}

} // namespace

class tst_TranslationEn : public QObject
{
    Q_OBJECT
    QTranslator m_english;

private slots:
    void initTestCase()
    {
        // initTestCase runs once before the other tests, so an unbuilt file fails up front with
        // this message.
        QVERIFY2(m_english.load(languageFile("Language_EN.qm")), "Language_EN.qm is not built");
    }

    void knownTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        // The context must match the .ts context exactly, since lookup is by context and source
        // together.
        QTest::newRow("save notice") << "Reading"
                                     << "保存成功"
                                     << "Saved";
        QTest::newRow("patient first") << "message"
                                       << "请先选择患者！"
                                       << "Please select a patient first!";
        QTest::newRow("tooth stamp keeps blanks") << "DeviceControl"
                                                  << "牙位 : "
                                                  << "Tooth : ";
        QTest::newRow("status with trailing blank") << "Doctor"
                                                    << "保存成功 "
                                                    << "Saved ";
        QTest::newRow("filter with leading blanks") << "Patient"
                                                    << "   今天"
                                                    << "   Today";
        QTest::newRow("placeholder") << "Hint_Setting"
                                     << "预置%1"
                                     << "Preset %1";
        // The blanks inside the source are not carried into the English.
        QTest::newRow("aligned caption") << "patient"
                                         << "姓    名："
                                         << "Name:";
        // The empty column between the first two commas stays, so both sides have five commas.
        QTest::newRow("column list") << "Patient"
                                     << "编号,,姓名,电话,时间,删除"
                                     << "ID,,Name,Phone,Time,Delete";
        // Sources that are already English or name a language come back unchanged.
        QTest::newRow("not Chinese") << "Reading"
                                     << "English"
                                     << "English";
        QTest::newRow("language keeps own name") << "Reading"
                                                 << "中文"
                                                 << "中文";
    }

    void knownTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        // translate takes char pointers, so both strings are passed as UTF-8; an entry it cannot
        // find gives an empty string.
        QCOMPARE(m_english.translate(context.toUtf8().constData(), source.toUtf8().constData()), english);
    }

    // A text left unfinished would show Chinese to English users; a lost
    // placeholder, edge blank or list separator breaks the text it builds.
    void everyTextHasEnglish()
    {
        const QVector<LinguistMessage> messages =
            linguistMessages(QStringLiteral(TEST_SOURCE_DIR "/translations/Language_EN.ts"));
        // An empty or unread .ts file would otherwise pass with nothing checked.
        QVERIFY(!messages.isEmpty());
        // Faults are gathered so one run reports every bad message, not only the first.
        QStringList faults;
        for (const LinguistMessage &m : messages) {
            const QString english =
                m_english.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
            const QString where = m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") + english;
            // The checks run as an else-if chain, so each message is reported once, for its first
            // failing check.
            if (english.isEmpty())
                faults << QStringLiteral("missing: ") + where;
            else if (placeholdersOf(english) != placeholdersOf(m.source))
                faults << QStringLiteral("placeholders: ") + where;
            else if (edgeBlanksOf(english) != edgeBlanksOf(m.source))
                faults << QStringLiteral("blanks: ") + where;
            else if (m.source.count(QLatin1Char(',')) >= 2 &&
                     english.count(QLatin1Char(',')) != m.source.count(QLatin1Char(',')))
                faults << QStringLiteral("columns: ") + where;
        }
        // The faults are joined one per line into the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void chineseKeepsSource()
    {
        QTranslator chinese;
        QVERIFY(chinese.load(languageFile("Language_CH.qm")));
        // The Chinese file must give the Chinese source back as it is.
        QCOMPARE(chinese.translate("Reading", "保存成功"), QStringLiteral("保存成功"));
    }
};

QTEST_GUILESS_MAIN(tst_TranslationEn)
#include "tst_translation_en.moc"
