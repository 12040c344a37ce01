#pragma once

#include "document/pageload.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolButton;

/// The status bar's report of a page being opened: after a moment, the
/// page's name, a progress bar and a Cancel button (Esc does the same). Gone
/// with the object.
class OpeningProgress : public QObject
{
public:
    static constexpr const char *Caption = "Opening %1";
    /// Shown when the opening takes longer than this.
    static constexpr int ShowAfterMs = 300;

    OpeningProgress(QStatusBar *bar, const QString &name, pageload::Progress &progress);
    ~OpeningProgress() override;

    QToolButton *cancelButton() const { return m_cancel; }

private:
    void update();

    pageload::Progress &m_progress;
    QPointer<QStatusBar> m_bar;
    QLabel *m_label = nullptr;
    QProgressBar *m_meter = nullptr;
    QToolButton *m_cancel = nullptr;
    QTimer *m_timer = nullptr;
    int m_elapsedMs = 0;
};
