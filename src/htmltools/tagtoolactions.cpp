// The dispatcher actions of the tag tools: tag matching and the tag editor,
// the whole-document transforms, and the selected-text effects and line tools.
#include "htmltools/tagtoolactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/dispatcher.h"
#include "document/insertion.h"
#include "command/keywords.h"
#include "document/editorpane.h"
#include "options/setupstore.h"
#include "htmltools/effects.h"
#include "htmltools/paneedits.h"
#include "htmltools/sortlinesdialog.h"
#include "htmltools/tageditordialog.h"
#include "htmltools/tagmatch.h"
#include "htmltools/transforms.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QTextCursor>
#include <algorithm>
#include <optional>

namespace {

// Message texts, turned into strings through text() when shown.
constexpr const char *NoTagSelected = "No Tag Selected";
constexpr const char *MatchNotFound = "Matching tag not found !";
constexpr const char *OperationCompleted = "Operation completed";
constexpr const char *DoneTitle = "Done!";
constexpr const char *UppercaseQuestion = "Use Uppercase HTML from now on ?";
constexpr const char *UppercaseTitle = "Uppercase in future";
constexpr const char *LowercaseQuestion = "Use Lowercase HTML from now on ?";
constexpr const char *LowercaseTitle = "Lowercase in future";
constexpr const char *OnlySelected = "Only Works With Selected Text!";
constexpr const char *NoSelectedTitle = "No Selected Text!";
constexpr const char *TooMuchText = "Sorry too much text";
constexpr const char *TooMuchTitle = "Selected Text!";
constexpr const char *NoSelectedLines = "No Selected Lines";
constexpr const char *NoMultiLine = "No Multi Line Selected Text";
// editTag leaves this in wizardResult whether the tag was replaced or not.
constexpr const char *EditTagDone = "GO";

QString text(const char *latin1) { return QString::fromLatin1(latin1); }

// The tag under the caret, read from the text around the caret only, so a
// double-click in a large page does not copy the whole page.
std::optional<tagmatch::Span> tagAroundCaret(EditorPane &pane)
{
    const int caret = pane.selStart();
    QTextCursor c(pane.document());
    // The start offset is clamped at 0. The offset is read back from where the cursor actually
    // landed, so windowStart is the true offset of the window's first character.
    c.setPosition(pane.positionFromOffset(std::max(0, caret - int(tagmatch::HeadWindow))));
    const int windowStart = pane.offsetFromPosition(c.position());
    c.setPosition(pane.positionFromOffset(caret + int(tagmatch::TailWindow)), QTextCursor::KeepAnchor);
    const QString window = pane.textOf(c);
    // The caret is made relative to the window and the found start is shifted back to a pane
    // offset, e.g. caret 500 gives windowStart 299 and window caret 201, and a tag found at 150 in
    // the window starts at 449.
    auto tag = tagmatch::tagUnderCaret(window, caret - windowStart);
    if (tag)
        tag->start += windowStart;
    return tag;
}

class TagTools
{
public:
    // Holds only the environment; the current pane is looked up again on every call, and any
    // action may find none.
    explicit TagTools(ActionEnv &env) : m_env(env) {}

    void matchTag();
    bool editTag();
    void caseAll(bool uppercase);
    void slashAll();
    void slashSelected();
    void removeHtml();
    void bigFirst();
    void bigAll();
    void wave();
    void indent();
    void deleteLine();
    void sort();

private:
    EditorPane *pane() const { return m_env.documents.currentPane(); }
    bool requireSelection(EditorPane *p);
    // Puts an effect's tags through NormaliseTagCase and writes it over the selection.
    void insertNormalised(EditorPane *p, const QString &html);

