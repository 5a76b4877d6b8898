/*
 * Tests StoredText against what Qt's XML readers accept. storable filters a string before it is
 * written; each case is checked against an expected string and again by writing the result through
 * QDomDocument and reading it back with QXmlStreamReader. readableXml takes the raw bytes of an
 * older save and must turn rejected input into bytes the strict reader parses. oneLine must turn
 * each line break into one space and give back its own output unchanged.
 */
#include "StoredText.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QtTest>

// The characters a stored text keeps: exactly those an XML 1.0 parser takes.
class tst_StoredText : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatXmlCarries_data();
    void keepsWhatXmlCarries();
    void rawControlsOfOlderFilesAreSkipped();
    void nonCharactersOfOlderFilesAreSkipped_data();
    void nonCharactersOfOlderFilesAreSkipped();
    void oneLineFieldTookALineBreak_data();
    void oneLineFieldTookALineBreak();
};

void tst_StoredText::keepsWhatXmlCarries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // The loop starts at 1, so NUL gets its own row below. Of U+0001 to U+001F only tab, LF and CR
    // are expected back; for U+0007, "a\x07b" must come out as "ab".
    for (ushort c = 1; c < 0x20; ++c) {
        const bool allowed = c == 0x09 || c == 0x0A || c == 0x0D;
        // Zero-padded to four hex digits, so each row name is distinct, e.g. "U+0009".
        QTest::newRow(qPrintable(QString("U+%1").arg(c, 4, 16, QChar('0'))))
            << QString("a") + QChar(c) + "b" << (allowed ? QString("a") + QChar(c) + "b" : QString("ab"));
    }
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << QString("ab");
    QTest::newRow("U+FFFE") << QString("a") + QChar(0xFFFE) + "b" << QString("ab");
    QTest::newRow("U+FFFF") << QString("a") + QChar(0xFFFF) + "b" << QString("ab");
    // Without its partner a surrogate half is dropped: here a high half before ASCII, below a low
    // half at the very end.
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) + "b" << QString("ab");
    QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDE00) << QString("a");
    // This character lies outside the BMP and is held in QString as a surrogate pair, which must
    // survive whole, unlike the lone halves above.
    const QString emoji = QString::fromUtf8("😬");
    QTest::newRow("emoji pair") << "x" + emoji + "y"
                                << "x" + emoji + "y";
    QTest::newRow("markup and arabic")
        << QString::fromUtf8("<b>&amp; سن ٣٦</b>") << QString::fromUtf8("<b>&amp; سن ٣٦</b>");
    // Private use U+E000 and the replacement U+FFFD stand close to removed values and must be
    // kept.
    QTest::newRow("private use and U+FFFD")
        << QString(QChar(0xE000)) + QChar(0xFFFD) << QString(QChar(0xE000)) + QChar(0xFFFD);
}

void tst_StoredText::keepsWhatXmlCarries()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(StoredText::storable(text), kept);
    // The oracle: Qt's XML parser reads the kept text back whole.
    QDomDocument written;
    QDomElement root = written.createElement("r");
    // createTextNode escapes < and &, so the markup row round-trips as text rather than becoming
    // elements.
    root.appendChild(written.createTextNode(StoredText::storable(text)));
    written.appendChild(root);
    QXmlStreamReader read(written.toByteArray());
    QVERIFY(read.readNextStartElement());
    QCOMPARE(read.readElementText(), kept);
    // Any character the filter let through would set the reader's error here or change the text
    // compared above.
    QVERIFY2(!read.hasError(), qPrintable(read.errorString()));
}

void tst_StoredText::rawControlsOfOlderFilesAreSkipped()
{
    // Form feed and U+0001 are refused by XML 1.0; tab and newline must stay, and the multi-byte
    // UTF-8 character checks that cleaning leaves longer sequences intact.
    QByteArray bytes("<r>Li\x0cQ\x01ing\t\n");
    bytes += QString::fromUtf8("牙").toUtf8();
    bytes += "</r>";
    // The strict reader refuses the raw bytes and takes them cleaned.
    QXmlStreamReader raw(bytes);
    // Reading to the end records an error anywhere in the input; without this the cleaned case
    // would not show that readableXml was needed.
    while (!raw.atEnd())
        raw.readNext();
    QVERIFY(raw.hasError());
    QXmlStreamReader cleaned(StoredText::readableXml(bytes));
    QCOMPARE(cleaned.readNextStartElement(), true);
    QCOMPARE(cleaned.readElementText(), QString("LiQing\t\n") + QString::fromUtf8("牙"));
    QVERIFY(!cleaned.hasError());
}

