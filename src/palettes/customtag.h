#pragma once

#include <QList>
#include <QString>

struct AppState;

/// One of the user's own tags.
struct CustomTag {
    QString caption;
    QString description;
    QString startTag;
    QString closingTag;  // empty for a single tag

    bool operator==(const CustomTag &) const = default;

    /// Caption " (" start tag " " closing tag ") - " description: the line the
    /// dialog, the pull-down and the floating toolbox show.
    QString displayLine() const;
};

/// The user's custom tags (Custom.tgs, at most 99), kept in the application
/// state as AppState::part<CustomTags>().
using CustomTags = QList<CustomTag>;

/// The custom tag file "Custom.tgs" and the insertion of a custom tag. No widgets here.
namespace customtags {

constexpr const char *FileName = "Custom.tgs";
constexpr int MaxCount = 99;
constexpr int CaptionLimit = 20;

/// The file text: the count in the print style, then four lines per entry,
/// every line ending in CR LF.
QString write(const QList<CustomTag> &tags);

/// Reads the file text one whole line per value (a comma in a text survives).
/// \a tags gets every entry read in full; returns false when the file is short
/// or its count is not a number (the caller then writes the file anew).
bool read(const QString &text, QList<CustomTag> &tags);

/// LoadCustomTags: reads the program folder's file into the state's list;
/// when it cannot be read, writes the list held in memory instead.
void load(AppState &state);
/// SaveCustomTags: writes the state's list; returns false when the write failed.
bool save(const AppState &state);

/// What a double-click on an entry does to the pane: the text that replaces
/// the selection and, when the selected text is to stay selected, its range.
struct Insertion {
    QString text;
    bool reselect = false;
    qsizetype selectFrom = 0;  // relative to the start of the replaced selection
    qsizetype selectLength = 0;
};

/// A paired entry wraps \a selected (kept selected when \a keepSelected); a
/// single tag replaces it.
Insertion insertion(const CustomTag &tag, const QString &selected, bool keepSelected);

}  // namespace customtags
