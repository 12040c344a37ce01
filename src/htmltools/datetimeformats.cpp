/*
 * Builds the twenty date and time strings shown for one moment. Only the first entry comes from
 * the locale's short date format. The other nineteen are put together by hand from zero-padded
 * numeric fields and fixed English month names, so they read the same in every locale.
 */
#include "htmltools/datetimeformats.h"

namespace datetimeformats {

QStringList monthNames()
{
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

QStringList entries(const QDateTime &now, const QLocale &locale)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Pads to at least two digits with leading zeros: 7 gives "07" and 12 stays "12". Wider values
    // are not cut.
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString d = QString::number(date.day());
    const QString dd = two(date.day());
    const QString mm = two(date.month());
    // month() runs from 1 to 12, so subtracting one indexes the twelve names.
    const QString month = monthNames().at(date.month() - 1);
    const QString mon = month.left(3);
    const QString yyyy = QString::number(date.year());
    // Keeps the last two digits of the year: a year ending in 05 gives 5, which is padded to "05".
    const QString yy = two(date.year() % 100);
    const QString hour24 = QString::number(time.hour());
    // Hour 0 becomes 12 and hour 13 becomes 1, because 0 % 12 is 0 (turned into 12) and 13 % 12 is
    // 1. Neither clock pads the hour.
    const int twelve = time.hour() % 12;
    const QString hour12 = QString::number(twelve == 0 ? 12 : twelve);
    const QString minutes = two(time.minute());
    const QString seconds = two(time.second());
    // AM for hours 0 to 11 and PM for 12 to 23. Some 24-hour entries below also carry this suffix.
    const QString pm = time.hour() >= 12 ? QStringLiteral("PM") : QStringLiteral("AM");
    const QString dmy = dd + u'/' + mm + u'/' + yy;
    const QString hm24 = hour24 + u':' + minutes;
    const QString hm12 = hour12 + u':' + minutes;
    return {
        locale.toString(date, QLocale::ShortFormat),
        dmy,
        mm + u'/' + dd + u'/' + yy,
        mm + u'/' + d + u'/' + yy,
        mm + u'/' + dd + u'/' + yyyy,
        mm + u'/' + d + u'/' + yyyy,
        dd + u' ' + month + u' ' + yyyy,
        d + u' ' + month + QStringLiteral(", ") + yyyy,
        month + u' ' + d + QStringLiteral(", ") + yyyy,
        d + u'-' + mon + u'-' + yy,
        month + QStringLiteral(", ") + yy,
        mon + u'-' + yy,
        dmy + u' ' + hm24 + u' ' + pm,
        dmy + u' ' + hm12,
        dmy + u' ' + hm24 + u'.' + seconds + u' ' + pm,
        dmy + u' ' + hm12 + u'.' + seconds,
        hm24,
        hm12 + u' ' + pm,
        hm24 + u'.' + seconds,
        hm12 + u'.' + seconds + u' ' + pm,
    };
}

}  // namespace datetimeformats
