#pragma once

#include <QListWidget>
#include <QTimer>
#include <functional>

struct AppState;
class QDrag;

/// A list whose selected entry is dragged onto an editor pane after the mouse
/// button has been held for 100 ms; releasing earlier cancels the drag. The
/// texts travel in the drag slots of the shared state, which the owner sets
/// when an entry is pressed.
class DragList : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int DragHoldMs = 100;

    explicit DragList(AppState &state, QWidget *parent = nullptr);

    bool isDragPending() const { return m_hold.isActive(); }
    /// Tests run the drag through this instead of QDrag::exec.
    void setDragExecutor(std::function<void(QDrag &)> executor) { m_executor = std::move(executor); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void beginTagDrag();

    AppState &m_state;
    QTimer m_hold;
    std::function<void(QDrag &)> m_executor;
};
