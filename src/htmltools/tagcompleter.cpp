/*
 * Offers tag, end-tag and attribute names in a pop-up while the user types in one editor pane, and
 * writes the chosen name over what was typed. One completer lives as a named direct child of its
 * pane, so of() reuses it, and setOn wires the pane's typing, caret and key-filter hooks in and
 * out. Typed text reaches onTyped, which picks a kind and a start offset and calls offer to fill
 * the list; caret moves then narrow or close it through onCaretMoved, and filterKey or the
 * completer's activation ends in insert. m_kind and m_start are the shared state, and hide always
 * resets m_kind to None, meaning no pop-up is active.
 */
#include "htmltools/tagcompleter.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "htmltools/dictionaries.h"
#include "storage/settings.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCursor>

namespace {
constexpr const char *TagCompleterName = "tagCompleter";
// The pop-up shows this many names at once.
constexpr int VisibleItems = 10;

// The one rule for name characters, used for entries, for the typed line and for the backward scan
// alike.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'; }

/// The tag name at the start of \a entry ("<A>,</A>" gives "A"), upper case.
QString entryName(const QString &entry)
{
    if (!entry.startsWith(u'<'))
        return {};
    qsizetype end = 1;
    while (end < entry.size() && isNameChar(entry[end]))
        ++end;
    return entry.mid(1, end - 1).toUpper();
}
}  // namespace

TagCompleter::TagCompleter(EditorPane *pane, ActionEnv &env) : QObject(pane), m_pane(pane), m_env(env)
{
    setObjectName(QLatin1String(TagCompleterName));
    m_model = new QStringListModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setModelSorting(QCompleter::UnsortedModel);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setMaxVisibleItems(VisibleItems);
    m_completer->setWrapAround(false);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this, &TagCompleter::insert);
}

TagCompleter *TagCompleter::of(EditorPane *pane, ActionEnv &env)
{
    if (TagCompleter *completer = existing(pane))
        return completer;
    return new TagCompleter(pane, env);
}

TagCompleter *TagCompleter::existing(const EditorPane *pane)
{
    // Direct children only, so a completer belonging to some nested widget is not taken for this
    // pane's.
    return pane->findChild<TagCompleter *>(QLatin1String(TagCompleterName), Qt::FindDirectChildrenOnly);
}

void TagCompleter::setOn(bool on)
{
    // A call with the current value does nothing, so the signals are not connected twice.
    if (on == m_on || !m_pane)
        return;
    m_on = on;
    if (on) {
        m_completer->setWidget(m_pane);
        connect(m_pane, &EditorPane::keyTyped, this, &TagCompleter::onTyped);
        connect(m_pane, &QPlainTextEdit::cursorPositionChanged, this, &TagCompleter::onCaretMoved);
        m_pane->setKeyFilter([this](QKeyEvent *event) { return filterKey(event); });
    } else {
        hide();
        // Dropping every connection from the pane to this object also undoes the two made when
        // switching on.
        disconnect(m_pane, nullptr, this, nullptr);
        m_pane->setKeyFilter({});
        m_completer->setWidget(nullptr);
    }
}

void TagCompleter::readDictionaries()
{
    // The dictionaries may be loaded again meanwhile: read them each time the pop-up opens.
    const Dictionaries &d = m_env.state.part<Dictionaries>();
    // Names go through a set because several entries may begin with the same tag; a name counts as
    // paired if any of its entries holds a closing tag.
    QSet<QString> names;
    m_paired.clear();
    for (const QString &entry : d.tags) {
        const QString name = entryName(entry);
        if (name.isEmpty())
            continue;
        names.insert(name);
        if (entry.contains(QLatin1String("</")))
            m_paired.insert(name);
    }
    m_tags = QStringList(names.begin(), names.end());
    m_tags.sort();
    m_attributes = d.attributes;
    m_attributes.removeAll(QString());
    m_attributes.sort(Qt::CaseInsensitive);
}

QString TagCompleter::inCase(const QString &name) const
{
    return m_env.state.settings.uppercaseTags ? name.toUpper() : name.toLower();
}

void TagCompleter::onTyped(const QString &text)
{
    if (!m_pane || text.isEmpty())
        return;
    const QTextCursor caret = m_pane->textCursor();
    if (caret.hasSelection())
        return hide();
    // Only the current line up to the caret is examined; lineStart turns offsets in it back into
    // document positions.
    const QString line = caret.block().text().left(caret.positionInBlock());
    const int lineStart = caret.block().position();
    const QChar last = text.back();
    // The name being typed: letters back from the caret.
    qsizetype nameStart = line.size();
    while (nameStart > 0 && isNameChar(line[nameStart - 1]))
        --nameStart;
    const QStringView name = QStringView(line).mid(nameStart);
    // A tag name is offered only once its first letter follows "<", whereas an end tag is offered
    // right after "</" with an empty prefix.
    if (nameStart >= 1 && line[nameStart - 1] == u'<' && !name.isEmpty() && name.front().isLetter())
        return offer(Kind::Tag, lineStart + int(nameStart));
    if (nameStart >= 2 && line[nameStart - 1] == u'/' && line[nameStart - 2] == u'<')
        return offer(Kind::EndTag, lineStart + int(nameStart));
    // An attribute: after a blank inside a tag that has a name, outside quoted values.
    const qsizetype open = line.lastIndexOf(u'<');
    // The caret is inside a tag when the last "<" on the line is followed by a letter, has no ">"
    // after it and an even number of quotes, so a blank inside a quoted value does not count. For
    // "<IMG SR", open is 0 and nameStart is 5; the offer goes on only because attributes were
    // already showing, and a new one begins when the blank itself is typed.
    const bool inTag = open >= 0 && line.indexOf(u'>', open) < 0 && open + 1 < line.size() && line[open + 1].isLetter()
                    && QStringView(line).mid(open).count(u'"') % 2 == 0;
    if (inTag && nameStart > open && line[nameStart - 1].isSpace() && (last.isSpace() || m_kind == Kind::Attribute))
        return offer(Kind::Attribute, lineStart + int(nameStart));
    hide();
}

