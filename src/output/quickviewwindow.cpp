/*
 * Builds the Quick View dialog: the icon label and the Close button stacked on the left, and the
 * page viewer filling the rest, at a fixed size. The constructor starts loading url at once. The
 * event filter on the icon turns a mouse release into a load of the home page.
 */
#include "output/quickviewwindow.h"

#include "output/pageview.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr const char *IconResource = ":/icons/browser.svg";
constexpr int IconSize = 32;
// The window's fixed size, kept within the screen.
constexpr int PreferredWidth = 900;
constexpr int PreferredHeight = 680;
}  // namespace

QuickViewWindow::QuickViewWindow(const QUrl &url, const QUrl &homePage, QWidget *parent)
    : QDialog(parent), m_homePage(homePage)
{
    setObjectName(QStringLiteral("Browser"));
    setWindowTitle(QString::fromLatin1(Caption));
    // A fixed-size dialog with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(QIcon(QString::fromLatin1(IconResource)).pixmap(IconSize, IconSize));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(tr("Vornic HTML Home"));
    // A QLabel has no clicked signal, so the dialog watches the icon's events itself.
    icon->installEventFilter(this);
    m_icon = icon;

    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    m_view = PageView::create(this);
    m_view->setObjectName(QStringLiteral("Webster1"));

    auto *side = new QVBoxLayout;
    side->addWidget(icon, 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(m_close);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(side);
    // A stretch of 1 gives the viewer all the spare width.
    layout->addWidget(m_view, 1);

    QSize size(PreferredWidth, PreferredHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    setFixedSize(size);

    m_view->load(url);
}

bool QuickViewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_icon && event->type() == QEvent::MouseButtonRelease) {
        m_view->load(m_homePage);
        // Returning true consumes the release, so the label does nothing more with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
