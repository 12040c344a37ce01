/*
 * A three-row toolbar of picture buttons built from toolbarlayout's button table, with grips and
 * group separators. Hovering a button highlights it and runs MESSAGE with its description;
 * single-shot timers end the highlight and may open a ToolbarInfo window. A left press sinks the
 * button, and only when the press timer fires does finishPress perform the action: running a
 * command, toggling the side bar or opening one palette window at a time beside the button.
 * Application signals keep the changed marks, custom icons and row count current, and event
 * filters end the highlight once the pointer leaves the buttons.
 */
#include "shell/toolbar.h"

#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/insertion.h"
#include "document/editorpane.h"
#include "palettes/colourpalette.h"
#include "palettes/tagpalette.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/menuentries.h"
#include "shell/sidebar.h"
#include "shell/toolbarbuttons.h"
#include "shell/toolbargrip.h"
#include "palettes/toolbaricons.h"
#include "shell/toolbarinfo.h"
#include "shell/windowrules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScreen>
#include <utility>

namespace {

// Row r starts r × 400 twips down (about 27 pixels per row at 96 dpi); rows are 390 twips high, so
// a 10-twip gap separates them.
constexpr int RowPitchTwips = 400;
constexpr int RowHeightTwips = 390;
constexpr int InfoGapTwips = 150;     // the information window sits this far right of the button
constexpr int PaletteShiftTwips = 60; // a palette opens this far right of its button
// Dynamic property marking an editor pane already connected, so hookDocumentPanes connects each
// pane once.
constexpr const char *PaneHookedProperty = "vornicToolbarHooked";

// A thin line between groups of buttons.
QFrame *groupSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(7);
    return line;
}

bool isPaletteButton(ToolbarAction action)
{
    // These three buttons open palettes; the flag is handed to ToolbarButton.
    return action == ToolbarAction::TagPalette || action == ToolbarAction::ColourPalette
           || action == ToolbarAction::CustomTags;
}

}  // namespace

Toolbar::Toolbar(Application &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("picToolbar"));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Icons must be loaded before buildRows asks for them.
    toolbaricons::ensureLoaded();

    m_pressTimer.setSingleShot(true);
    m_pressTimer.setInterval(PressMs);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(HoverMs);
    m_infoTimer.setSingleShot(true);
    m_infoTimer.setInterval(HoverInfoMs);

    // A completed press leaves the button raised, turns hover information off, closes any open
    // info window and only then performs the action; hover information stays off until
    // setHoverInfoEnabled(true).
    connect(&m_pressTimer, &QTimer::timeout, this, [this] {
        m_pressed = false;
        draw(m_hovered, ToolbarButton::Picture::Hover);
        m_hoverInfoEnabled = false;
        m_infoTimer.stop();
        closeHoverInfo();
        finishPress();
    });
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        // A highlight is never dropped while a press is still pending.
        if (m_pressTimer.isActive())
            return;
        draw(m_hovered, ToolbarButton::Picture::Normal);
        m_pressed = false;
        m_hoverTimer.stop();
    });
    connect(&m_infoTimer, &QTimer::timeout, this, [this] {
        // The info window opens only if hover information is enabled when the timer fires.
        if (m_hoverInfoEnabled)
            showHoverInfo();
        m_infoTimer.stop();
    });

    m_info = std::make_unique<ToolbarInfo>();
    // When the info window closes itself, the pending timer is stopped so it does not reopen at
    // once.
    connect(m_info.get(), &ToolbarInfo::closedItself, this, [this] { m_infoTimer.stop(); });

    // Rows and buttons must exist before the level, icons and marks that look them up are set.
    buildRows();
    setLevel(app.state().toolbarLevel);
    refreshCustomButtonIcons();
    refreshSaveIndicator();
    refreshSaveAllIndicator();

    // Every command but MESSAGE ends the hover highlight, unless a press is under way.
    connect(&app.dispatcher(), &Dispatcher::aboutToRun, this, [this] {
        if (!m_pressTimer.isActive())
            endHoverHighlight();
    });
    connect(&app, &Application::modifiedStateChanged, this, [this] {
        refreshSaveIndicator();
        refreshSaveAllIndicator();
    });
    connect(&app, &Application::documentListChanged, this, [this] {
        refreshSaveIndicator();
        refreshSaveAllIndicator();
        hookDocumentPanes();
    });
    connect(&app, &Application::settingsLoaded, this, [this] {
        refreshCustomButtonIcons();
        setLevel(m_app.state().toolbarLevel);
    });
    // Pointer moves over the empty MDI area end the highlight and clear the message.
    if (MainWindow *main = app.mainWindow())
        main->mdiArea()->viewport()->installEventFilter(this);
}

