/*
 * Checks datetimeformats::entries, which turns one moment and a locale into a list of 20 date and
 * time strings. The first entry must equal the locale's own short date, so entries() compares it
 * with QLocale's output, and the other 19 are compared word for word under an English UK locale.
 * twelveHourClock fixes the minutes at 30 and steps the hour through midnight, noon and the last
 * hour, checking only index 17 under the C locale.
 */
#include "htmltools/datetimeformats.h"

#include <QtTest>

class TestDateTimeFormats : public QObject
{
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void twelveHourClock_data();
    void twelveHourClock();
};

void TestDateTimeFormats::entries_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("expected");
    // Hour 14 shows as "14:05 PM" in some entries and as "2:05" in others, so the list mixes
    // 24-hour figures carrying AM/PM with 12-hour figures that have none.
    QTest::newRow("7 March 1997, 14:05:09")
        << QDateTime(QDate(1997, 3, 7), QTime(14, 5, 9))
        << QStringList{"07/03/97",        "03/07/97",         "03/7/97",       "03/07/1997",       "03/7/1997",
                       "07 March 1997",   "7 March, 1997",    "March 7, 1997", "7-Mar-97",         "March, 97",
                       "Mar-97",          "07/03/97 14:05 PM", "07/03/97 2:05", "07/03/97 14:05.09 PM",
                       "07/03/97 2:05.09", "14:05",           "2:05 PM",       "14:05.09",         "2:05.09 PM"};
    // Midnight gives "0:00 AM" beside "12:00", so the 12-hour entries map hour 0 to 12. Day 1
    // shows up padded as "01" and unpadded as "1".
    QTest::newRow("February, year 2005, one-digit day")
        << QDateTime(QDate(2005, 2, 1), QTime(0, 0, 0))
        << QStringList{"01/02/05",       "02/01/05",         "02/1/05",          "02/01/2005",         "02/1/2005",
                       "01 February 2005", "1 February, 2005", "February 1, 2005", "1-Feb-05",       "February, 05",
                       "Feb-05",         "01/02/05 0:00 AM", "01/02/05 12:00",   "01/02/05 0:00.00 AM",
                       "01/02/05 12:00.00", "0:00",          "12:00 AM",         "0:00.00",            "12:00.00 AM"};
}

void TestDateTimeFormats::entries()
{
    QFETCH(QDateTime, now);
    QFETCH(QStringList, expected);
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const QStringList all = datetimeformats::entries(now, locale);
    QCOMPARE(all.size(), 20);
    // The short format comes from the locale's own data, so it is checked against QLocale rather
    // than against a fixed string.
    QCOMPARE(all.first(), locale.toString(now.date(), QLocale::ShortFormat));
    QCOMPARE(all.mid(1), expected);
}

void TestDateTimeFormats::twelveHourClock_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("entry18");
    // Index 17 is the 12-hour clock with AM/PM. The rows cover both sides of each half day: 0
    // gives 12 AM, 12 stays 12 PM and 13 gives 1 PM.
    QTest::newRow("midnight") << 0 << "12:30 AM";
    QTest::newRow("morning") << 11 << "11:30 AM";
    QTest::newRow("noon") << 12 << "12:30 PM";
    QTest::newRow("afternoon") << 13 << "1:30 PM";
    QTest::newRow("last hour") << 23 << "11:30 PM";
}

void TestDateTimeFormats::twelveHourClock()
{
    QFETCH(int, hour);
    QFETCH(QString, entry18);
    const QStringList all = datetimeformats::entries(QDateTime(QDate(2001, 1, 1), QTime(hour, 30)), QLocale::c());
    QCOMPARE(all.at(17), entry18);
}

QTEST_GUILESS_MAIN(TestDateTimeFormats)
#include "tst_datetimeformats.moc"
