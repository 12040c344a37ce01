#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

/// The answers file of a batch run: blocks of answers, each for the next
/// window (dialog, message box, input box) that opens.
///
///   [Window Title]
///   Rows = 3            a field by its label text, a check box or option by its caption
///   #2 = text           the second input field in tab order
///   cell[1,2] = b       a cell of the window's grid (row, column from 1)
///   tab = Advanced      a tab page by its title
///   value = 12          the text of an input box
///   colour = #RRGGBB    the colour of a colour dialog
///   file = PATH         the file of a file dialog
///   press = OK          the button to press; ends the block
///
/// Blank lines and lines starting with ";" are skipped.
namespace answersfile {

struct Answer {
    QString name;  // as written, before normalising
    QString value;
    int line = 0;
};

struct Block {
    QString title;
    QList<Answer> answers;
    QString press;  // empty when the block has none
    int line = 0;   // line of the title
};

/// The largest answers file read, and how long a pipe may take to deliver it.
constexpr qint64 MaxFileBytes = 1024 * 1024;
constexpr int PipeTimeoutMs = 10000;

/// Reads the bytes of an answers file: a regular file of at most MaxFileBytes,
/// or a pipe (process substitution) that ends within PipeTimeoutMs having
/// given at most MaxFileBytes. Anything else (a device, a folder, more) is
/// refused with nothing and the reason in \a error; nothing here ever waits longer.
std::optional<QByteArray> readFile(const QString &path, QString *error);

/// Parses the whole file text. On a syntax fault returns nothing and sets
/// \a error to "line N: ...".
std::optional<QList<Block>> parse(const QString &text, QString *error);

/// A name as it is compared: "&" dropped, blanks around it and one trailing ":" removed.
QString normaliseName(const QString &name);

/// Whether two names are the same after normalising (without regard to case).
bool sameName(const QString &a, const QString &b);

/// The words of a label before its colon when more words follow it
/// ("Start Tag : <xxx>" -> "Start Tag"), normalised; empty for any other label.
QString nameBeforeColon(const QString &label);

/// "cell[r,c]" -> (row, column) counted from 1; nothing when \a name is not a cell.
std::optional<std::pair<int, int>> cellAddress(const QString &name);

/// "#n" -> n (from 1); nothing when \a name is not a field number.
std::optional<int> fieldNumber(const QString &name);

/// "on"/"off" (also yes/no, true/false, 1/0); nothing for any other text.
std::optional<bool> switchValue(const QString &value);

}  // namespace answersfile
