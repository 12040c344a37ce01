#pragma once

#include <QLabel>
#include <QTimer>

/// The hover information window (info): a small borderless pale yellow window
/// with one label that closes itself two seconds after it is shown.
class ToolbarInfo : public QLabel
{
    Q_OBJECT
public:
    static constexpr int LifetimeMs = 2000;

    ToolbarInfo();

    /// Takes \a text, framed by one blank each side, and sizes itself to it.
    void setInfoText(const QString &text);
    /// Shows the window at \a topLeft and starts its two-second life.
    void showAt(const QPoint &topLeft);

signals:
    void closedItself();

private:
    QTimer m_lifetime;
};