    ActionEnv &m_env;
};

bool TagTools::requireSelection(EditorPane *p)
{
    if (p->selLength() > 0)
        return true;
    m_env.messages.show(text(OnlySelected), QMessageBox::Ok, QMessageBox::Information, text(NoSelectedTitle));
    return false;
}

void TagTools::insertNormalised(EditorPane *p, const QString &html)
{
    AppState &state = m_env.state;
    // normaliseSlots works on the shared state, so the effect's text goes in through wizardResult
    // with an empty closing part and is read back from wizardResult before it is cleared.
    state.wizardResult = html;
    state.wizardClosingPart.clear();
    insertion::normaliseSlots(state);
    p->setSelText(state.wizardResult);
    state.wizardResult.clear();
}

void TagTools::matchTag()
{
    EditorPane *p = pane();
    if (!p)
        return;
    const auto tag = tagAroundCaret(*p);
    if (!tag) {
        m_env.messages.show(text(NoTagSelected));
        return;
    }
    // The tag is selected first, so it stays selected when no partner is found.
    p->select(int(tag->start), int(tag->length));
    // The whole text is searched, since the partner may lie anywhere before or after the tag.
    const auto element = tagmatch::findElement(p->text(), *tag);
    if (!element) {
        m_env.messages.show(text(MatchNotFound));
        return;
    }
    p->select(int(element->start), int(element->length));
    p->setFocus();
}

bool TagTools::editTag()
{
    EditorPane *p = pane();
    if (!p)
        return false;
    const auto tag = tagAroundCaret(*p);
    if (!tag)
        return false;
    // Selecting the tag makes setSelText replace exactly it; afterwards the selection is reset to
    // the edited tag's length.
    p->select(int(tag->start), int(tag->length));
    std::optional<QString> edited;
    {
        // The dialog lives only in this block; its result is copied out so the dialog is gone
        // before the pane is changed.
        TagEditorDialog dialog(m_env, p->selText(), m_env.documents.dialogParent());
        m_env.dialogs.run(dialog);
        edited = dialog.result();
    }
    if (edited) {
        p->setSelText(*edited);
        p->select(int(tag->start), int(edited->size()));
    }
    // true tells the dispatcher the command finished even when the dialog was cancelled.
    m_env.state.wizardResult = text(EditTagDone);
    return true;
}

void TagTools::caseAll(bool uppercase)
{
    EditorPane *p = pane();
    if (!p)
        return;
    const int caret = p->selStart();
    // The caret is saved as an offset beforehand and restored afterwards, since the whole text is
    // rewritten.
    paneedits::apply(*p, transforms::convertCase(p->text(), uppercase));
    p->setSelStart(caret);
    m_env.messages.show(text(OperationCompleted), QMessageBox::Ok, QMessageBox::Information, text(DoneTitle));

    Settings &settings = m_env.state.settings;
    // The question comes only when the chosen case differs from the setting; Yes changes the
    // setting and saves it through setupstore.
    if (settings.uppercaseTags != uppercase) {
        const auto answer = m_env.messages.show(text(uppercase ? UppercaseQuestion : LowercaseQuestion),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                                  text(uppercase ? UppercaseTitle : LowercaseTitle));
        if (answer == QMessageBox::Yes) {
            settings.uppercaseTags = uppercase;
            setupstore::save(m_env);
        }
    }
    p->setFocus();
}

void TagTools::slashAll()
{
    EditorPane *p = pane();
    if (!p)
        return;
    const int start = p->selStart();
    const int length = p->selLength();
    paneedits::apply(*p, transforms::slashRewrite(p->text()));
    p->setSelStart(start);
    // The old selection length is restored only with keepSelectedTextWorking; otherwise just the
    // caret goes back to the old start.
    if (m_env.state.keepSelectedTextWorking)
        p->setSelLength(length);
}

void TagTools::slashSelected()
{
    EditorPane *p = pane();
    if (!p)
        return;
    const int start = p->selStart();
    const int length = p->selLength();
    const QString selected = p->selText();
    // The selection is rewritten only when it holds a backslash; the selection is restored either
    // way.
    if (selected.contains(u'\\'))
        p->setSelText(transforms::convertSlashes(selected));
    p->setSelStart(start);
    if (m_env.state.keepSelectedTextWorking)
        p->setSelLength(length);
}

void TagTools::removeHtml()
{
    EditorPane *p = pane();
    if (!p || !requireSelection(p))
        return;
    // The busy pointer is shown for the rest of the call and removed when busy goes out of scope.
    BusyPointer busy(m_env.documents);
    p->setSelText(transforms::removeHtml(p->selText()));
}

void TagTools::bigFirst()
{
    EditorPane *p = pane();
    if (!p || !requireSelection(p))
        return;
    // Written exactly so, whatever the tag case setting says.
    p->setSelText(effects::bigFirst(p->selText()));
}

void TagTools::bigAll()
{
    EditorPane *p = pane();
    // A selection over EffectLimit returns without a message here, while wave shows one.
    if (!p || !requireSelection(p) || p->selLength() > effects::EffectLimit)
        return;
    insertNormalised(p, effects::bigAll(p->selText()));
}

void TagTools::wave()
{
    EditorPane *p = pane();
    if (!p || !requireSelection(p))
        return;
    if (p->selLength() > effects::EffectLimit) {
        m_env.messages.show(text(TooMuchText), QMessageBox::Ok, QMessageBox::Information, text(TooMuchTitle));
        return;
    }
    insertNormalised(p, effects::wave(p->selText()));
}

void TagTools::indent()
{
    EditorPane *p = pane();
    if (!p || p->textLength() == 0)  // an empty document stays empty
        return;
    const effects::Indent result = effects::indent(p->text(), p->selStart(), p->selLength());
    // The range indent returns is selected first, so its text replaces exactly that range.
    p->select(int(result.range.start), int(result.range.length));
    p->setSelText(result.text);
}

void TagTools::deleteLine()
{
    EditorPane *p = pane();
    if (!p)
        return;
    // The line around the selection start is deleted, including whatever currentLine's span
    // covers.
    const tagmatch::Span line = effects::currentLine(p->text(), p->selStart());
    p->select(int(line.start), int(line.length));
    p->setSelText(QString());
    p->setFocus();
}

void TagTools::sort()
{
    EditorPane *p = pane();
    if (!p)
        return;
    AppState &state = m_env.state;
    const int start = p->selStart();
    // CancelMarker is the value that means nothing is to be written, whether the text was
    // single-line or the dialog was cancelled.
    state.wizardResult = p->selText();
    if (p->selLength() == 0) {
        m_env.messages.show(text(NoSelectedLines));
        return;
    }
    // With CR LF line breaks, a selection without CR lies within one line and has nothing to sort.
    if (!state.wizardResult.contains(u'\r')) {
        m_env.messages.show(text(NoMultiLine));
        state.wizardResult = text(SortLinesDialog::CancelMarker);
    } else {
        SortLinesDialog dialog(state.wizardResult, m_env.documents.dialogParent());
        m_env.dialogs.run(dialog);
        state.wizardResult = dialog.result().value_or(text(SortLinesDialog::CancelMarker));
    }
    if (state.wizardResult == QLatin1String(SortLinesDialog::CancelMarker))
        return;
    p->setSelText(state.wizardResult);
    // Reselects the sorted lines from the old start.
    p->select(start, int(state.wizardResult.size()));
}

}  // namespace

