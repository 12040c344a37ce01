#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// One external browser: its name in the list, its program, its kind and the
/// arguments it is started with.
struct BrowserEntry {
    QString name;
    QString location;
    QString kind;             // "NETSCAPE", "MSIE2", "MSIE3", "OTHER" or empty
    QString commandTemplate;  // "%...%" placeholders stand for the preview path

    bool operator==(const BrowserEntry &) const = default;
};

/// The application-wide browser state: the list, the browser of the latest
/// "View Now !" and whether the next preview goes to it without asking.
struct BrowserState {
    QList<BrowserEntry> entries;
    std::optional<BrowserEntry> lastBrowser;
    bool updateMode = false;
};

namespace browserlist {

constexpr const char *FileName = "Browsers.dat";
constexpr int MaxBrowsers = 10;

constexpr const char *KindNetscape = "NETSCAPE";
constexpr const char *KindMsie2 = "MSIE2";
constexpr const char *KindMsie3 = "MSIE3";
constexpr const char *KindOther = "OTHER";

/// The template that previews the file by its URL.
constexpr const char *UrlTemplate = "file:///%!CURRENT PAD!%";
/// The template that previews the file by its path.
constexpr const char *PathTemplate = "%!CURRENT PAD!%";

/// The file text: the count in the print style, then four lines per entry,
/// every line ending in CR LF.
QString write(const QList<BrowserEntry> &entries);

/// Reads the file text, one whole line per value (commas survive). Entries
/// read completely are kept in \a entries. Returns false when the count is
/// not a number or the file ends before the last entry (the file is then
/// written anew from what was read).
bool read(const QString &text, QList<BrowserEntry> &entries);

/// Adds an entry at the end. The list holds at most ten: an eleventh entry
/// replaces the tenth instead, and the function returns false.
bool add(QList<BrowserEntry> &entries, const BrowserEntry &entry);

/// ExpandCommandTemplate: the template with every placeholder (text between
/// two "%" signs) replaced by the preview path. A "%" without a partner drops
/// the rest of the template. "file:///" directly before a placeholder and an
/// absolute path beginning with "/" give one well-formed file URL.
QString expandCommandTemplate(const QString &commandTemplate, const QString &previewPath);

/// The program arguments for a template: the template is split into
/// arguments first (blanks separate, double quotes group, blanks inside a
/// placeholder do not separate) and the path put in afterwards, so each
/// placeholder stays within one argument whatever the path holds.
QStringList commandArguments(const QString &commandTemplate, const QString &previewPath);

/// What the program's file name tells about a browser chosen in the file dialog.
struct Recognised {
    QString kind;  // empty: nothing recognised
    QString name;
};

/// Recognises a browser by its program name: NETSCAPE.EXE, IEXPLORE.EXE and
/// IE20.EXE as the old kinds, and the common browsers of this platform
/// (firefox, chromium, google-chrome, epiphany, konqueror) as "OTHER".
Recognised recognise(const QString &programPath);

}  // namespace browserlist