void TagCompleter::onCaretMoved()
{
    if (!m_pane || m_kind == Kind::None)
        return;
    // Backspace narrows less; a caret that leaves the name closes the pop-up.
    const QTextCursor caret = m_pane->textCursor();
    const int position = caret.position();
    // A block starting after m_start means the caret went on to a later line.
    if (caret.hasSelection() || position < m_start || caret.block().position() > m_start)
        return hide();
    const QString typed = caret.block().text().mid(m_start - caret.block().position(), position - m_start);
    for (const QChar c : typed) {
        if (!isNameChar(c))
            return hide();
    }
    // The prefix and the first-row selection change only when the typed text did; a tag prefix
    // narrowed back to nothing closes the pop-up, while end tags and attributes keep showing every
    // name.
    if (typed != m_completer->completionPrefix()) {
        if (typed.isEmpty() && m_kind == Kind::Tag)
            return hide();
        m_completer->setCompletionPrefix(typed);
        if (m_completer->completionCount() == 0)
            return hide();
        m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    }
}

void TagCompleter::offer(Kind kind, int start)
{
    // The list is rebuilt only when the kind or the start changes, so typing further into the same
    // name only moves the prefix.
    if (m_kind != kind || m_start != start) {
        readDictionaries();
        QStringList list;
        if (kind == Kind::Attribute) {
            for (const QString &a : std::as_const(m_attributes))
                list << inCase(a);
        } else {
            // For end tags the innermost unclosed paired tag comes first, and only paired names
            // follow it, without repeating it.
            const QString innermost = kind == Kind::EndTag ? innermostOpenTag(start) : QString();
            if (!innermost.isEmpty())
                list << inCase(innermost);
            for (const QString &name : std::as_const(m_tags)) {
                if (name != innermost && (kind == Kind::Tag || m_paired.contains(name)))
                    list << inCase(name);
            }
        }
        m_model->setStringList(list);
        m_kind = kind;
        m_start = start;
    }
    const QTextCursor caret = m_pane->textCursor();
    m_completer->setCompletionPrefix(caret.block().text().mid(start - caret.block().position(),
                                                              caret.position() - start));
    if (m_completer->completionCount() == 0)
        return hide();
    // The caret's place in the text area; the pop-up is placed in the pane's
    // own coordinates, which start left of the margin and the frame.
    QRect rect = m_pane->cursorRect().translated(m_pane->viewport()->geometry().topLeft());
    // Wide enough for the longest name plus a vertical scroll bar.
    rect.setWidth(m_completer->popup()->sizeHintForColumn(0) + m_completer->popup()->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
    m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
}

bool TagCompleter::filterKey(QKeyEvent *event)
{
    if (m_kind == Kind::None || !m_completer->popup()->isVisible())
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: {
        // Any modifier other than the keypad one lets the key through, so combinations such as
        // Shift+Tab keep their usual meaning.
        if (event->modifiers() & ~Qt::KeypadModifier)
            return false;
        const QModelIndex current = m_completer->popup()->currentIndex();
        if (!current.isValid())
            return false;
        // Returning true tells the pane the key was consumed.
        insert(current.data().toString());
        return true;
    }
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}

void TagCompleter::insert(const QString &choice)
{
    if (!m_pane || m_kind == Kind::None)
        return;
    QTextCursor c = m_pane->textCursor();
    const int end = c.position();
    // The kind is read before hide resets it to None.
    const Kind kind = m_kind;
    hide();
    if (end < m_start)
        return;
    c.beginEditBlock();
    c.setPosition(m_start);
    // Replaces the typed prefix as one undo step; for "</di" with DIV chosen the text reads
    // "</DIV>".
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.insertText(kind == Kind::EndTag ? choice + u'>' : choice);
    c.endEditBlock();
    m_pane->setTextCursor(c);
}

void TagCompleter::hide()
{
    m_kind = Kind::None;
    if (m_completer->popup()->isVisible())
        m_completer->popup()->hide();
}

QString TagCompleter::innermostOpenTag(int position) const
{
    if (!m_pane)
        return {};
    // The text before the position, back to the reach; the tags in it in order.
    QTextCursor window(m_pane->document());
    window.setPosition(position);
    window.setPosition(std::max(0, position - Reach), QTextCursor::KeepAnchor);
    const QString text = window.selectedText();
    QStringList open;
    // Only paired names are tracked. For "<DIV><P><B>x</P>", the list grows to DIV, P, B and the
    // "</P>" erases P and B, leaving DIV as the innermost.
    for (qsizetype p = text.indexOf(u'<'); p >= 0; p = text.indexOf(u'<', p + 1)) {
        const bool closing = p + 1 < text.size() && text[p + 1] == u'/';
        qsizetype end = p + (closing ? 2 : 1);
        const qsizetype nameStart = end;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        const QString name = text.mid(nameStart, end - nameStart).toUpper();
        if (name.isEmpty() || !name.front().isLetter() || !m_paired.contains(name))
            continue;
        if (!closing) {
            open << name;
        } else if (const qsizetype k = open.lastIndexOf(name); k >= 0) {
            open.erase(open.begin() + k, open.end());  // closes it and what was left open inside it
        }
    }
    // The tag just begun ("</") is not among them: the scan stops before its "<".
    return open.isEmpty() ? QString() : open.last();
}
