/*
 * Converts the browser list to its line-based file text and back, and keeps the list at no more
 * than MaxBrowsers entries. It turns a command template plus a preview path into a command line or
 * an argument list, and recognises a browser from its program file name. Template expansion runs
 * in two passes: markPlaceholders reduces each %...% run to one marker character, and substitute
 * replaces each marker with the path. commandArguments splits the marked text before substituting,
 * so blanks or quotes in the path cannot split or merge arguments.
 */
#include "web/browserlist.h"

#include "storage/documentfile.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace browserlist {

namespace {

constexpr const char *FileUrlStart = "file:///";

/// Stands for a placeholder between marking and substitution; no template holds it.
constexpr char16_t Placeholder = u'\x01';

// For example, 3 gives " 3 ". read() trims the spaces off again.
QString printNumber(qsizetype value) { return u' ' + QString::number(value) + u' '; }

/// The template with each placeholder reduced to one marker character,
/// walking it in the three states of the expansion rule.
QString markPlaceholders(const QString &commandTemplate)
{
    enum class State { Copying, Inside, Closed };
    State state = State::Copying;
    QString marked;
    for (const QChar c : commandTemplate) {
        // Closed lasts only for the character after the closing %. So "%a%%b%" gives two markers,
        // because the second % in the middle opens a new placeholder.
        if (state == State::Closed)
            state = State::Copying;
        if (state == State::Inside) {
            if (c == u'%')
                state = State::Closed;
        } else if (c == u'%') {
            marked += QChar(Placeholder);
            state = State::Inside;
        } else if (c != QChar(Placeholder)) {
            marked += c;
        }
    }
    return marked;
}

/// Puts the preview path in for every marker.
QString substitute(const QString &marked, const QString &previewPath)
{
    const QString urlStart = QString::fromLatin1(FileUrlStart);
    QString out;
    for (const QChar c : marked) {
        if (c != QChar(Placeholder)) {
            out += c;
        } else if (previewPath.startsWith(u'/') && out.endsWith(urlStart, Qt::CaseInsensitive)) {
            out.chop(urlStart.size());
            out += QUrl::fromLocalFile(previewPath).toString(QUrl::FullyEncoded);
        } else {
            out += previewPath;
        }
    }
    return out;
}

}  // namespace

QString write(const QList<BrowserEntry> &entries)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = printNumber(entries.size()) + crlf;
    for (const BrowserEntry &e : entries)
        text += e.name + crlf + e.location + crlf + e.kind + crlf + e.commandTemplate + crlf;
    return text;
}

bool read(const QString &text, QList<BrowserEntry> &entries)
{
    entries.clear();
    const QStringList lines = documentfile::dataLines(text);
    bool ok = false;
    // An empty text or a non-numeric first line fails before any entry is read, and the list has
    // already been cleared.
    const int count = lines.isEmpty() ? 0 : lines.first().trimmed().toInt(&ok);
    if (!ok || count < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        const qsizetype first = 1 + qsizetype(i) * 4;
        if (first + 3 >= lines.size())
            return false;
        // Entries after the tenth are still bounds-checked but not kept, so a longer complete file
        // loads its first ten and returns true.
        if (entries.size() < MaxBrowsers)
            entries.append({lines[first], lines[first + 1], lines[first + 2], lines[first + 3]});
    }
    return true;
}

bool add(QList<BrowserEntry> &entries, const BrowserEntry &entry)
{
    if (entries.size() >= MaxBrowsers) {
        // The list never grows past ten. The last slot is overwritten instead.
        entries[MaxBrowsers - 1] = entry;
        return false;
    }
    entries.append(entry);
    return true;
}

QString expandCommandTemplate(const QString &commandTemplate, const QString &previewPath)
{
    return substitute(markPlaceholders(commandTemplate), previewPath);
}

QStringList commandArguments(const QString &commandTemplate, const QString &previewPath)
{
    // Blanks inside a placeholder disappear with it during marking, so "%!CURRENT PAD!%" never
    // splits into two arguments.
    QStringList arguments = QProcess::splitCommand(markPlaceholders(commandTemplate));
    for (QString &argument : arguments)
        argument = substitute(argument, previewPath);
    return arguments;
}

Recognised recognise(const QString &programPath)
{
    // The old Windows names are matched without regard to case against the end of the whole path,
    // so any folder matches.
    const QString upper = programPath.toUpper();
    if (upper.endsWith(QLatin1String("NETSCAPE.EXE")))
        return {QString::fromLatin1(KindNetscape), QStringLiteral("Netscape")};
    if (upper.endsWith(QLatin1String("IEXPLORE.EXE")))
        return {QString::fromLatin1(KindMsie3), QStringLiteral("MS Internet Explorer 3")};
    if (upper.endsWith(QLatin1String("IE20.EXE")))
        return {QString::fromLatin1(KindMsie2), QStringLiteral("MS Internet Explorer 2")};

    // The browsers of this platform, by program name ("firefox-esr", "google-chrome-stable" ...).
    static const struct {
        const char *program;
        const char *name;
    } known[] = {{"firefox", "Firefox"},
                 {"chromium", "Chromium"},
                 {"google-chrome", "Google Chrome"},
                 {"epiphany", "Epiphany"},
                 {"konqueror", "Konqueror"}};
    // Platform browsers are matched on the lower-cased file name with any .exe removed, either
    // exactly or followed by - or a dot. For example, google-chrome-stable matches google-chrome,
    // while firefoxy matches nothing.
    QString program = QFileInfo(programPath).fileName().toLower();
    if (program.endsWith(QLatin1String(".exe")))
        program.chop(4);
    for (const auto &k : known) {
        const QString name = QString::fromLatin1(k.program);
        if (program == name || program.startsWith(name + u'-') || program.startsWith(name + u'.'))
            return {QString::fromLatin1(KindOther), QString::fromLatin1(k.name)};
    }
    // The empty kind tells takeLocation that nothing was recognised.
    return {};
}

}  // namespace browserlist
