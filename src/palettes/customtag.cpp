/*
 * Turns the custom tag list into the CR LF text of the Custom.tgs file and reads it back, loads
 * and saves that file in the program folder, and works out how a tag replaces the editor's
 * selection. load keeps whatever entries parsed in full, and it rewrites the file whenever reading
 * was incomplete or failed.
 */
#include "palettes/customtag.h"

#include "command/appstate.h"
#include "storage/documentfile.h"
#include "storage/settings.h"


QString CustomTag::displayLine() const
{
    // For example, caption "Bold", tags "<b>" and "</b>" and description "bold text" give "Bold
    // (<b> </b>) - bold text".
    return caption + QStringLiteral(" (") + startTag + u' ' + closingTag + QStringLiteral(") - ") + description;
}

namespace customtags {

QString write(const QList<CustomTag> &tags)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = settingsfile::printNumber(tags.size()) + crlf;
    for (const CustomTag &t : tags)
        text += t.caption + crlf + t.description + crlf + t.startTag + crlf + t.closingTag + crlf;
    return text;
}

bool read(const QString &text, QList<CustomTag> &tags)
{
    tags.clear();
    const QStringList lines = documentfile::dataLines(text);
    bool ok = false;
    // A missing first line gives an empty string, so toInt fails and the read fails with no
    // entries.
    const int count = lines.value(0).trimmed().toInt(&ok);
    if (!ok || count < 0)
        return false;
    // A count above MaxCount reads only the first 99 entries and still succeeds, since later lines
    // are never looked at.
    const int wanted = std::min(count, MaxCount);
    for (int i = 0; i < wanted; ++i) {
        const qsizetype at = 1 + qsizetype(i) * 4;
        // An entry is read only if all four of its lines exist; a count of 3 with ten lines keeps
        // two entries and fails at entry 2, whose last line would be 12.
        if (at + 3 >= lines.size())
            return false;
        tags << CustomTag{lines[at], lines[at + 1], lines[at + 2], lines[at + 3]};
    }
    return true;
}

void load(AppState &state)
{
    const QString path = state.programFolder + QString::fromLatin1(FileName);
    QString text;
    if (documentfile::readData(path, &text)) {
        QList<CustomTag> tags;
        const bool complete = read(text, tags);
        // Entries read in full are kept, so a damaged end loses only itself.
        if (complete || !tags.isEmpty())
            state.part<CustomTags>() = tags;
        if (complete)
            return;
        // The damaged file is kept aside before save overwrites it.
        documentfile::keepDamagedCopy(path);
    }
    save(state);
}

bool save(const AppState &state)
{
    return documentfile::writeAtomically(state.programFolder + QString::fromLatin1(FileName),
                                         write(state.part<CustomTags>()).toUtf8(), nullptr);
}

Insertion insertion(const CustomTag &tag, const QString &selected, bool keepSelected)
{
    Insertion ins;
    // A single tag replaces the selected text with its start tag alone and leaves nothing
    // selected.
    if (tag.closingTag.isEmpty()) {
        ins.text = tag.startTag;
        return ins;
    }
    // For example, "<b>", the selected "hi" and "</b>" give "<b>hi</b>", with selectFrom 3 and
    // selectLength 2.
    ins.text = tag.startTag + selected + tag.closingTag;
    ins.reselect = keepSelected;
    ins.selectFrom = tag.startTag.size();
    ins.selectLength = selected.size();
    return ins;
}

}  // namespace customtags
