/*
 * Builds a tool window of four tabbed drag lists and routes their presses and double-clicks by
 * tab. Presses fill the shared drag slots, and double-clicks run a tag command or replace the
 * current pane's selection; the Custom tab hands both to the customtags functions. The dictionary
 * lists are filled on the first showing, which also places the window at the main window's corner
 * unless it was already moved. Each activation of the window, and each tab click, gives the focus
 * back to the document window and its current pane.
 */
#include "palettes/floatingtoolbox.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "htmltools/dictionaries.h"
#include "palettes/customtag.h"
#include "palettes/customtagspulldown.h"
#include "palettes/draglist.h"
#include "palettes/toolboxentries.h"
#include "platform/paths.h"

#include <QMainWindow>
#include <algorithm>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int CornerGapTwips = 80;
constexpr int DefaultWidthTwips = 3450;
constexpr int DefaultHeightTwips = 4800;
const QColor TagsBackground(0, 255, 0);
const QColor AttributesBackground(255, 255, 0);
const QColor ExtendedBackground(0, 255, 255);
}  // namespace

FloatingToolbox::FloatingToolbox(ActionEnv &env, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_env(env)
{
    setObjectName(QStringLiteral("FloatingToolbox"));
    setWindowTitle(QString::fromLatin1(Caption));
    resize(twips::toPixels(DefaultWidthTwips, logicalDpiX()), twips::toPixels(DefaultHeightTwips, logicalDpiY()));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    const QString titles[4] = {tr("Tags"), tr("Attributes"), tr("Extended"), tr("Custom")};
    // The invalid colour for Custom leaves that list with its default palette, while the other
    // three get a fixed background with black text.
    const QColor backgrounds[4] = {TagsBackground, AttributesBackground, ExtendedBackground, QColor()};
    for (int t = 0; t < 4; ++t) {
        auto *list = new DragList(env.state, m_tabs);
        list->setObjectName(QStringLiteral("lstToolbox%1").arg(t));
        if (backgrounds[t].isValid()) {
            QPalette pal = list->palette();
            pal.setColor(QPalette::Base, backgrounds[t]);
            pal.setColor(QPalette::Text, Qt::black);
            list->setPalette(pal);
        }
        // Each handler captures its own tab and list, so the row it passes is looked up in the
        // list that sent the signal.
        const Tab tab = Tab(t);
        connect(list, &QListWidget::itemPressed, this, [this, tab, list](QListWidgetItem *item) {
            pressEntry(tab, list->row(item));
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, tab, list](QListWidgetItem *item) {
            activateEntry(tab, list->row(item));
        });
        m_lists[t] = list;
        m_tabs->addTab(list, titles[t]);
    }
    m_tabs->setUsesScrollButtons(false);  // all four tabs always in view
    m_tabs->setCurrentIndex(Custom);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this] {
        focusDocument();
        // Refilling on every tab click picks up custom tags that changed since the last fill.
        fillCustom();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Widened to at least the minimum size hint, because with scroll buttons off the four tab
    // titles must fit side by side.
    resize(std::max(width(), minimumSizeHint().width()), height());
}

DragList *FloatingToolbox::list(Tab tab) const { return m_lists[tab]; }

void FloatingToolbox::load()
{
    const Dictionaries &d = m_env.state.part<Dictionaries>();
    DragList *attributes = m_lists[Attributes];
    attributes->clear();
    attributes->addItems(d.attributes);
    attributes->sortItems();
    DragList *tags = m_lists[Tags];
    tags->clear();
    tags->addItems(d.tags);
    tags->sortItems();
    DragList *extended = m_lists[Extended];
    extended->clear();
    // Extended entries keep the dictionary's order; only the tags and attributes are sorted.
    for (const ExtendedEntry &e : d.extended)
        extended->addItem(toolboxentries::extendedLine(e));
    fillCustom();
    m_loaded = true;
}

void FloatingToolbox::fillCustom()
{
    DragList *custom = m_lists[Custom];
    custom->clear();
    for (const CustomTag &tag : m_env.state.part<CustomTags>())
        custom->addItem(tag.displayLine());
}

void FloatingToolbox::pressEntry(Tab tab, int row)
{
    QListWidgetItem *item = m_lists[tab]->item(row);
    // A row of -1 or past the end gives no item, so nothing changes.
    if (!item)
        return;
    AppState &state = m_env.state;
    const bool upper = state.settings.uppercaseTags;
    switch (tab) {
    case Tags: {
        const toolboxentries::TagPair pair = toolboxentries::tagPair(item->text(), upper);
        state.dragOpenText = pair.open;
        state.dragCloseText = pair.close;
        break;
    }
    case Attributes:
        state.dragOpenText = toolboxentries::converted(item->text(), upper);
        // An attribute or entity has no closing part, so the closing slot is emptied rather than
        // left over from an earlier tag.
        state.dragCloseText.clear();
        break;
    case Extended:
        state.dragOpenText = toolboxentries::entityOfLine(item->text());
        state.dragCloseText.clear();
        break;
    case Custom:
        customtags::selectForDrag(m_env, row);
        break;
    }
}

void FloatingToolbox::activateEntry(Tab tab, int row)
{
    QListWidgetItem *item = m_lists[tab]->item(row);
    if (!item)
        return;
    const bool upper = m_env.state.settings.uppercaseTags;
    // Custom returns before the focus step below, because insertIntoPane focuses the pane itself.
    if (tab == Custom) {
        customtags::insertIntoPane(m_env, row);
        return;
    }
    if (tab == Tags) {
        m_env.run(toolboxentries::tagCommand(item->text(), upper));
    } else if (EditorPane *pane = m_env.documents.currentPane()) {
        pane->setSelText(tab == Attributes ? toolboxentries::converted(item->text(), upper)
                                           : toolboxentries::entityOfLine(item->text()));
    }
    if (EditorPane *pane = m_env.documents.currentPane())
        pane->setFocus();
}

void FloatingToolbox::showEvent(QShowEvent *event)
{
    if (!m_loaded) {
        load();
        // Its first place is the main window's corner, unless it was put elsewhere already.
        if (!testAttribute(Qt::WA_Moved))
            placeAtMainWindowCorner();
    }
    QWidget::showEvent(event);
}

bool FloatingToolbox::event(QEvent *event)
{
    // Typing always goes to the document: the toolbox hands the focus back.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { focusDocument(); });
    return QWidget::event(event);
}

void FloatingToolbox::placeAtMainWindowCorner()
{
    QWidget *main = parentWidget();
    if (!main)
        return;
    const int gap = twips::toPixels(CornerGapTwips, logicalDpiX());
    int bars = 0;
    // findChild checks for an existing status bar first, because QMainWindow::statusBar() would
    // create one if there were none.
    if (auto *window = qobject_cast<QMainWindow *>(main); window && window->findChild<QStatusBar *>())
        bars = window->statusBar()->height();
    const QRect g = main->geometry();
    // The window goes to the bottom-right corner, inset by the gap and lifted above the status
    // bar. With the main window at x 100 and width 800, a toolbox 230 wide and a 5 px gap, x is
    // 100 + 800 - 230 - 5 = 665.
    move(g.left() + g.width() - width() - gap, g.top() + g.height() - height() - bars - gap);
}

void FloatingToolbox::focusDocument()
{
    if (QWidget *main = m_env.documents.dialogParent())
        main->activateWindow();
    if (EditorPane *pane = m_env.documents.currentPane())
        pane->setFocus();
}
