/*
 * Data-driven Qt Test cases for the PatientRules free functions. They cover the date bounds of the
 * patient list filters, age in whole years, six-digit id text and its parsing, header label
 * splitting, when to show the search notice, which birthday is saved, language codes mapped to
 * QLocale languages, and the patient list's column widths. Each slot named X_data adds rows of
 * inputs and expected results, and Qt Test then runs X once per row, which fetches the row and
 * compares. The filter range rows are also cross-checked as text bounds through timeRangeEnd, and
 * no GUI is needed.
 */
#include "PatientRules.h"

#include <QtTest>

using namespace PatientRules;

class tst_PatientRules : public QObject
{
    Q_OBJECT

private slots:
    void filterRange_data();
    void filterRange();
    void wholeListRange();
    void ageInYears_data();
    void ageInYears();
    void paddedId_data();
    void paddedId();
    void idFromText_data();
    void idFromText();
    void headerLabels();
    void searchNotice();
    void birthdayToSave();
    void calendarLanguage_data();
    void calendarLanguage();
    void listColumnWidths_data();
    void listColumnWidths();
};

void tst_PatientRules::filterRange_data()
{
    // The filter is kept as an int so that one column holds any of Today, ThisWeek, ThisMonth, All
    // or Starred. The expected bounds are "yyyy-MM-dd HH" text: a date followed by a two-digit
    // hour.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");

    // 2024-06-05 is a Wednesday.
    QTest::newRow("today") << int(Today) << QDate(2024, 6, 5) << "2024-06-05 00"
                           << "2024-06-05 23";
    // Weeks start on Monday: from Wednesday 2024-06-05 the range begins two days back, on 06-03,
    // and ends with today's hour 23.
    QTest::newRow("week midweek") << int(ThisWeek) << QDate(2024, 6, 5) << "2024-06-03 00"
                                  << "2024-06-05 23";
    QTest::newRow("week on Monday is today only") << int(ThisWeek) << QDate(2024, 6, 3) << "2024-06-03 00"
                                                  << "2024-06-03 23";
    // Sunday 2024-06-09 is the seventh day of the week that began on Monday 06-03.
    QTest::newRow("week on Sunday starts six days earlier")
        << int(ThisWeek) << QDate(2024, 6, 9) << "2024-06-03 00"
        << "2024-06-09 23";
    QTest::newRow("week across a month") << int(ThisWeek) << QDate(2024, 7, 2) << "2024-07-01 00"
                                         << "2024-07-02 23";
    // 2025-01-01 is a Wednesday, and its Monday is 2024-12-30, so the range spans the year change.
    QTest::newRow("week across a year") << int(ThisWeek) << QDate(2025, 1, 1) << "2024-12-30 00"
                                        << "2025-01-01 23";
    // 2024 is a leap year, so 02-29 is a valid today; the month range runs from the 1st up to
    // today.
    QTest::newRow("month") << int(ThisMonth) << QDate(2024, 2, 29) << "2024-02-01 00"
                           << "2024-02-29 23";
    QTest::newRow("month on its first day") << int(ThisMonth) << QDate(2024, 3, 1) << "2024-03-01 00"
                                            << "2024-03-01 23";
    // All and Starred give empty bounds; the test then stops after the two compares.
    QTest::newRow("all has no dated range") << int(All) << QDate(2024, 6, 5) << ""
                                            << "";
    QTest::newRow("starred has no dated range") << int(Starred) << QDate(2024, 6, 5) << ""
                                                << "";
}

void tst_PatientRules::filterRange()
{
    QFETCH(int, filter);
    QFETCH(QDate, today);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    const TimeRange range = PatientRules::filterRange(filter, today);
    QCOMPARE(range.begin, begin);
    QCOMPARE(range.end, end);

    // Empty bounds have no days to cross-check, so only the dated filters go on.
    if (begin.isEmpty())
        return;
    // As text bounds the range holds the whole first day and the whole of today.
    const QString last = timeRangeEnd(range.end);
    // timeRangeEnd widens an hour bound to that hour's last second: "2024-06-05 23" becomes
    // "2024-06-05 23:59:59".
    QCOMPARE(last, today.toString("yyyy-MM-dd") + " 23:59:59");
    // The checks below are plain string compares. They order like times because every field is
    // zero-padded to a fixed width, and a shorter prefix sorts first: "2024-06-03 00" <
    // "2024-06-03 00:00:00".
    const QString firstSecond = begin.left(10) + " 00:00:00";
    const QString lateTonight = today.toString("yyyy-MM-dd") + " 23:40:00";
    const QString dayBefore =
        QDate::fromString(begin.left(10), "yyyy-MM-dd").addDays(-1).toString("yyyy-MM-dd") + " 23:59:59";
    const QString tomorrow = today.addDays(1).toString("yyyy-MM-dd") + " 00:00:00";
    QVERIFY(range.begin <= firstSecond && firstSecond <= last);
    QVERIFY(range.begin <= lateTonight && lateTonight <= last);
    // The last second of the day before must sort below begin, for example "2024-06-02 23:59:59" <
    // "2024-06-03 00", so the range never reaches into the previous day.
    QVERIFY(dayBefore < range.begin);
    QVERIFY(tomorrow > last);
}