// U+FFFE and U+FFFF as older saves wrote them: three bytes each, which only
// these two code points begin with EF BF BE/BF.
void tst_StoredText::nonCharactersOfOlderFilesAreSkipped_data()
{
    // The test function wraps these bytes in <r> and </r> before cleaning.
    QTest::addColumn<QByteArray>("text"); // UTF-8 inside <r>
    QTest::addColumn<QString>("read");
    QTest::newRow("U+FFFE") << QByteArray("Li\xef\xbf\xbeQing") << QString("LiQing");
    QTest::newRow("U+FFFF") << QByteArray("Li\xef\xbf\xbfQing") << QString("LiQing");
    // Two non-characters back to back between the two Chinese characters: both go, and the
    // characters on each side keep all their bytes.
    QTest::newRow("both, beside Chinese")
        << QByteArray("\xe7\x89\x99\xef\xbf\xbf\xef\xbf\xbe\xe9\xbd\xbf") << QString::fromUtf8("牙齿");
    // The sequence ends right before "</r>", so the scan must not need bytes past it.
    QTest::newRow("U+FFFF at the end") << QByteArray("a\xef\xbf\xbf") << QString("a");
    // The literal is split so that the hex escape \xbf does not swallow the following b as another
    // hex digit.
    QTest::newRow("with a control") << QByteArray("a\x0c\xef\xbf\xbf"
                                                  "b")
                                    << QString("ab");
    // These share the lead bytes or the last byte with the removed forms but are ordinary
    // characters, so all three stay.
    QTest::newRow("neighbours kept: U+FFFD, U+FFFC, U+EFBF")
        << QByteArray("\xef\xbf\xbd\xef\xbf\xbc\xee\xbe\xbf")
        << QString(QChar(0xFFFD)) + QChar(0xFFFC) + QChar(0xEFBF);
}

void tst_StoredText::nonCharactersOfOlderFilesAreSkipped()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, read);
    QXmlStreamReader cleaned(StoredText::readableXml("<r>" + text + "</r>"));
    QCOMPARE(cleaned.readNextStartElement(), true);
    QCOMPARE(cleaned.readElementText(), read);
    QVERIFY2(!cleaned.hasError(), qPrintable(cleaned.errorString()));
}

// A name pasted with a line break showed on two lines wherever it stood.
void tst_StoredText::oneLineFieldTookALineBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // CR LF counts as one break, while LF CR and a blank line count as two; breaks at the start
    // and end become spaces and are not trimmed.
    QTest::newRow("LF") << "Li\nWei"
                        << "Li Wei";
    QTest::newRow("CR LF is one break") << "Li\r\nWei"
                                        << "Li Wei";
    QTest::newRow("CR") << "Li\rWei"
                        << "Li Wei";
    QTest::newRow("LF CR is two") << "Li\n\rWei"
                                  << "Li  Wei";
    QTest::newRow("blank line") << "Li\n\nWei"
                                << "Li  Wei";
    QTest::newRow("break at both ends") << "\r\nLi\r"
                                        << " Li ";
    // NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR also become a space each.
    QTest::newRow("NEL, U+2028, U+2029")
        << QString("a") + QChar(0x85) + "b" + QChar(0x2028) + "c" + QChar(0x2029) << "a b c ";
    // Form feed and U+0002 vanish with no space of their own; only the LF gives one.
    QTest::newRow("controls go, the break stays a space") << "Li\f\x02\nWei"
                                                          << "Li Wei";
    // U+FFFF is removed before breaks are counted, so the CR and LF around it still make a single
    // space.
    QTest::newRow("U+FFFF between CR and LF") << QString("a\r") + QChar(0xFFFF) + "\nb"
                                              << "a b";
    // Tab and no-break space are not breaks and stay as they are.
    QTest::newRow("tab and no-break space kept")
        << QString("a\tb") + QChar(0xA0) + "c" << QString("a\tb") + QChar(0xA0) + "c";
    QTest::newRow("Arabic and emoji kept") << QString::fromUtf8("سن ٣٦ 😬") << QString::fromUtf8("سن ٣٦ 😬");
}

void tst_StoredText::oneLineFieldTookALineBreak()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(StoredText::oneLine(text), line);
    // Nothing left that would start another line, and nothing more to do.
    QCOMPARE(StoredText::oneLine(line), line);
}

QTEST_GUILESS_MAIN(tst_StoredText)
#include "tst_storedtext.moc"
