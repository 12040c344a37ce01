/*
 * Lists the files of the HTML or art home folder in a coloured list and turns a held press on a
 * name into a drag of an anchor or image tag. A press stores the tag text in the application state
 * and starts a single-shot timer. When the timer fires, the drag starts only if the left button is
 * still down; a release on the list or a double click stops the timer first. refresh rereads the
 * settings every time, so a mode switch or folder choice shows at once.
 */
#include "shell/sidebar.h"

#include "command/keywords.h"
#include "document/editorpane.h"
#include "document/locallink.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QDrag>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor HtmlListColour(255, 255, 0);  // &H0000FFFF&
const QColor ArtListColour(0, 255, 0);     // &H0000FF00&
// Default width in twips, which sizeHint converts with the logical horizontal DPI; at 96 DPI, 2700
// / 1440 × 96 gives 180 pixels.
constexpr int SideBarWidthTwips = 2700;
}  // namespace

SideBar::SideBar(Application &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("SideBarPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    m_folderButton = new QPushButton(QString::fromLatin1(FolderCaption), this);
    m_folderButton->setObjectName(QStringLiteral("Command3"));
    m_modeButton = new QPushButton(QString::fromLatin1(ArtCaption), this);
    m_modeButton->setObjectName(QStringLiteral("Command4"));
    for (QPushButton *b : {m_folderButton, m_modeButton}) {
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("File1"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setAutoFillBackground(true);
    // The filter sits on the viewport because mouse releases reach the viewport rather than the
    // list; eventFilter uses them to cancel a pending drag.
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list, 1);
    setMinimumWidth(140);

    // Single-shot, so each press gives at most one drag attempt.
    m_dragTimer.setSingleShot(true);
    m_dragTimer.setInterval(DragStartMs);
    connect(&m_dragTimer, &QTimer::timeout, this, [this] {
        // Only a press still held after the delay becomes a drag.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            startDrag();
    });
    connect(m_modeButton, &QPushButton::clicked, this, &SideBar::toggleMode);
    connect(m_folderButton, &QPushButton::clicked, this, &SideBar::chooseFolder);
    connect(m_list, &QListWidget::itemPressed, this, &SideBar::onItemPressed);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SideBar::onItemDoubleClicked);
}

QSize SideBar::sizeHint() const
{
    // Wide enough for the two buttons and ordinary file names, no wider.
    return {twips::toPixels(SideBarWidthTwips, logicalDpiX()), QWidget::sizeHint().height()};
}

QColor SideBar::listColour() const { return m_mode == Mode::Html ? HtmlListColour : ArtListColour; }

void SideBar::setMode(Mode mode)
{
    m_mode = mode;
    refresh();
}

void SideBar::toggleMode() { setMode(m_mode == Mode::Html ? Mode::Art : Mode::Html); }

void SideBar::chooseFolder()
{
    // The folder prompt is told which home folder to ask for, then the list is reread and the
    // settings saved.
    m_app.runCommand(kw::command(kw::FolderAsk, m_mode == Mode::Html ? "HTML" : "ART"));
    refresh();
    m_app.saveSettings();
}

void SideBar::refresh()
{
    Settings &s = m_app.state().settings;
    // Both home folders are ensured on every refresh, whichever mode is shown.
    m_app.ensureFolder(s.artHome);
    m_app.ensureFolder(s.htmlHome);
    s.spareFolder1 = paths::withTrailingSeparator(s.spareFolder1);
    s.spareFolder2 = paths::withTrailingSeparator(s.spareFolder2);

    if (m_mode == Mode::Html) {
        // The mode button is labelled with the other mode, the one a click switches to.
        m_modeButton->setText(QString::fromLatin1(ArtCaption));
        // If the default extension is empty, the leading ';' gives an empty part that the split
        // below drops.
        m_pattern = s.defaultExtension + QLatin1String(HtmlPatternTail);
        m_folder = s.htmlHome;
    } else {
        m_modeButton->setText(QString::fromLatin1(HtmlCaption));
        m_pattern = QString::fromLatin1(ArtPattern);
        m_folder = s.artHome;
    }
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, listColour());
    pal.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(pal);

    // The file list: files only, patterns matched without regard to case, sorted by name.
    const QStringList names = QDir(m_folder).entryList(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts),
                                                        QDir::Files, QDir::Name | QDir::IgnoreCase);
    // A missing or unreadable folder yields no names, so the list is simply emptied.
    m_list->clear();
    m_list->addItems(names);
    m_list->setToolTip(paths::toNative(m_folder));
}

// The path joins the mode's home folder and the bare name, so it is right only for names listed
// from that folder. For example, HTML mode and "a.htm" give an anchor whose text is a.htm.
QString SideBar::dragOpenText(Mode mode, const Settings &settings, const QString &fileName)
{
    const QChar quote(QLatin1Char('"'));
    if (mode == Mode::Html)
        return QStringLiteral("<A HREF=") + quote + localPathToUrl(settings.htmlHome + fileName, settings, LocalLinkForm::Text) + quote
               + QLatin1Char('>') + fileName + QStringLiteral("</A>");
    return QStringLiteral("<IMG SRC=") + quote + localPathToUrl(settings.artHome + fileName, settings, LocalLinkForm::Text) + quote
           + QLatin1Char('>');
}

void SideBar::onItemPressed(QListWidgetItem *item)
{
    // Only a left press arms a drag; other buttons leave the stored drag text unchanged.
    if (!item || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    m_dragTimer.start();
    AppState &state = m_app.state();
    // The text is stored at press time, before any drag starts, and the close text is emptied
    // because these tags take none.
    state.dragOpenText = dragOpenText(m_mode, state.settings, item->text());
    state.dragCloseText.clear();
    // Focus goes straight back to the focused editor pane, so the list does not keep keyboard
    // focus.
    if (EditorPane *pane = m_app.focusedPane())
        pane->setFocus();
}

void SideBar::onItemDoubleClicked(QListWidgetItem *item)
{
    // A double click arrives after a press that armed the timer, so the timer is stopped here. In
    // art mode a double click does nothing more.
    m_dragTimer.stop();
    if (item && m_mode == Mode::Html)
        m_app.openFile(m_app.state().settings.htmlHome + item->text());
}

bool SideBar::eventFilter(QObject *watched, QEvent *event)
{
    // A release within 75 ms cancels the drag. Passing on the base result lets the list still
    // handle the release.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_dragTimer.stop();
    return QWidget::eventFilter(watched, event);
}

void SideBar::startDrag()
{
    // The press made this item current, while the dragged text comes from the state stored at that
    // press.
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    auto *drag = new QDrag(m_list);
    auto *mime = new QMimeData;
    // The payload is the UTF-8 tag text under the editor pane's tag drag MIME type.
    mime->setData(QString::fromLatin1(EditorPane::TagDragMimeType), m_app.state().dragOpenText.toUtf8());
    drag->setMimeData(mime);
    // The drag image is the list's own line.
    const QRect line = m_list->visualItemRect(item);
    if (line.isValid()) {
        drag->setPixmap(m_list->viewport()->grab(line));
        drag->setHotSpot(QPoint(8, line.height() / 2));
    }
    // An installed executor replaces the blocking exec. Either way the drag, parented to the list,
    // is freed later through deleteLater.
    if (m_dragExecutor)
        m_dragExecutor(*drag);
    else
        drag->exec(Qt::CopyAction);
    drag->deleteLater();
}

// Does nothing when there is no main window or no side bar yet.
void refreshSideBar(Application &app)
{
    if (SideBar *bar = (app.mainWindow() ? app.mainWindow()->sideBar() : nullptr))
        bar->refresh();
}
