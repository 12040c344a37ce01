/*
 * Shows the status bar's report of a page being opened. It copies progress from a counter that the
 * loading thread updates and lets the user ask that thread to stop. The widgets are created
 * hidden, and a 50 ms timer refreshes the meter. Once the opening has taken ShowAfterMs, the timer
 * shows the widgets. Cancel only sets the shared flag; the load stops at its next check of it. The
 * widgets are deleted with this object while the status bar still exists.
 */
#include "document/openingprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {
constexpr int TickMs = 50;
}

OpeningProgress::OpeningProgress(QStatusBar *bar, const QString &name, pageload::Progress &progress)
    : m_progress(progress), m_bar(bar)
{
    // Without a status bar there are no widgets and no timer, and m_bar stays null, so update and
    // the destructor return at once.
    if (!bar)
        return;
    m_label = new QLabel(QString::fromLatin1(Caption).arg(name), bar);
    m_label->setObjectName(QStringLiteral("openingLabel"));
    m_label->setTextFormat(Qt::PlainText);
    m_meter = new QProgressBar(bar);
    m_meter->setObjectName(QStringLiteral("openingProgress"));
    // The range matches the per-mille counter that the loader fills, which ends at 1000.
    m_meter->setRange(0, 1000);
    m_meter->setTextVisible(false);
    m_meter->setMaximumWidth(160);
    m_cancel = new QToolButton(bar);
    m_cancel->setObjectName(QStringLiteral("openingCancel"));
    m_cancel->setText(QObject::tr("Cancel"));
    m_cancel->setToolTip(QObject::tr("Stop opening the page (Esc)"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    QObject::connect(m_cancel, &QToolButton::clicked, this, [this] { m_progress.cancel = true; });
    for (QWidget *w : {static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_meter), static_cast<QWidget *>(m_cancel)}) {
        bar->addPermanentWidget(w);
        w->hide();
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(TickMs);
    QObject::connect(m_timer, &QTimer::timeout, this, &OpeningProgress::update);
    m_timer->start();
}

OpeningProgress::~OpeningProgress()
{
    // When the status bar is already gone, the QPointer is null and its child widgets went with
    // it, so they are not deleted a second time.
    if (!m_bar)
        return;
    delete m_label;
    delete m_meter;
    delete m_cancel;
}

void OpeningProgress::update()
{
    if (!m_bar)
        return;
    // Time is counted in ticks, not read from a clock: with 50 ms ticks and ShowAfterMs at 300,
    // the widgets appear on the sixth tick.
    m_elapsedMs += TickMs;
    m_meter->setValue(m_progress.permille.load());
    if (m_elapsedMs >= ShowAfterMs && !m_meter->isVisible()) {
        // A page opened before the main window is first shown (one named when
        // the editor starts) shows how far it is all the same: the window
        // comes now, not only once the page is open.
        if (QWidget *window = m_bar->window(); !window->isVisible())
            window->show();
        m_label->show();
        m_meter->show();
        m_cancel->show();
    }
}
