#pragma once

#include <QWidget>

/// The grip at the start of a toolbar row: a hover area whose double click
/// closes or shortens the toolbar.
class ToolbarGrip : public QWidget
{
    Q_OBJECT
public:
    ToolbarGrip(int number, QWidget *parent = nullptr);
    int number() const { return m_number; }
    QSize sizeHint() const override;

signals:
    void hovered(int number);
    void doubleClicked(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_number;
};
