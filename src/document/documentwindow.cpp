/*
 * Builds one document window: a tab strip whose editor tab holds the editor pane and a row of
 * command buttons, and whose quick-view tab holds the viewer's holder, a status label and a
 * VGA-size button. The pane's signals are wired once in connectPane. The Modified flag lives in
 * the pane's document, and showModifiedState shows it in status panel 2, the window mark and to
 * listeners, unless m_modifiedQuiet silences it. A close passes through closeEvent, which asks
 * queryClose (the save prompt, running the SaveStep on Yes); once accepted it sets m_closing and
 * emits unloaded, so a repeated close is accepted without asking again.
 */
#include "document/documentwindow.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/keywords.h"
#include "document/insertion.h"
#include "document/editorpane.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/productinfo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr const char *SavePromptStart = "The text in [";
constexpr const char *SavePromptEnd = "] has changed.";
constexpr const char *SavePromptQuestion = "Do you want to save the changes?";
// The VGA button's frame size in twips, turned into pixels with the screen's logical DPI in
// vgaSize.
constexpr int VgaWidthTwips = 9720;
constexpr int VgaHeightTwips = 7890;
}  // namespace

DocumentWindow::DocumentWindow(ActionEnv &env, SaveStep save, int index, QWidget *parent)
    : QWidget(parent), m_env(env), m_save(std::move(save)), m_index(index)
{
    // The Tag property carries the slot index as text: index 3 gives Tag "3".
    setObjectName(QStringLiteral("frmNotePad"));
    setProperty("Tag", QString::number(index));
    // Once a close is accepted Qt deletes the widget, so the window pointer must not be kept after
    // unloaded.
    setAttribute(Qt::WA_DeleteOnClose);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));

    auto *editorTab = new QWidget;
    auto *editorLayout = new QVBoxLayout(editorTab);
    editorLayout->setContentsMargins(2, 2, 2, 2);
    m_pane = new EditorPane;
    m_pane->setObjectName(QStringLiteral("Text1"));
    m_pane->setWrapping(m_env.state.settings.wordWrap);
    editorLayout->addWidget(m_pane, 1);
    auto *buttons = new QHBoxLayout;
    const struct {
        const char *caption;
        const char *command;
    } buttonTable[] = {{"Document Wizard", "WIZARD}DOCUMENT"},
                       {"Colour", "COLTEXT"},
                       {"Plain", "PLAINTEXT"},
                       {"Properties", "STATS"}};
    for (const auto &b : buttonTable) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption));
        button->setFocusPolicy(Qt::NoFocus);
        const QString command = QString::fromLatin1(b.command);
        // Each button first rewraps and focuses the pane, then runs its command, so the command
        // acts on this window's pane.
        connect(button, &QPushButton::clicked, this, [this, command] {
            showCurrentPane();
            m_env.run(command);
        });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    editorLayout->addLayout(buttons);
    m_tabs->addTab(editorTab, tr("Editor"));

    auto *viewTab = new QWidget;
    auto *viewLayout = new QVBoxLayout(viewTab);
    viewLayout->setContentsMargins(2, 2, 2, 2);
    m_quickView = new QWidget;
    // A layout made with m_quickView as its parent becomes that widget's layout; the viewer is
    // added to it later.
    new QVBoxLayout(m_quickView);
    m_quickView->layout()->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(m_quickView, 1);
    m_label1 = new QLabel;
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    viewLayout->addWidget(m_label1);
    auto *vga = new QPushButton(QStringLiteral("VGA 640x480 "));
    connect(vga, &QPushButton::clicked, this, &DocumentWindow::vgaSize);
    auto *vgaRow = new QHBoxLayout;
    vgaRow->addWidget(vga);
    vgaRow->addStretch(1);
    viewLayout->addLayout(vgaRow);
    m_tabs->addTab(viewTab, tr("Quick View"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &DocumentWindow::onTabChanged);
    connect(m_tabs, &QTabWidget::tabBarDoubleClicked, this, [this] { showCurrentPane(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    connectPane();

    // Index 2 gives the caption "Untitled:2".
    showCaption(QString::fromLatin1(UntitledPrefix) + QString::number(index));
    const double dpi = logicalDpiX();
    resize(twips::toPixels(DesignWidthTwips, dpi), twips::toPixels(DesignHeightTwips, dpi));
    // Applies the wrapping but leaves the focus alone while the window is still being built.
    showCurrentPane(false);
}

void DocumentWindow::showCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
    emit captionChanged(caption);
}

void DocumentWindow::setFilePath(const QString &path)
{
    m_filePath = path;
    // A named file replaces any proposed name, so the two are never both set.
    m_proposedName.clear();
    showCaption(path);
}

void DocumentWindow::setProposedName(const QString &name)
{
    // Clearing the path keeps the document untitled, so saving still asks for a name.
    m_filePath.clear();
    m_proposedName = name;
    showCaption(name);
}

QString DocumentWindow::fileText(lineends::Record *written) const
{
    // Works on a copy, so this const method never changes the window's own record; the caller
    // decides whether to keep the written one after a save.
    lineends::Record record = m_lineEnds;
    QString text = lineends::join(currentPane()->text(), m_format.lineEnd, record);
    if (written)
        *written = std::move(record);
    return text;
}

void DocumentWindow::showCurrentPane(bool focus)
{
    applyWordWrap();
    if (focus)
        m_pane->setFocus();
}

void DocumentWindow::applyWordWrap()
{
    // Only the layout changes: the document, its history and the colours'
    // formats (kept in the block layouts, which a new layout keeps) stay.
    m_pane->setWrapping(m_env.state.settings.wordWrap);
}

bool DocumentWindow::isModified() const { return m_pane->document()->isModified(); }

void DocumentWindow::markModified()
{
    // Shown when it changes (the document reports it).
    m_pane->document()->setModified(true);
}

void DocumentWindow::clearModified()
{
    {
        // The raised flag keeps the modificationChanged handler silent, so the state is shown
        // once, below, after the scope ends.
        ScopedFlag quiet(m_modifiedQuiet);
        m_pane->document()->setModified(false);
    }
    showModifiedState();
}

void DocumentWindow::discardChanges()
{
    // Unlike clearModified, nothing is shown: the status panel and the title keep their old state.
    ScopedFlag quiet(m_modifiedQuiet);
    m_pane->document()->setModified(false);
}

void DocumentWindow::showModifiedState()
{
    const bool modified = isModified();
    setWindowModified(modified);
    m_env.documents.setStatusText(2, modified ? tr("Changed") : tr("Unchanged"));
    emit modifiedStateChanged();
}

void DocumentWindow::vgaSize()
{
    currentPane()->setFocus();
    // Resizes the MDI frame when there is one, otherwise the window itself.
    QWidget *frame = parentWidget() ? parentWidget() : this;
    frame->showNormal();
    const double dpi = logicalDpiX();
    frame->resize(twips::toPixels(VgaWidthTwips, dpi), twips::toPixels(VgaHeightTwips, dpi));
}

void DocumentWindow::dropTagPair()
{
    AppState &state = m_env.state;
    // With both drag slots empty there is no pair to insert.
    if (state.dragOpenText.isEmpty() && state.dragCloseText.isEmpty())
        return;
    EditorPane *pane = currentPane();
    // The drag slots and the pane's selected text are copied into the wizard slots before the
    // prepared pair is inserted.
    state.wizardResult = state.dragOpenText;
    state.wizardClosingPart = state.dragCloseText;
    state.wizardSelection = pane->selText();
    insertion::insertPreparedPair(state, pane, state.keepSelectedTextWorking);
}

void DocumentWindow::connectPane()
{
    EditorPane *pane = m_pane;
    // Every change of the document's text sets the flag; the colours are no
    // part of the document (htmltools/colourlayer.h) and leave it alone.
    connect(pane, &QPlainTextEdit::modificationChanged, this, [this] {
        if (!m_modifiedQuiet)
            showModifiedState();
    });
    connect(pane, &EditorPane::focusReceived, this, [this] { showModifiedState(); });
    // Esc only raises the cancel flag for any colouring in progress.
    connect(pane, &EditorPane::escapePressed, this, [this] { m_env.state.colouringCancel = true; });
    connect(pane, &EditorPane::popupMenuRequested, this, [this](const QPoint &pos) {
        // A second request while the menu is open is ignored rather than reopening it.
        if (m_contextMenu && !m_contextMenu->isVisible())
            m_contextMenu->popup(pos);
    });
    connect(pane, &EditorPane::doubleClicked, this, &DocumentWindow::onPaneDoubleClicked);
    connect(pane, &EditorPane::dropRequested, this, &DocumentWindow::dropTagPair);
}

void DocumentWindow::onPaneDoubleClicked()
{
    // The pane gets the keyboard back once the double-click is over, with the
    // tag editor's selection undisturbed.
    if (m_env.run(QString::fromLatin1(kw::Edittag)))
        if (EditorPane *pane = currentPane())
            QTimer::singleShot(0, pane, [pane] { pane->setFocus(); });
}

void DocumentWindow::setMenus(const QList<QMenu *> &menus, const QList<QAction *> &recentActions)
{
    m_menus = menus;
    m_recentActions = recentActions;
}

void DocumentWindow::refreshRecentMenu(const QStringList &files)
{
    // With no files, or no items, the items keep what they showed before.
    if (files.isEmpty() || m_recentActions.isEmpty())
        return;
    m_recentActions.first()->setVisible(true);
    // Item 0 is the separator, so files[0] fills item 1 as "&1 path"; files beyond the last item
    // are dropped, and items beyond the last file keep their old text.
    for (int i = 0; i < files.size() && i + 1 < m_recentActions.size(); ++i) {
        QAction *a = m_recentActions[i + 1];
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
        a->setData(files[i]);
        a->setVisible(true);
    }
}

void DocumentWindow::onTabChanged(int tab)
{
    // Tab 1 is the quick view, tab 0 the editor; any other index does nothing.
    if (tab == 1) {
        emit quickViewShown();
        return;
    }
    if (tab != 0)
        return;
    EditorPane *pane = currentPane();
    const int start = pane->selStart();
    const int length = pane->selLength();
    // Moving to 0 and then reselecting, with the focus set around it, scrolls the restored
    // selection back into view.
    pane->setSelStart(0);
    pane->setFocus();
    pane->select(start, length);
    pane->ensureCursorVisible();
    pane->setFocus();
}

bool DocumentWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::FocusIn) {
        // Every document window hears when the main window is activated; only
        // the active one may take the focus, or the last to hear would win.
        const auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
        // A window outside an MDI area counts as active.
        const bool active = !sub || !sub->mdiArea() || sub->mdiArea()->currentSubWindow() == sub;
        showCurrentPane(active && m_tabs->currentIndex() == 0);
    }
    return QWidget::event(e);
}

