// Header lines of the report page: a label and a patient's value.
#include "ReportText.h"

#include <QtTest>

class tst_ReportText : public QObject
{
    Q_OBJECT

private slots:
    void headerLineKeepsLabelAndValueApart_data();
    void headerLineKeepsLabelAndValueApart();
};

// A translated label without a trailing blank ran into the value on the
// page ("Name:Sara"); the Chinese full-width colon needs none.
void tst_ReportText::headerLineKeepsLabelAndValueApart_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    QTest::newRow("full-width colon")
        << QString::fromUtf8("姓名：") << QString::fromUtf8("王芳") << QString::fromUtf8("姓名：王芳");
    QTest::newRow("spaced Chinese label")
        << QString::fromUtf8(" 姓 名：") << "Li" << QString::fromUtf8(" 姓 名：Li");
    QTest::newRow("English") << "Name:"
                             << "Sara"
                             << "Name: Sara";
    QTest::newRow("ends in a blank") << "Age: "
                                     << "36"
                                     << "Age: 36";
    QTest::newRow("Arabic label, mixed name")
        << QString::fromUtf8("الاسم:") << QString::fromUtf8("مريم ID 4711")
        << QString::fromUtf8("الاسم: مريم ID 4711");
    QTest::newRow("no value") << "Name:" << QString() << "Name:";
}

void tst_ReportText::headerLineKeepsLabelAndValueApart()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QString, read);
    const QString line = ReportText::headerLine(label, value);
    QString letters = line;
    letters.remove(QChar(0x2068)).remove(QChar(0x2069));
    QCOMPARE(letters, read);
    // The value is one isolate in its own direction, closed at the line's end.
    if (!value.isEmpty())
        QVERIFY(line.endsWith(QChar(0x2068) + value + QChar(0x2069)));
}

QTEST_GUILESS_MAIN(tst_ReportText)
#include "tst_reporttext.moc"