void registerTagToolActions(ActionEnv &env)
{
    // Shared so every registered lambda uses one TagTools, which lives as long as any of them.
    auto tools = std::make_shared<TagTools>(env);
    Dispatcher &d = env.dispatcher;
    d.setAction(kw::Match, [tools](CommandContext &) { tools->matchTag(); });
    // finished is false only when there is no pane or no tag under the caret.
    d.setAction(kw::Edittag, [tools](CommandContext &c) { c.finished = tools->editTag(); });
    d.setAction(kw::All, [tools](CommandContext &c) {
        // The subcommand is compared in upper case; any other value does nothing.
        const QString sub = c.fields.f2().toUpper();
        if (sub == QLatin1String("UPPER"))
            tools->caseAll(true);
        else if (sub == QLatin1String("LOWER"))
            tools->caseAll(false);
        else if (sub == QLatin1String("SLASH"))
            tools->slashAll();
    });
    d.setAction(kw::Convert, [tools](CommandContext &) { tools->slashSelected(); });
    d.setAction(kw::Removehtml, [tools](CommandContext &) { tools->removeHtml(); });
    d.setAction(kw::Big, [tools](CommandContext &c) {
        // Only "FIRST" in any case picks bigFirst; anything else, empty included, runs bigAll.
        if (c.fields.f2().compare(QLatin1String("FIRST"), Qt::CaseInsensitive) == 0)
            tools->bigFirst();
        else
            tools->bigAll();
    });
    d.setAction(kw::Wavetext, [tools](CommandContext &) { tools->wave(); });
    d.setAction(kw::Indent, [tools](CommandContext &) { tools->indent(); });
    d.setAction(kw::Deleteline, [tools](CommandContext &) { tools->deleteLine(); });
    d.setAction(kw::Sort, [tools](CommandContext &) { tools->sort(); });
}