void tst_PatientRules::wholeListRange()
{
    // For this moment the expected begin is the fixed date 2020-01-26 at midnight. The end is the
    // moment itself to the second, as yyyy-MM-dd HH:mm:ss.
    const TimeRange range = PatientRules::wholeListRange(QDateTime(QDate(2024, 6, 5), QTime(9, 7, 3)));
    QCOMPARE(range.begin, QString("2020-01-26 00:00:00"));
    QCOMPARE(range.end, QString("2024-06-05 09:07:03"));
}

void tst_PatientRules::ageInYears_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("age");

    // Only whole years count: a year is added once today reaches the birth month and day. For
    // 1990-05-20, age is 33 on 2024-05-19 and 34 on 05-20.
    QTest::newRow("born today") << QDate(2024, 5, 20) << QDate(2024, 5, 20) << 0;
    QTest::newRow("day before birthday") << QDate(1990, 5, 20) << QDate(2024, 5, 19) << 33;
    QTest::newRow("on birthday") << QDate(1990, 5, 20) << QDate(2024, 5, 20) << 34;
    // A later month counts even when its day is smaller: 1990-01-31 to 2024-05-10 is 34.
    QTest::newRow("month after, day earlier") << QDate(1990, 1, 31) << QDate(2024, 5, 10) << 34;
    QTest::newRow("month before") << QDate(1990, 6, 1) << QDate(2024, 5, 31) << 33;
    // In a non-leap year a 02-29 birthday has not yet passed on 02-28 (age 22) and has passed on
    // 03-01 (age 23).
    QTest::newRow("leap day, non-leap year") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << 22;
    QTest::newRow("leap day, March 1st") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << 23;
    QTest::newRow("under one year") << QDate(2023, 12, 31) << QDate(2024, 6, 1) << 0;
}

void tst_PatientRules::ageInYears()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, age);
    QCOMPARE(PatientRules::ageInYears(birth, today), age);
}

void tst_PatientRules::paddedId_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("text");
    // Ids are zero-padded to six digits, and longer ids are kept whole rather than cut.
    QTest::newRow("one digit") << qint64(7) << "000007";
    QTest::newRow("two digits") << qint64(12) << "000012";
    QTest::newRow("six digits") << qint64(123456) << "123456";
    QTest::newRow("more digits show in full") << qint64(1234567) << "1234567";
}

void tst_PatientRules::paddedId()
{
    QFETCH(qint64, id);
    QFETCH(QString, text);
    QCOMPARE(PatientRules::paddedId(id), text);
    // The round trip also shows that idFromText ignores the leading zeros of padded text.
    QCOMPARE(qint64(PatientRules::idFromText(text)), id);
}

void tst_PatientRules::idFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    // Tells whether isPatientId accepts the text.
    QTest::addColumn<bool>("names");
    QTest::newRow("padded") << "000007" << 7 << true;
    QTest::newRow("plain") << "12" << 12 << true;
    // Empty and non-numeric text give -1. "0" parses to 0, yet neither it nor "-1" counts as a
    // patient id.
    QTest::newRow("empty pane") << "" << -1 << false;
    QTest::newRow("no patient") << "0" << 0 << false;
    QTest::newRow("not a number") << "abc" << -1 << false;
    QTest::newRow("negative") << "-1" << -1 << false;
}

void tst_PatientRules::idFromText()
{
    QFETCH(QString, text);
    QFETCH(int, id);
    QFETCH(bool, names);
    QCOMPARE(PatientRules::idFromText(text), id);
    QCOMPARE(isPatientId(text), names);
}

void tst_PatientRules::headerLabels()
{
    // The expected lists match simplifying the whole text and then splitting at commas.
    // Simplifying trims the ends and turns each whitespace run into one space, so "\tPhone "
    // becomes " Phone ", a blank label keeps one space and an empty label stays empty.
    QCOMPARE(PatientRules::headerLabels("编号,  ,姓名,电话,时间,删除"),
             QStringList({"编号", " ", "姓名", "电话", "时间", "删除"}));
    QCOMPARE(PatientRules::headerLabels("编号,,姓名,电话,时间,删除"),
             QStringList({"编号", "", "姓名", "电话", "时间", "删除"}));
    QCOMPARE(PatientRules::headerLabels("  No.,  ,Name,\tPhone ,Time,Delete \n"),
             QStringList({"No.", " ", "Name", " Phone ", "Time", "Delete"}));
}

