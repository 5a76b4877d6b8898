/*
 * Table-driven Qt tests of the rules behind the workbench: mapping result image paths to ids,
 * turning the tooth flag array into text, adding a suffix to export file names, splitting the
 * display area into cells, and toggling tooth choices. Each _data slot fills rows that QtTest
 * feeds one at a time to the slot of the same name. That slot fetches the columns by name and
 * compares the result of one call. Most slots call static helpers only. toothPresses drives one
 * ToothChoice through an ordered series of presses that share one flag array.
 */
#include "CellGeometry.h"
#include "ResultFiles.h"
#include "ToothChoice.h"

#include <QtTest>

using CellIndexes = std::array<int, 4>;
// Registers the four-entry index array with the meta-type system, so that QTest::addColumn and
// QFETCH can carry it as a column type.
Q_DECLARE_METATYPE(CellIndexes)

class TestWorkbenchRules : public QObject
{
    Q_OBJECT
private slots:
    void idFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("id");
        QTest::newRow("relative") << "images/12.bmp" << 12;
        QTest::newRow("dotted") << "./images/7.bmp" << 7;
        QTest::newRow("absolute") << "/tmp/x/images/305.bmp" << 305;
        // These rows all expect -1: an empty path, a name that is not a number, a numbered name
        // with the _original companion suffix, and a numbered name with another extension.
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not numbered") << "images/result.bmp" << -1;
        QTest::newRow("companion") << "images/3_original.bmp" << -1;
        QTest::newRow("jpg") << "images/3.jpg" << -1;
    }
    void idFromPath()
    {
        QFETCH(QString, path);
        QFETCH(int, id);
        QCOMPARE(ResultFiles::idFromPath(path), id);
    }

    void pathsRoundTrip()
    {
        // resultPath and idFromPath must invert each other for 41; the companion path, unlike the
        // result path, starts with ./ .
        QCOMPARE(ResultFiles::resultPath(41), QString("images/41.bmp"));
        QCOMPARE(ResultFiles::idFromPath(ResultFiles::resultPath(41)), 41);
        QCOMPARE(ResultFiles::originalCompanionPath(5), QString("./images/5_original.bmp"));
    }

    void toothText()
    {
        // An all-false array of 85 flags gives the text 0, not an empty string, and index i of the
        // array stands for tooth i + 1.
        std::array<bool, 85> flags{};
        QCOMPARE(ResultFiles::toothText(flags), QString("0"));
        flags[20] = true; // tooth 21
        QCOMPARE(ResultFiles::toothText(flags), QString("21"));
        flags[10] = true; // tooth 11 is lower and wins
        QCOMPARE(ResultFiles::toothText(flags), QString("11"));
    }

    void exportFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The suffix comes from inside the filter's parentheses and is added only when the chosen
        // name has none. A name with its own suffix keeps it even when the filter differs. A dot
        // in a folder name does not count. An empty choice, as from a cancelled dialog, stays
        // empty.
        QTest::newRow("jpg filter adds") << "/tmp/a"
                                         << "JPG(*.jpg)"
                                         << "/tmp/a.jpg";
        QTest::newRow("bmp filter adds") << "/tmp/a"
                                         << "BMP(*.bmp)"
                                         << "/tmp/a.bmp";
        QTest::newRow("own suffix kept") << "/tmp/a.bmp"
                                         << "JPG(*.jpg)"
                                         << "/tmp/a.bmp";
        QTest::newRow("dotted folder") << "/tmp/v1.2/a"
                                       << "BMP(*.bmp)"
                                       << "/tmp/v1.2/a.bmp";
        QTest::newRow("cancel") << ""
                                << "JPG(*.jpg)"
                                << "";
    }
    void exportFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(ResultFiles::exportFileName(chosen, filter), expected);
    }

    void cellRect_data()
    {
        QTest::addColumn<int>("division");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        // 1001 x 751 shows the truncation of the halves.
        QTest::newRow("1/0") << 1 << 0 << QRect(0, 0, 1001, 751);
        // Halving 1001 gives 500 and halving 751 gives 375, so the second column starts at x 500
        // and both columns are 500 wide, leaving out the last pixel.
        QTest::newRow("2/0") << 2 << 0 << QRect(0, 0, 500, 751);
        QTest::newRow("2/1") << 2 << 1 << QRect(500, 0, 500, 751);
        QTest::newRow("4/0") << 4 << 0 << QRect(0, 0, 500, 375);
        QTest::newRow("4/1") << 4 << 1 << QRect(500, 0, 500, 375);
        QTest::newRow("4/2") << 4 << 2 << QRect(0, 375, 500, 375);
        QTest::newRow("4/3") << 4 << 3 << QRect(500, 375, 500, 375);
        // An index beyond the division's cells, or a division such as 3, gives a null QRect.
        QTest::newRow("1/1 none") << 1 << 1 << QRect();
        QTest::newRow("3 none") << 3 << 0 << QRect();
    }
    void cellRect()
    {
        QFETCH(int, division);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QCOMPARE(CellGeometry::cellRect(division, index, 1001, 751), rect);
    }

    void labelPosition_data()
    {
        QTest::addColumn<int>("division");
        QTest::addColumn<int>("dw");
        QTest::addColumn<int>("dh");
        QTest::addColumn<QPoint>("pos");
        // Cells come from a 1000 x 750 area. Division 1 centres only across: (1000 - 350) / 2 =
        // 325, y 0. Division 2 also centres down in its 500 x 750 cell: x = (500 - 175) / 2 = 162,
        // y = (750 - 262) / 2 = 244. Division 4 keeps y at 0.
        QTest::newRow("1 top") << 1 << 350 << 262 << QPoint(325, 0);
        QTest::newRow("2 centred") << 2 << 175 << 262 << QPoint(162, 244);
        QTest::newRow("4 top") << 4 << 175 << 131 << QPoint(162, 0);
        // Larger than the cell: negative offsets truncate toward zero.
        QTest::newRow("1 oversized") << 1 << 1003 << 900 << QPoint(-1, 0);
    }
    void labelPosition()
    {
        QFETCH(int, division);
        QFETCH(int, dw);
        QFETCH(int, dh);
        QFETCH(QPoint, pos);
        const QRect cell0 = CellGeometry::cellRect(division, 0, 1000, 750);
        QCOMPARE(CellGeometry::labelPosition(division, cell0, dw, dh), pos);
    }

    void displayAndColumnSizes()
    {
        // A 1000 x 750 image is shown 350 wide; keeping its ratio gives an exact height of 262.5,
        // which truncates to 262.
        QCOMPARE(CellGeometry::displaySize(QSize(1000, 750)), QSize(350, 262));
        QCOMPARE(CellGeometry::thumbnailColumnHeight(0, 0), 0);
        // For three thumbnails the result is 918 when the second argument is 500, and follows the
        // second argument when it is the larger, as 1200 shows.
        QCOMPARE(CellGeometry::thumbnailColumnHeight(3, 500), 918);
        QCOMPARE(CellGeometry::thumbnailColumnHeight(3, 1200), 1200);
    }

    void shiftAfterDelete_data()
    {
        QTest::addColumn<CellIndexes>("before");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<CellIndexes>("after");
        // Each cell holding the deleted index becomes -1 and is reported emptied. Higher indexes
        // drop by one, and lower ones and -1 stay. For {2, 1, 3, -1} with 2 deleted: 2 becomes -1,
        // 1 stays, 3 becomes 2, -1 stays.
        QTest::newRow("current 2, others 1 3 -1")
            << CellIndexes{2, 1, 3, -1} << 2 << CellIndexes{-1, 1, 2, -1};
        QTest::newRow("same entry twice") << CellIndexes{0, 0, 4, 5} << 0 << CellIndexes{-1, -1, 3, 4};
        // A deleted index of -1 changes nothing and empties no cell, even though cell 0 already
        // holds -1.
        QTest::newRow("no image") << CellIndexes{-1, 1, 2, 3} << -1 << CellIndexes{-1, 1, 2, 3};
    }
    void shiftAfterDelete()
    {
        QFETCH(CellIndexes, before);
        QFETCH(int, deleted);
        QFETCH(CellIndexes, after);
        // shiftAfterDelete rewrites the array in place, so the expected emptied flags are worked
        // out from this untouched copy.
        const std::array<int, 4> original = before;
        const std::array<bool, 4> emptied = CellGeometry::shiftAfterDelete(before, deleted);
        QCOMPARE(before, after);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(emptied[i], deleted >= 0 && original[i] == deleted);
    }

    void toothTable()
    {
        // The table holds 52 distinct teeth; those numbered 51 and above belong to chart 1 and the
        // rest to chart 0.
        const auto &t = ToothChoice::labels();
        QSet<int> teeth;
        for (const ToothLabel &l : t) {
            teeth.insert(l.tooth);
            QVERIFY(l.chart == (l.tooth >= 51 ? 1 : 0));
        }
        QCOMPARE(teeth.size(), 52);
        // toggleOfTooth gives a tooth's index in the label table: 18 is first at 0 and 85 is last
        // at 51, while a number not in the table, such as 19, gives -1.
        QCOMPARE(ToothChoice::toggleOfTooth(75), 42);
        QCOMPARE(ToothChoice::toggleOfTooth(85), 51);
        QCOMPARE(ToothChoice::toggleOfTooth(18), 0);
        QCOMPARE(ToothChoice::toggleOfTooth(19), -1);
        // A normal label has a hover image and a plain image, while a chosen label has only its -2
        // image.
        QCOMPARE(ToothChoice::normalStyle(18),
                 QString("QLabel::hover{image:url(./images/tooth/18-1.png);}QLabel{image:url(./images/tooth/"
                         "18.png);}"));
        QCOMPARE(ToothChoice::chosenStyle(36), QString("QLabel{image:url(./images/tooth/36-2.png);}"));
    }

    void toothPresses()
    {
        bool flags[85] = {}; // the owner's array is the one truth
        // c writes the choice into flags, so after each press the test checks flags[tooth - 1]
        // directly.
        ToothChoice c(flags);
        const int t36 = ToothChoice::toggleOfTooth(36);
        const int t11 = ToothChoice::toggleOfTooth(11);

        // The presses below run in order, and each relies on the state the one before left.
        ToothChoice::Outcome o = c.press(t36, false);
        QCOMPARE(o.press, ToothChoice::Press::Chosen);
        QCOMPARE(o.tooth, 36);
        QVERIFY(o.restoredTeeth.isEmpty());
        QVERIFY(c.isChosen(36) && c.toggle(t36));
        QVERIFY(flags[35]);

        // Choosing 11 while 36 is chosen unchooses 36 and reports it in restoredTeeth.
        o = c.press(t11, false); // never two teeth
        QCOMPARE(o.press, ToothChoice::Press::Chosen);
        QCOMPARE(o.restoredTeeth, QVector<int>{36});
        QVERIFY(!c.isChosen(36) && !c.toggle(t36));
        QCOMPARE(c.firstChosen(), 11);
        QVERIFY(!flags[35] && flags[10]);

        // With the second argument true the press is Ignored and the choice stays as it was.
        o = c.press(t36, true); // upload running
        QCOMPARE(o.press, ToothChoice::Press::Ignored);
        QCOMPARE(c.firstChosen(), 11);

        o = c.press(t11, false); // same tooth again releases it
        QCOMPARE(o.press, ToothChoice::Press::Released);
        QCOMPARE(o.restoredTeeth, QVector<int>{11});
        QCOMPARE(c.firstChosen(), 0);

        // clear returns the teeth it unchose, here 85, and turns every toggle off; a second clear
        // returns an empty list.
        c.press(ToothChoice::toggleOfTooth(85), false);
        QCOMPARE(c.clear(), QVector<int>{85});
        QCOMPARE(c.firstChosen(), 0);
        for (int i = 0; i < ToothChoice::kLabelCount; ++i)
            QVERIFY(!c.toggle(i));
        QVERIFY(c.clear().isEmpty());
    }

    void chartSwitch()
    {
        // Switching from chart 0 to chart 1 clears the choice, staying on chart 0 does not, and a
        // true third argument stops the clearing.
        QVERIFY(ToothChoice::chartSwitchClears(0, 1, false));
        QVERIFY(!ToothChoice::chartSwitchClears(0, 0, false));
        QVERIFY(!ToothChoice::chartSwitchClears(0, 1, true));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough because no widget is built
// here.
QTEST_GUILESS_MAIN(TestWorkbenchRules)
#include "tst_workbenchrules.moc"
