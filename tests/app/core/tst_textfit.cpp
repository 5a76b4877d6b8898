// Fitting a text into a box: where the smallest size still needs breaks
// inside a piece of text, they come only between whole characters, and
// never where the script breaks by itself (between Japanese characters,
// between Thai words).
#include "TextFit.h"

#include <QFont>
#include <QtTest>

namespace
{
const QChar kBreakChance(0x200B);
} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void breaksOnlyWhereNeeded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("breaksAdded"); // whether any break chance is needed at all

        // Too tall for the box at any size, so the smallest size is taken.
        QTest::newRow("Japanese breaks between characters by itself")
            << QStringLiteral("センサーを接続してから撮影してください。ケーブルを確認してください。")
            << QSize(90, 20) << false;
        QTest::newRow("Thai breaks between words by itself")
            << QStringLiteral("กรุณาเชื่อมต่อเซนเซอร์ก่อนถ่ายภาพ และตรวจสอบสายเคเบิลอีกครั้ง") << QSize(90, 20) << false;
        // Vietnamese with its tone marks as separate characters, in one word
        // far wider than the box.
        QTest::newRow("decomposed Vietnamese word wider than the box")
            << QString::fromUtf8("Nghie\xcc\x82\xcc\x81ngnghie\xcc\x82\xcc\x81ngnghie\xcc\x82\xcc\x81ng")
            << QSize(40, 20) << true;
        QTest::newRow("Thai words wider than the box")
            << QStringLiteral("เชื่อมต่อเชื่อมต่อเชื่อมต่อ") << QSize(15, 20) << true;
    }

    void breaksOnlyWhereNeeded()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(bool, breaksAdded);
        QFont font;
        font.setPointSize(12);
        const TextFit::Fit fit = TextFit::fit(text, font, box, 8);
        QCOMPARE(fit.pointSize, 8);
        // Nothing is lost or reordered.
        QCOMPARE(QString(fit.text).remove(kBreakChance), text);
        QCOMPARE(fit.text.contains(kBreakChance), breaksAdded);
        // A break chance never parts a letter from its marks.
        for (int i = 0; i + 1 < fit.text.size(); ++i)
            if (fit.text.at(i) == kBreakChance)
                QVERIFY2(!fit.text.at(i + 1).isMark(), qPrintable(QStringLiteral("at %1").arg(i)));
    }
};

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
