#pragma once

#include <QIcon>
#include <QWidget>

/// One picture button of the toolbar. It shows one of three pictures — flat,
/// raised (hover) or sunken (pressed) — all painted from the same icon, and
/// reports pointer movement and presses to the toolbar, which owns the logic.
class ToolbarButton : public QWidget
{
    Q_OBJECT
public:
    enum class Picture { Normal, Hover, Pressed };

    ToolbarButton(int index, const QIcon &icon, bool dropDown, QWidget *parent = nullptr);

    int index() const { return m_index; }
    Picture picture() const { return m_picture; }
    void setPicture(Picture picture);

    /// A picture drawn over the button face (the custom button icons).
    void setOverlayIcon(const QIcon &icon);
    QIcon overlayIcon() const { return m_overlay; }
    /// The changed-state mark of the Save and Save All buttons.
    void setChangedMark(bool changed);
    bool changedMark() const { return m_changed; }

    QSize sizeHint() const override;

signals:
    void hovered(int index);
    void pressed(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_index;
    QIcon m_icon;
    QIcon m_overlay;
    bool m_dropDown;
    bool m_changed = false;
    Picture m_picture = Picture::Normal;
};
