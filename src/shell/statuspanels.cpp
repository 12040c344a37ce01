#include "shell/statuspanels.h"

#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTime>

StatusPanels::StatusPanels(Application &app, QObject *parent) : QObject(parent), m_app(app)
{
    QStatusBar *bar = app.mainWindow()->statusBar();
    auto panel = [bar](const char *name, const QString &widest) {
        auto *label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 14);
        bar->addPermanentWidget(label);
        return label;
    };
    m_insert = panel("StatusPanelInsert", QString::fromLatin1(InsertText));
    m_caps = panel("StatusPanelCaps", QString::fromLatin1(CapsText));
    m_time = panel("StatusPanelTime", QStringLiteral("00:00"));
    m_time->setCursor(Qt::PointingHandCursor);
    m_time->installEventFilter(this);
    // The main window would let the bar shrink below its panels, which then
    // overlap: the bar (and so the window) is never narrower than they need.
    m_bar = bar;
    bar->installEventFilter(this);
    // The key states follow the key presses the application sees.
    qApp->installEventFilter(this);

    m_clock.setInterval(1000);  // the minute shows within a second of changing
    connect(&m_clock, &QTimer::timeout, this, &StatusPanels::showTime);
    m_clock.start();
    showStates();
    showTime();
}

void StatusPanels::showStates()
{
    // A panel whose key is off shows its text greyed, as the classic status bar did.
    // The colours come from the status bar, whose palette the panels never change.
    const QPalette &bar = m_app.mainWindow()->statusBar()->palette();
    const QColor off = bar.color(QPalette::Disabled, QPalette::WindowText);
    const QColor on = bar.color(QPalette::Active, QPalette::WindowText);
    m_insert->setText(QString::fromLatin1(InsertText));
    m_caps->setText(QString::fromLatin1(CapsText));
    for (auto [label, keyOn] : {std::pair{m_insert, m_insertOn}, std::pair{m_caps, m_capsOn}}) {
        QPalette pal = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::WindowText, keyOn ? on : off);
        label->setPalette(pal);
    }
}

void StatusPanels::showTime()
{
    m_time->setText(QTime::currentTime().toString(QStringLiteral("H:mm")));
}

bool StatusPanels::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        if (QLayout *layout = m_bar->layout())
            m_bar->setMinimumWidth(layout->totalMinimumSize().width());
    if (watched == m_time && event->type() == QEvent::MouseButtonRelease) {
        m_app.runCommand(QStringLiteral("TIMEDATE"));
        return true;
    }
    // A key press reaches its window before the focused widget: count it there once.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && key->key() == Qt::Key_Insert) {
            m_insertOn = !m_insertOn;
            showStates();
        } else if (!key->isAutoRepeat() && key->key() == Qt::Key_CapsLock) {
            m_capsOn = !m_capsOn;
            showStates();
        }
    }
    return QObject::eventFilter(watched, event);
}
