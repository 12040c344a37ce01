/*
 * A frameless tool window listing the custom tags, which deletes itself when closed. Choosing a
 * line by mouse or keyboard copies a paired tag into the state's drag texts. A double-click puts
 * the tag into the current editor pane. The Edit button runs the Custom Tags dialog and then
 * refills the list. The window closes as soon as it loses activation, except while that dialog is
 * open. openCustomTagsPulldown creates it, fits it onto a screen, then shows and activates it.
 */
#include "palettes/customtagspulldown.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "palettes/colourchoice.h"
#include "palettes/customtag.h"
#include "palettes/customtagsdialog.h"
#include "palettes/draglist.h"
#include "platform/colourvalue.h"

#include <QEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace customtags {

// An out-of-range index does nothing.
void selectForDrag(ActionEnv &env, int index)
{
    AppState &state = env.state;
    if (index < 0 || index >= state.part<CustomTags>().size())
        return;
    const CustomTag &tag = state.part<CustomTags>()[index];
    // A single tag leaves the drag texts as they were.
    if (tag.closingTag.isEmpty())
        return;
    state.dragOpenText = tag.startTag;
    state.dragCloseText = tag.closingTag;
}

void insertIntoPane(ActionEnv &env, int index)
{
    AppState &state = env.state;
    EditorPane *pane = env.documents.currentPane();
    if (!pane || index < 0 || index >= state.part<CustomTags>().size())
        return;
    // The start is read before setSelText replaces the selection, which changes where the
    // selection lies.
    const int start = pane->selStart();
    const Insertion ins = insertion(state.part<CustomTags>()[index], pane->selText(), state.keepSelectedTextWorking);
    pane->setSelText(ins.text);
    if (ins.reselect)
        pane->select(start + int(ins.selectFrom), int(ins.selectLength));
    pane->setFocus();
}

}  // namespace customtags

CustomTagsPulldown::CustomTagsPulldown(ActionEnv &env, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_env(env)
{
    setObjectName(QStringLiteral("frmCustomPulldown"));
    setWindowTitle(tr("Custom Tags"));
    // Closing deletes the window, so a pointer from openCustomTagsPulldown is valid only until it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    m_list = new DragList(env.state, this);
    m_list->setObjectName(QStringLiteral("lstCustom"));
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, colourvalue::toQColor(env.state.settings.pulldownBackColour));
    m_list->setPalette(pal);
    m_list->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 10);
    // A line selected by mouse or keyboard fills the drag slots.
    connect(m_list, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { customtags::selectForDrag(m_env, m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { customtags::selectForDrag(m_env, row); });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { customtags::insertIntoPane(m_env, m_list->row(item)); });

    m_edit = new QPushButton(tr(EditCaption), this);
    connect(m_edit, &QPushButton::clicked, this, [this] {
        // The modal dialog takes the activation; the pull-down stays for the refill.
        m_inDialog = true;
        showCustomTags(m_env, this);
        m_inDialog = false;
        // The dialog may have added, edited or deleted tags, so the list is rebuilt from the
        // state.
        fill();
        activateWindow();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_edit);
    fill();
}

void CustomTagsPulldown::fill()
{
    m_list->clear();
    for (const CustomTag &tag : m_env.state.part<CustomTags>())
        m_list->addItem(tag.displayLine());
}

void CustomTagsPulldown::placeAt(const QPoint &pos)
{
    // The window is sized first, so that width() and height() below are the ones being fitted.
    resize(sizeHint());
    QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint p = pos;
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The window is kept inside the available area; with left 0, right 1919 and width 300, an
        // x of 1800 becomes 1620. std::max keeps the upper bound at or above the lower one when
        // the window is wider than the area.
        p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    }
    move(p);
}

bool CustomTagsPulldown::event(QEvent *event)
{
    // Losing activation closes the window, and with it deletes it, unless the Custom Tags dialog
    // is open.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_inDialog)
        close();
    return QWidget::event(event);
}

CustomTagsPulldown *openCustomTagsPulldown(ActionEnv &env, const QPoint &pos)
{
    auto *pulldown = new CustomTagsPulldown(env, env.documents.dialogParent());
    pulldown->placeAt(pos);
    pulldown->show();
    // Activating the window at once makes a later click elsewhere deactivate it, which closes it.
    pulldown->activateWindow();
    return pulldown;
}