Toolbar::~Toolbar()
{
    // A palette is a window of its own that ends itself when it closes; one
    // still open goes with the toolbar.
    delete m_palette.data();
}

void Toolbar::buildRows()
{
    // Each row holds its grip, then its buttons in table order, a separator after each group's
    // last entry, and a trailing stretch that keeps the buttons left-aligned.
    QHBoxLayout *layouts[3];
    for (int r = 0; r < 3; ++r) {
        m_rows[r] = new QWidget(this);
        m_rows[r]->setObjectName(QStringLiteral("ToolbarRow%1").arg(r + 1));
        // The free area of a row is the toolbar's free area.
        m_rows[r]->setMouseTracking(true);
        m_rows[r]->installEventFilter(this);
        layouts[r] = new QHBoxLayout(m_rows[r]);
        layouts[r]->setContentsMargins(1, 0, 4, 0);
        layouts[r]->setSpacing(1);
        m_grips[r] = new ToolbarGrip(r, m_rows[r]);
        layouts[r]->addWidget(m_grips[r]);
        layouts[r]->addSpacing(2);
        // Hovering a grip shows GripMessage and leaves any info window open.
        connect(m_grips[r], &ToolbarGrip::hovered, this, [this] { leave(Area::Grip); });
        connect(m_grips[r], &ToolbarGrip::doubleClicked, this, [this](int grip) {
            // A double click on the first grip runs TOOLBAR}NEXT; the others set the level to the
            // grip's number, 1 or 2.
            if (grip == 0)
                m_app.runCommand(kw::command(kw::Toolbar, "NEXT"));
            else
                menuentries::toolbarLevel(m_app, grip);
        });
    }
    for (const ToolbarButtonEntry &entry : toolbarlayout::buttons()) {
        // Table rows are numbered from 1.
        QHBoxLayout *layout = layouts[entry.row - 1];
        // Custom buttons start without a picture; refreshCustomButtonIcons supplies their overlay.
        const QIcon icon = entry.action == ToolbarAction::CustomButton
                               ? QIcon()
                               : toolbaricons::buttonIcon(entry.icon, entry.themeIcon);
        auto *b = new ToolbarButton(entry.index, icon, isPaletteButton(entry.action), m_rows[entry.row - 1]);
        b->setAccessibleName(hoverMessage(entry.index));
        layout->addWidget(b, 0, Qt::AlignVCenter);
        if (entry.endsGroup) {
            QFrame *line = groupSeparator(m_rows[entry.row - 1]);
            line->setMouseTracking(true);
            line->installEventFilter(this);
            layout->addWidget(line);
        }
        // Keyed by the table index, the same index the hover and press signals carry.
        m_buttons.insert(entry.index, b);
        connect(b, &ToolbarButton::hovered, this, &Toolbar::hover);
        connect(b, &ToolbarButton::pressed, this, &Toolbar::press);
    }
    for (QHBoxLayout *layout : layouts)
        layout->addStretch(1);
}

ToolbarButton *Toolbar::markingButton(ChangedMark mark) const
{
    const ToolbarButtonEntry *entry = toolbarlayout::markingButton(mark);
    return entry ? button(entry->index) : nullptr;
}

// Numbers outside 0 to 2 give null.
ToolbarGrip *Toolbar::grip(int number) const { return (number >= 0 && number < 3) ? m_grips[number] : nullptr; }

// Rows are placed by hand at twip offsets rather than by a layout, so the toolbar's fixed height
// alone decides how many rows show.
void Toolbar::resizeEvent(QResizeEvent *)
{
    const double dpi = logicalDpiY();
    for (int r = 0; r < 3; ++r)
        m_rows[r]->setGeometry(0, twips::toPixels(RowPitchTwips * r, dpi), width(), twips::toPixels(RowHeightTwips, dpi));
}