bool DocumentWindow::queryClose()
{
    if (!isModified())
        return true;
    // The asking window is brought to the front so the user sees which document is meant.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    // For a window captioned page.htm this reads "The text in [page.htm] has changed." followed by
    // the question on its own line.
    const QString text = QString::fromLatin1(SavePromptStart) + m_caption + QString::fromLatin1(SavePromptEnd)
                         + "\n\r" + QString::fromLatin1(SavePromptQuestion);
    // The main window's own caption: while a document is maximised its title bar
    // also names that document ("Vornic HTML 97 - [page.htm]"), the prompt does not.
    const auto answer = m_env.messages.show(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Warning, QString::fromLatin1(productinfo::ProductName));
    if (answer == QMessageBox::No)
        return true;
    if (answer == QMessageBox::Yes)
        return m_save && m_save(*this);  // a failed write keeps the window open, so nothing is lost
    // Cancel, or any answer other than Yes or No, raises closeAllStop and keeps the window open.
    m_env.state.closeAllStop = true;
    return false;
}

void DocumentWindow::closeEvent(QCloseEvent *e)
{
    // After one accepted close, later close events are accepted without asking again.
    if (m_closing) {
        e->accept();
        return;
    }
    if (!queryClose()) {
        e->ignore();
        return;
    }
    m_closing = true;
    e->accept();
    // Emitted only after the close has been accepted, once per window.
    emit unloaded(this);
}