void tst_PatientRules::searchNotice()
{
    // With a second argument of 0, any non-empty text, even one space, asks for the notice. Empty
    // text does not, and neither does a second argument of 2.
    QVERIFY(searchNoticeNeeded("zhang", 0));
    QVERIFY(searchNoticeNeeded(" ", 0));
    QVERIFY(!searchNoticeNeeded("", 0));
    QVERIFY(!searchNoticeNeeded("zhang", 2));
}

void tst_PatientRules::birthdayToSave()
{
    const QDate shown(2020, 12, 31);
    // With the flag false the text is saved as given, whatever the date ("unknown" is kept beside
    // 2020-12-31). With the flag true the date is saved as yyyy-MM-dd in its place.
    QCOMPARE(PatientRules::birthdayToSave("1990-02-03", false, QDate(1990, 2, 3)), QString("1990-02-03"));
    QCOMPARE(PatientRules::birthdayToSave("unknown", false, shown), QString("unknown"));
    QCOMPARE(PatientRules::birthdayToSave("", false, shown), QString(""));
    QCOMPARE(PatientRules::birthdayToSave("unknown", true, QDate(1985, 7, 1)), QString("1985-07-01"));
}

void tst_PatientRules::calendarLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language"); // -1: left unchanged
    // Codes match exactly and are case-sensitive ("thai" fails while "Thai" works). An empty code
    // gives English, and an unknown code gives an empty optional.
    QTest::newRow("no row") << "" << int(QLocale::English);
    QTest::newRow("en") << "en" << int(QLocale::English);
    QTest::newRow("ch") << "ch" << int(QLocale::Chinese);
    QTest::newRow("spain") << "spain" << int(QLocale::Spanish);
    QTest::newRow("Thai") << "Thai" << int(QLocale::Thai);
    QTest::newRow("Persian") << "Persian" << int(QLocale::Persian);
    QTest::newRow("case matters") << "thai" << -1;
    QTest::newRow("unknown") << "klingon" << -1;
}

void tst_PatientRules::calendarLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    const auto result = PatientRules::calendarLanguage(code);
    QCOMPARE(result.has_value(), language != -1);
    if (result)
        QCOMPARE(int(*result), language);
}

void tst_PatientRules::listColumnWidths_data()
{
    QTest::addColumn<QVector<int>>("needed");
    QTest::addColumn<int>("available");
    QTest::addColumn<QVector<int>>("widths");

    // Designed widths {60, 70, 80, 140, 100, 40}, names in column 2; the
    // expected widths are worked out by hand from the rule.
    QTest::newRow("designed widths fit")
        << QVector<int>{50, 30, 70, 100, 90, 40} << 600 << QVector<int>{60, 70, 80, 140, 100, 40};
    // When the larger of needed and designed fits, each column takes it: {60,70,200,140,100,40}
    // sums to 610 ≤ 700.
    QTest::newRow("a long name widens its column")
        << QVector<int>{50, 30, 200, 100, 90, 40} << 700 << QVector<int>{60, 70, 200, 140, 100, 40};
    // Those larger widths would sum to 580 > 400, so the other columns drop to what they need
    // (50+30+100+90+60 = 330). The names column gets the rest, 400−330 = 70, but no less than its
    // designed 80.
    QTest::newRow("too narrow: needs, names keep their designed floor")
        << QVector<int>{50, 30, 150, 100, 90, 60} << 400 << QVector<int>{50, 30, 80, 100, 90, 60};
    // Here the rest is 450−330 = 120, which is above the floor of 80, so names get 120.
    QTest::newRow("too narrow: names take what is left")
        << QVector<int>{50, 30, 150, 100, 90, 60} << 450 << QVector<int>{50, 30, 120, 100, 90, 60};
}

void tst_PatientRules::listColumnWidths()
{
    QFETCH(QVector<int>, needed);
    QFETCH(int, available);
    QFETCH(QVector<int>, widths);
    // The designed widths are fixed here, and the names column is index 2.
    QCOMPARE(PatientRules::listColumnWidths(needed, {60, 70, 80, 140, 100, 40}, available, 2), widths);
}

QTEST_GUILESS_MAIN(tst_PatientRules)
#include "tst_patientrules.moc"