void Toolbar::setLevel(int level)
{
    // A level outside 1 to 3 becomes 3; for example 0 or 5 shows all three rows.
    m_level = (level >= 1 && level <= 3) ? level : 3;
    // Rows beyond the height are cut off.
    setFixedHeight(twips::toPixels(windowrules::toolbarHeightTwips(m_level), logicalDpiY()));
}

QString Toolbar::hoverMessage(int index) const
{
    const ToolbarButtonEntry *entry = toolbarlayout::button(index);
    if (!entry)
        return {};
    // A custom button's text comes from the settings record numbered by entry->number, counted
    // from 1.
    if (entry->action == ToolbarAction::CustomButton)
        return m_app.state().settings.customButtons[entry->number - 1].description;
    return entry->message;
}

QRect Toolbar::buttonOnScreen(int index) const
{
    ToolbarButton *b = button(index);
    // An unknown index gives an empty rectangle.
    return b ? QRect(b->mapToGlobal(QPoint(0, 0)), b->size()) : QRect();
}

void Toolbar::draw(int index, ToolbarButton::Picture picture)
{
    if (ToolbarButton *b = button(index))
        b->setPicture(picture);
}

void Toolbar::hover(int index)
{
    // Hovers are ignored while a press is pending so the sunk button is not redrawn.
    if (m_pressed)
        return;
    m_hoverTimer.stop();
    m_infoTimer.stop();
    m_recordedButton = buttonOnScreen(index);
    // Moving to another button closes the info window so it never describes the previous one.
    if (index != m_infoButton) {
        m_infoButton = index;
        closeHoverInfo();
    }
    // The previous button is drawn plain before the new one is highlighted, so only one button is
    // raised at a time.
    draw(m_hovered, ToolbarButton::Picture::Normal);
    m_pressed = false;
    draw(index, ToolbarButton::Picture::Hover);
    m_hovered = index;
    m_app.runCommand(kw::command(kw::Message, hoverMessage(index)));
    m_hoverTimer.start();
}

void Toolbar::endHoverHighlight()
{
    draw(m_hovered, ToolbarButton::Picture::Normal);
    m_pressed = false;
    m_hoverTimer.stop();
}

void Toolbar::leave(Area area)
{
    // Leaving does nothing while a press is pending, so the sunk button still completes.
    if (m_pressTimer.isActive())
        return;
    endHoverHighlight();
    switch (area) {
    case Area::ToolbarFreeArea:
        m_infoTimer.stop();
        closeHoverInfo();
        break;
    case Area::MainWindowFreeArea:
        // An empty message clears the status text when the pointer reaches the document area.
        m_app.runCommand(kw::command(kw::Message, ""));
        m_infoTimer.stop();
        closeHoverInfo();
        break;
    case Area::Grip:
        // The grip shows its own message and keeps the info window open.
        m_app.runCommand(kw::command(kw::Message, GripMessage));
        break;
    }
}

void Toolbar::press(int index, Qt::MouseButton mouseButton)
{
    if (mouseButton == Qt::RightButton) {
        // A right click opens the info window at once, whether or not hover information is
        // enabled.
        showHoverInfo();
        return;
    }
    // Other mouse buttons, a second press while one is pending, and unknown indexes are ignored.
    if (mouseButton != Qt::LeftButton || m_pressed || !button(index))
        return;
    if (index != m_hovered) {  // a press without a preceding move still ends raised
        draw(m_hovered, ToolbarButton::Picture::Normal);
        m_hovered = index;
        m_recordedButton = buttonOnScreen(index);
    }
    m_pressed = true;
    m_pressedIndex = index;
    draw(index, ToolbarButton::Picture::Pressed);
    // The button stays sunken until the press timer runs out; then the press
    // completes (finishPress).
    m_pressTimer.start();
}

