#include "palettes/customtag.h"

#include "command/appstate.h"
#include "document/documentfile.h"
#include "document/settings.h"

#include <QFile>
#include <QSaveFile>

QString CustomTag::displayLine() const
{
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
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the break after the last line
    bool ok = false;
    const int count = lines.value(0).trimmed().toInt(&ok);
    if (!ok || count < 0)
        return false;
    const int wanted = std::min(count, MaxCount);
    for (int i = 0; i < wanted; ++i) {
        const qsizetype at = 1 + qsizetype(i) * 4;
        if (at + 3 >= lines.size())
            return false;
        tags << CustomTag{lines[at], lines[at + 1], lines[at + 2], lines[at + 3]};
    }
    return true;
}

void load(AppState &state)
{
    QFile file(state.programFolder + QString::fromLatin1(FileName));
    if (file.open(QIODevice::ReadOnly)) {
        const documentfile::ReadResult r = documentfile::decode(file.readAll());
        QList<CustomTag> tags;
        if (r.error == documentfile::ReadError::None) {
            const bool complete = read(r.text, tags);
            // Entries read in full are kept, so a damaged end loses only itself.
            if (complete || !tags.isEmpty())
                state.customTags = tags;
            if (complete)
                return;
        }
    }
    save(state);
}

bool save(const AppState &state)
{
    QSaveFile file(state.programFolder + QString::fromLatin1(FileName));
    const QByteArray bytes = write(state.customTags).toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

Insertion insertion(const CustomTag &tag, const QString &selected, bool keepSelected)
{
    Insertion ins;
    if (tag.closingTag.isEmpty()) {
        ins.text = tag.startTag;
        return ins;
    }
    ins.text = tag.startTag + selected + tag.closingTag;
    ins.reselect = keepSelected;
    ins.selectFrom = tag.startTag.size();
    ins.selectLength = selected.size();
    return ins;
}

}  // namespace customtags
