#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStringList>

/// The twenty date and time texts of the Date and Time dialog. No widgets here.
namespace datetimeformats {

/// The month names, January first.
QStringList monthNames();

/// The entries for \a now, in the dialog's order: the locale's short date,
/// then the fixed forms (dd/mm/yy ... h:MM.SS P). Minutes and seconds have two
/// digits; the 12-hour clock runs 12, 1 .. 11 with "AM" before noon and "PM" from noon.
QStringList entries(const QDateTime &now, const QLocale &locale);

}  // namespace datetimeformats