void Toolbar::finishPress()
{
    // The pending index is reset to -1 before the action runs, so nothing started by the command
    // sees the old press.
    const int index = std::exchange(m_pressedIndex, -1);
    perform(index);
    // Events run first so the command's effects settle before the pointer is checked again.
    m_app.letEventsRun();
    // The command ended the highlight; the button is raised again while the pointer stays on it.
    ToolbarButton *b = button(index);
    // Raised again only if the pointer is still over this button, no other button took the hover
    // and no new press started.
    if (b && b->testAttribute(Qt::WA_UnderMouse) && m_hovered == index && !m_pressed) {
        draw(index, ToolbarButton::Picture::Hover);
        m_hoverTimer.start();
    }
}

void Toolbar::perform(int index)
{
    const ToolbarButtonEntry *entry = toolbarlayout::button(index);
    if (!entry)
        return;
    AppState &state = m_app.state();
    switch (entry->action) {
    case ToolbarAction::Command:
    case ToolbarAction::CustomButton:
        m_app.runCommand(entry->command);
        break;
    case ToolbarAction::NewDocument:
        m_app.runCommand(entry->command);
        refreshSaveAllIndicator();
        break;
    case ToolbarAction::RepeatLastHtml:
        // Nothing runs when there is no last tag to repeat.
        if (const QString command = insertion::repeatLastTagCommand(state); !command.isEmpty())
            m_app.runCommand(command);
        break;
    case ToolbarAction::SideBar:
        // The button toggles the side bar from its current visibility.
        if (m_app.mainWindow()->isPanelVisible(MainWindow::Panel::SideBar)) {
            m_app.runCommand(kw::command(kw::Sidebar, "OFF"));
        } else {
            // SIDEBAR}ON refreshes the side bar itself.
            m_app.runCommand(kw::command(kw::Sidebar, "ON"));
        }
        break;
    case ToolbarAction::ColourPalette:
        openColourPalette(index);
        break;
    case ToolbarAction::CustomTags:
        if (m_customTagsPalette) {
            // Its own left, with the top and height of the colour creator button of the same row.
            const QRect own = buttonOnScreen(index);
            const ToolbarButtonEntry *colourCreator = toolbarlayout::firstButton(ToolbarAction::ColourPalette);
            // With no colour creator button, index -1 gives an empty rectangle.
            const QRect colours = buttonOnScreen(colourCreator ? colourCreator->index : -1);
            const QRect anchor(own.left(), colours.top(), own.width(), colours.height());
            // The callback gets a point 60 twips right of the anchor's left, just below its
            // bottom.
            m_customTagsPalette(QPoint(anchor.left() + twips::toPixels(PaletteShiftTwips, logicalDpiX()),
                                       anchor.bottom() + 1));
        }
        break;
    case ToolbarAction::TagPalette:
        openTagPalette(entry->number, index);
        break;
    }
}

QPoint Toolbar::palettePosition(int buttonIndex, const QSize &size) const
{
    const QRect onScreen = buttonOnScreen(buttonIndex);
    QScreen *screen = button(buttonIndex) ? button(buttonIndex)->screen() : nullptr;
    // Without a screen the bounding area is a 65536-pixel square.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    return toolbarlayout::popupPosition(onScreen, size, area, twips::toPixels(PaletteShiftTwips, logicalDpiX()));
}

void Toolbar::showPalette(QWidget *palette, int buttonIndex)
{
    // The QPointer is null if the previous palette already closed itself, and deleting null does
    // nothing.
    delete m_palette.data();  // only one palette is open at a time
    m_palette = palette;
    // Not adjustSize(): that would clip a window to two thirds of the screen.
    palette->resize(palette->sizeHint());
    palette->move(palettePosition(buttonIndex, palette->size()));
    palette->show();
    palette->activateWindow();
}

void Toolbar::openTagPalette(int number, int buttonIndex)
{
    showPalette(new TagPalette(m_app.env(), number), buttonIndex);
}

void Toolbar::openColourPalette(int buttonIndex)
{
    // m_recent is passed to every colour palette the toolbar opens.
    showPalette(new ColourPalette(m_app.env(), m_recent), buttonIndex);
}

void Toolbar::focusActiveDocument()
{
    if (EditorPane *pane = m_app.focusedPane())
        pane->setFocus();
}

