/*
 * Reads answers files, parses them into blocks, and supplies the name-matching helpers used when
 * answers are applied to windows. readFile opens the file without blocking and accepts only a
 * regular file or a FIFO. It then polls against one overall deadline, so a silent pipe fails
 * instead of hanging. parse turns the text into blocks line by line and keeps the line numbers.
 * The remaining functions only transform text: they normalise names, split labels at a colon, and
 * recognise the cell[r,c], #n and on/off forms.
 */
#include "platform/answersfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace answersfile {

namespace {
QString lineError(int line, const QString &text) { return QStringLiteral("line %1: %2").arg(line).arg(text); }
}  // namespace

std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // strerror reads errno when it is called, so this must run straight after the failing call,
    // before anything else can change errno.
    auto systemError = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // Without waiting: a pipe that nobody writes to would hold open() itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(systemError());
    // Closes the descriptor on every return below, the successful one included.
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(systemError());
    // A FIFO passes here even though its size is unknown; the byte count in the loop limits it
    // instead.
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode))
        return fail(QStringLiteral("not a regular file"));
    const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(MaxFileBytes);
    if (S_ISREG(info.st_mode) && info.st_size > MaxFileBytes)
        return fail(tooLarge);
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    char buffer[64 * 1024];
    for (;;) {
        // One deadline covers the whole read, not each chunk, so a pipe that trickles bytes still
        // fails once PipeTimeoutMs has passed in total.
        const qint64 left = PipeTimeoutMs - clock.elapsed();
        pollfd ready{fd, POLLIN, 0};
        // A poll result of 0 means the remaining time ran out with nothing to read; a poll result
        // of -1 falls through to read.
        if (left <= 0 || ::poll(&ready, 1, int(left)) == 0)
            return fail(QStringLiteral("the pipe did not end within %1 seconds").arg(PipeTimeoutMs / 1000));
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero bytes means end of file; for a pipe, it means the writer closed it.
        if (n == 0)
            return bytes;
        if (n < 0) {
            // EAGAIN can follow a wakeup on a non-blocking descriptor; the loop then polls again
            // with less time left.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return fail(systemError());
        }
        // Checked before appending: with 1048000 bytes held, a 600-byte read exceeds 1048576 and
        // is refused.
        if (bytes.size() + n > MaxFileBytes)
            return fail(tooLarge);
        bytes.append(buffer, n);
    }
}

// The pressed flag is set by a press line and cleared by the next title, so any answer between the
// two is a fault; the first fault ends parsing.
std::optional<QList<Block>> parse(const QString &text, QString *error)
{
    QList<Block> blocks;
    bool pressed = false;
    // Splitting on newline alone leaves a carriage return on CRLF lines, and trimmed() removes it.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                if (error)
                    *error = lineError(number, QStringLiteral("a title needs its closing \"]\""));
                return std::nullopt;
            }
            // "[ Find ]" gives the title "Find"; "[]" gives an empty title.
            blocks.append(Block{line.mid(1, line.size() - 2).trimmed(), {}, {}, number});
            pressed = false;
            continue;
        }
        // eq is -1 when the line has no "=" and 0 when it starts with "=", so both count as having
        // no name.
        const qsizetype eq = line.indexOf(u'=');
        QString fault;
        if (blocks.isEmpty())
            fault = QStringLiteral("an answer before the first [title]");
        else if (eq <= 0)
            fault = QStringLiteral("expected NAME = VALUE");
        else if (pressed)
            fault = QStringLiteral("an answer after \"press\" (press ends the block)");
        if (!fault.isEmpty()) {
            if (error)
                *error = lineError(number, fault);
            return std::nullopt;
        }
        // Only the first "=" splits the line, so "a = b=c" gives the name "a" and the value "b=c".
        const QString name = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // press matches in any case and is stored on the block, not as an answer.
        if (name.compare(QLatin1String("press"), Qt::CaseInsensitive) == 0) {
            blocks.last().press = value;
            pressed = true;
        } else {
            blocks.last().answers.append(Answer{name, value, number});
        }
    }
    return blocks;
}

// Every "&" is removed, so "&Rows: " becomes "Rows"; only one trailing colon is chopped.
QString normaliseName(const QString &name)
{
    QString n = name;
    n.remove(u'&');
    n = n.trimmed();
    if (n.endsWith(u':'))
        n.chop(1);
    return n.trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return normaliseName(a).compare(normaliseName(b), Qt::CaseInsensitive) == 0;
}

QString nameBeforeColon(const QString &label)
{
    // The trailing colon is already gone, so "Rows:" yields empty, while "Start Tag : <x>" keeps a
    // colon with text after it.
    const QString name = normaliseName(label);
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0 || name.mid(colon + 1).trimmed().isEmpty())
        return {};
    return name.left(colon).trimmed();
}

std::optional<std::pair<int, int>> cellAddress(const QString &name)
{
    // Blanks are allowed inside the brackets, so "Cell[ 2 , 3 ]" gives (2, 3).
    static const QRegularExpression cell(QStringLiteral("^cell\\s*\\[\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\]$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = cell.match(name.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // toInt gives 0 when the digits overflow an int, and the check below rejects that.
    const int row = m.captured(1).toInt();
    const int column = m.captured(2).toInt();
    if (row < 1 || column < 1)
        return std::nullopt;
    return std::make_pair(row, column);
}

std::optional<int> fieldNumber(const QString &name)
{
    // "# 2" gives 2; "#0" is refused below.
    static const QRegularExpression number(QStringLiteral("^#\\s*(\\d+)$"));
    const auto m = number.match(name.trimmed());
    if (!m.hasMatch() || m.captured(1).toInt() < 1)
        return std::nullopt;
    return m.captured(1).toInt();
}

std::optional<bool> switchValue(const QString &value)
{
    // "Yes" gives true; "maybe" gives nothing.
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("on") || v == QLatin1String("yes") || v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("off") || v == QLatin1String("no") || v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

}  // namespace answersfile
