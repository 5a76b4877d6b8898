// Every language file is finished and its compiled form serves the texts the
// windows ask for; Arabic and Persian turn the whole interface right to left.
#include "LinguistFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace
{

const QString kSources = QStringLiteral(TEST_SOURCE_DIR "/translations/");
const QString kCompiled = QStringLiteral(TEST_RUN_DIR "/language/");

QString unescaped(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\t"), QLatin1String("\t"))
        .replace(QLatin1String("\\s"), QLatin1String(" "))
        .replace(QLatin1String("\\\\"), QLatin1String("\\"));
}

// The texts translations/kept.txt lets a language show as English does:
// those for every language under "", the others under their file's suffix.
QHash<QString, QSet<QString>> keptTexts()
{
    QHash<QString, QSet<QString>> kept;
    QFile file(kSources + QStringLiteral("kept.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return kept;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 1)
            kept[QString()].insert(unescaped(fields.at(0)));
        else
            kept[fields.at(0)].insert(unescaped(fields.at(1)));
    }
    return kept;
}

QString suffixOf(const QString &tsFile)
{
    return tsFile.mid(int(qstrlen("Language_"))).chopped(int(qstrlen(".ts")));
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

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

    void otherLanguageFiles_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(kSources).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        for (const QString &f : files)
            if (f != QLatin1String("Language_EN.ts"))
                QTest::newRow(qPrintable(f)) << f;
    }

    // A text copied from English reads as untranslated to that language's
    // users (the sensor library's failures were); only names, units and the
    // like on the kept list stay as English shows them.
    void nothingLeftInEnglish_data() { otherLanguageFiles_data(); }
    void nothingLeftInEnglish()
    {
        QFETCH(QString, file);
        QHash<QPair<QString, QString>, QString> english;
        for (const LinguistMessage &m : linguistMessages(kSources + QStringLiteral("Language_EN.ts")))
            english.insert({m.context, m.source}, m.translation);
        const QHash<QString, QSet<QString>> kept = keptTexts();
        QVERIFY(kept.contains(QString()));
        const QSet<QString> keptHere = kept.value(QString()) + kept.value(suffixOf(file));
        QStringList faults;
        for (const LinguistMessage &m : linguistMessages(kSources + file)) {
            const QString en = english.value({m.context, m.source});
            if (m.translation == en && hasLetter(m.translation) &&
                !keptHere.contains(m.translation.trimmed()))
                faults << m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") + m.translation;
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("translate these, or add them to translations/kept.txt if every "
                                           "user reads them as written:\n") +
                            faults.join(QLatin1Char('\n'))));
    }

    // Spanish opens what it exclaims or asks: each closing mark needs its
    // inverted one earlier in the same sentence. A mark after no letter
    // closes a sentence begun in another text ("]?").
    void spanishOpeningMarks()
    {
        const QRegularExpression sentenceEnd(QStringLiteral("[.:;]\\s|\\n"));
        QStringList faults;
        for (const LinguistMessage &m : linguistMessages(kSources + QStringLiteral("Language_Spain.ts"))) {
            int start = 0;
            for (int i = 0; i < m.translation.size(); ++i) {
                const QChar c = m.translation.at(i);
                if (c != QLatin1Char('!') && c != QLatin1Char('?'))
                    continue;
                QString sentence = m.translation.mid(start, i - start);
                const int boundary = sentence.lastIndexOf(sentenceEnd);
                if (boundary >= 0)
                    sentence = sentence.mid(boundary + 1);
                const QChar opening = c == QLatin1Char('!') ? QChar(0x00A1) : QChar(0x00BF);
                if (hasLetter(sentence) && !sentence.contains(opening))
                    faults << m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") +
                                  m.translation;
                start = i + 1;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The status line animates by its trailing dots ("等待曝光." to
    // "等待曝光......"): every language keeps them as the source has them.
    void progressDotsKept_data() { otherLanguageFiles_data(); }
    void progressDotsKept()
    {
        QFETCH(QString, file);
        static const QRegularExpression dots(QStringLiteral("\\.+$"));
        QStringList faults;
        for (const LinguistMessage &m : linguistMessages(kSources + file)) {
            const QString run = dots.match(m.source).captured();
            if (run.isEmpty() || m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                continue;
            if (dots.match(m.translation).captured() != run)
                faults << m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") + m.translation;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // One word for one thing within a language: a second word for the same
    // act reads as a second act. Each row names a word that was used beside
    // the language's chosen one.
    void oneTermPerConcept_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("avoided");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char *name, const char *file, const char *avoided, const char *chosen) {
            QTest::newRow(name) << QString::fromUtf8(file) << QString::fromUtf8(avoided)
                                << QString::fromUtf8(chosen);
        };
        row("Japanese exposure", "Japanese", "露光", "曝射");
        row("Turkish exposure", "Turkish", "[Iı]şınla", "Pozlama");
        row("Persian exposure", "Persian", "تابش", "پرتودهی");
        row("Persian import", "Persian", "درون.?ریزی", "وارد کردن");
        row("Persian export", "Persian", "برون.?بری|صدور", "صادر کردن");
        row("Brazilian file", "Portuguese", "(?i)ficheiro", "arquivo");
        row("Brazilian screen", "Portuguese", "(?i)ecrã", "Tela");
        row("Brazilian user", "Portuguese", "(?i)utilizador", "Usuário");
        row("Brazilian mobile", "Portuguese", "(?i)telemóvel", "celular");
        row("Brazilian password", "Portuguese", "(?i)palavra-passe", "Senha");
        row("Brazilian too many", "Portuguese", "(?i)demasiad", "Muitas");
        row("Brazilian possessive", "Portuguese", "(?i)\\b[oa] (seu|sua|seus|suas)\\b", "Seu");
        row("Brazilian contact", "Portuguese", "(?i)contacto", "contato");
        row("Brazilian register", "Portuguese", "(?i)\\bregisto", "Cadastro");
        // The trigger that starts an exposure, not "operation"; and an exposure
        // that did not come in time, not one whose duration ran out.
        row("Arabic trigger", "Arabic", "التشغيل", "الإطلاق");
        row("Spanish exposure timeout", "Spain", "(?i)tiempo de exposición agotado", "a tiempo");
        row("French exposure timeout", "French", "(?i)délai d'exposition", "à temps");
        row("Portuguese exposure timeout", "Portuguese", "(?i)tempo de exposição esgotado", "a tempo");
        row("Persian exposure timeout", "Persian", "زمان پرتودهی به پایان", "زمان مقرر");
    }
    void oneTermPerConcept()
    {
        QFETCH(QString, file);
        QFETCH(QString, avoided);
        QFETCH(QString, chosen);
        const QRegularExpression pattern(avoided);
        QVERIFY(pattern.isValid());
        QStringList faults;
        bool chosenUsed = false;
        for (const LinguistMessage &m :
             linguistMessages(kSources + QStringLiteral("Language_%1.ts").arg(file))) {
            if (pattern.match(m.translation).hasMatch())
                faults << m.context + QLatin1Char('/') + m.source + QStringLiteral(" -> ") + m.translation;
            chosenUsed = chosenUsed || m.translation.contains(chosen, Qt::CaseInsensitive);
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("use \"%1\":\n").arg(chosen) + faults.join(QLatin1Char('\n'))));
        QVERIFY(chosenUsed);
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
