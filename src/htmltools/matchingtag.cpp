/*
 * Highlights the tag at the caret and its partner in an editor pane. While the shower is on, each
 * caret move runs refresh, which copies the text within Reach text positions of the caret (chunk
 * breaks stripped, line breaks as "\n"), finds the tag the caret stands in with the tag matcher,
 * looks for the enclosing element, and sets the pane's extra selections. Each pane has at most one
 * shower: it is a direct child of the pane, found again by its object name. m_shown records
 * whether this object has set selections, so clear only empties them when it has.
 */
#include "htmltools/matchingtag.h"

#include "document/editorpane.h"
#include "htmltools/tagmatch.h"
#include "platform/colourvalue.h"
#include "storage/settings.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The object name by which existing finds the pane's shower among its direct children.
constexpr const char *MatchingTagName = "matchingTag";

/// Where the caret stands in or at the tag \a tag of \a text: in its name
/// (the "<" included, the caret just before it too) or at its ">".
bool atNameOrBracket(QStringView text, tagmatch::Span tag, qsizetype caret)
{
    // The caret counts from tag.start through tag.start plus the name part's length, or just
    // before or just after the last character. For a tag at 10 of length 11, end() is 21, so
    // carets 20 and 21 count.
    const qsizetype nameLength = tagmatch::namePart(text.mid(tag.start, tag.length)).size();
    return (caret >= tag.start && caret <= tag.start + nameLength) || caret == tag.end() - 1 || caret == tag.end();
}
}  // namespace

// Parented to the pane, so it is deleted with it; the QPointer turns null if the pane goes first.
MatchingTag::MatchingTag(EditorPane *pane, const Settings &settings) : QObject(pane), m_pane(pane), m_settings(settings)
{
    setObjectName(QLatin1String(MatchingTagName));
}

MatchingTag *MatchingTag::of(EditorPane *pane, const Settings &settings)
{
    // A pane's existing shower is returned as it is; the settings of a later call are not used.
    if (MatchingTag *shower = existing(pane))
        return shower;
    return new MatchingTag(pane, settings);
}

MatchingTag *MatchingTag::existing(const EditorPane *pane)
{
    return pane->findChild<MatchingTag *>(QLatin1String(MatchingTagName), Qt::FindDirectChildrenOnly);
}

void MatchingTag::setOn(bool on)
{
    // Setting the current state again does nothing, so the caret signal is never connected twice.
    if (on == m_on || !m_pane)
        return;
    m_on = on;
    if (on) {
        connect(m_pane, &QPlainTextEdit::cursorPositionChanged, this, &MatchingTag::refresh);
        refresh();
    } else {
        // Drops every connection from the pane to this object, which here is only the caret
        // signal.
        disconnect(m_pane, nullptr, this, nullptr);
        clear();
    }
}

void MatchingTag::clear()
{
    // Only clears the pane's selections when this object set them.
    if (m_shown && m_pane)
        m_pane->setExtraSelections({});
    m_shown = false;
}

void MatchingTag::refresh()
{
    if (!m_pane || !m_on)
        return;
    EditorPane &pane = *m_pane;
    const QTextCursor caretCursor = pane.textCursor();
    // With a selection there is no caret tag to show.
    if (caretCursor.hasSelection())
        return clear();
    // The text around the caret, chunk breaks left out and line breaks as "\n".
    const QTextDocument *doc = pane.document();
    // The document always ends in one paragraph separator, which the window never includes.
    const int last = doc->characterCount() - 1;
    // Reach is counted in text positions and turned into document positions, so chunk breaks do
    // not shrink the window; the start is held at 0, the end at last.
    const int caretText = pane.textPosition(caretCursor.position());
    const int from = pane.documentPosition(std::max(0, caretText - Reach));
    const int to = pane.documentPosition(caretText + Reach);
    const int end = std::min(to, last);
    QTextCursor window(pane.document());
    window.setPosition(from);
    window.setPosition(end, QTextCursor::KeepAnchor);
    // selectedText gives block breaks as U+2029, hence the replacement below.
    QString text = window.selectedText();
    if (pane.hasChunks())
        text = pane.chunkMap().strip(std::move(text), from);
    text.replace(QChar::ParagraphSeparator, u'\n');
    // base is the window's start as a text position; caret is then an index into text.
    const int base = pane.textPosition(from);
    const qsizetype caret = caretText - base;

    std::optional<tagmatch::Span> tag;
    // The caret, the character after it and the one before are tried in turn, but each tag found
    // must hold the real caret in its name or brackets; so a caret just before "<" still finds the
    // tag that follows it.
    for (const qsizetype c : {caret, caret + 1, caret - 1}) {
        tag = tagmatch::tagUnderCaret(text, c);
        if (tag && atNameOrBracket(text, *tag, caret))
            break;
        tag.reset();
    }
    if (!tag)
        return clear();

    const bool closing = text.mid(tag->start, 2) == QLatin1String("</");
    const std::optional<tagmatch::Span> element = tagmatch::findElement(text, *tag);
    auto selection = [&](qsizetype start, qsizetype length, const QColor &background) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(pane.document());
        s.cursor.setPosition(pane.documentPosition(int(base + start)));
        s.cursor.setPosition(pane.documentPosition(int(base + start + length)), QTextCursor::KeepAnchor);
        s.format.setBackground(background);
        return s;
    };
    QList<QTextEdit::ExtraSelection> shown;
    // For a closing tag, the element starts at the opening tag, which runs to the first ">" after
    // it; for an opening tag, the partner runs from the last "<" of the element to its end. For
    // "<b>x</b>" at 0: closing gives {0, 3}, opening gives {4, 4}.
    if (element) {
        tagmatch::Span partner;
        if (closing) {
            const qsizetype close = text.indexOf(u'>', element->start);
            partner = {element->start, (close < 0 ? element->end() : close + 1) - element->start};
        } else {
            const qsizetype open = text.lastIndexOf(u'<', element->end() - 1);
            partner = {open, element->end() - open};
        }
        const QColor pair = QColor::fromRgb(PairBackground);
        shown << selection(tag->start, tag->length, pair) << selection(partner.start, partner.length, pair);
    } else {
        // No partner within reach: one may still lie beyond, so nothing is shown.
        const bool searchedAll = closing ? from == 0 : to >= last;
        if (!searchedAll)
            return clear();
        const QColor error = colourvalue::toQColor(m_settings.errorColour);
        const QColor paper = pane.palette().color(QPalette::Base);
        // The error colour, light enough that the tag stays readable.
        const QColor light = QColor::fromRgbF(paper.redF() * 0.65f + error.redF() * 0.35f,
                                              paper.greenF() * 0.65f + error.greenF() * 0.35f,
                                              paper.blueF() * 0.65f + error.blueF() * 0.35f);
        shown << selection(tag->start, tag->length, light);
    }
    pane.setExtraSelections(shown);
    m_shown = true;
}