void Toolbar::showHoverInfo()
{
    // Focus is given back to the document before and after showing, so the info window does not
    // keep it.
    focusActiveDocument();
    m_info->setInfoText(m_app.state().lastStatusMessage);
    m_app.letEventsRun();
    QScreen *screen = button(m_hovered) ? button(m_hovered)->screen() : nullptr;
    // Bounded by the whole screen geometry, unlike palettes, which use the available area.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 16, 1 << 16);
    // The rectangle recorded at hover or press time is preferred; the live position is used only
    // when none is valid.
    const QRect anchor = m_recordedButton.isValid() ? m_recordedButton : buttonOnScreen(m_hovered);
    m_infoTimer.stop();
    m_info->showAt(toolbarlayout::infoWindowPosition(anchor, m_info->size(), area,
                                                     twips::toPixels(InfoGapTwips, logicalDpiX())));
    focusActiveDocument();
}

void Toolbar::closeHoverInfo()
{
    if (m_info->isVisible())
        m_info->hide();
}

void Toolbar::setHoverInfoEnabled(bool enabled)
{
    m_hoverInfoEnabled = enabled;
    if (!enabled)
        m_infoTimer.stop();
}

void Toolbar::refreshSaveAllIndicator()
{
    bool anyChanged = false;
    for (DocumentWindow *doc : m_app.openDocuments())
        anyChanged = anyChanged || m_app.isModified(doc->index());
    if (ToolbarButton *b = markingButton(ChangedMark::AnyDocument))
        b->setChangedMark(anyChanged);
}

void Toolbar::refreshSaveIndicator()
{
    DocumentWindow *doc = m_app.activeDocument();
    if (ToolbarButton *b = markingButton(ChangedMark::ActiveDocument))
        b->setChangedMark(doc && doc->isModified());
}

void Toolbar::refreshCustomButtonIcons()
{
    const auto &records = m_app.state().settings.customButtons;
    const QVector<int> &customSlots = toolbarlayout::customButtonSlots();
    // Custom slot n pairs with settings record n.
    for (int n = 0; n < customSlots.size(); ++n)
        if (ToolbarButton *b = button(customSlots[n])) {
            b->setOverlayIcon(toolbaricons::customIcon(records[n].iconIndex));
            b->setAccessibleName(records[n].description);
        }
}

void Toolbar::hookDocumentPanes()
{
    for (DocumentWindow *doc : m_app.openDocuments()) {
        EditorPane *pane = doc->currentPane();
        // Only each document's current pane is hooked, and each pane only once, on every change of
        // the document list.
        if (!pane || pane->property(PaneHookedProperty).toBool())
            continue;
        pane->setProperty(PaneHookedProperty, true);
        connect(pane, &EditorPane::mouseMovedOver, this, [this] { leave(Area::MainWindowFreeArea); });
    }
}

void Toolbar::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the toolbar's own free area ends the highlight and closes the info window.
    leave(Area::ToolbarFreeArea);
    event->accept();
}

void Toolbar::mousePressEvent(QMouseEvent *event)
{
    // A click on a free area hands focus back to the document.
    focusActiveDocument();
    event->accept();
}

bool Toolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_app.mainWindow())
        return false;  // the main window is going
    const bool mdiArea = watched == m_app.mainWindow()->mdiArea()->viewport();
    // Only moves with no mouse button held end the highlight, so a drag does not.
    if (event->type() == QEvent::MouseMove && !static_cast<QMouseEvent *>(event)->buttons())
        leave(mdiArea ? Area::MainWindowFreeArea : Area::ToolbarFreeArea);
    else if (event->type() == QEvent::MouseButtonPress && !mdiArea)
        focusActiveDocument();
    return QWidget::eventFilter(watched, event);
}

void applyToolbarLevel(Application &app, int level)
{
    // One road for grips and the TOOLBARS command: the main window records the
    // level and tells the toolbar.
    if (app.mainWindow())
        app.mainWindow()->setToolbarLevel(level);
}

void refreshCustomButtonIcons(Application &app)
{
    // For callers that hold only the Application; does nothing without a main window or toolbar.
    if (Toolbar *toolbar = (app.mainWindow() ? app.mainWindow()->toolbar() : nullptr))
        toolbar->refreshCustomButtonIcons();
}
