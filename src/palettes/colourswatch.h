#pragma once

#include <QColor>
#include <QWidget>

/// One colour swatch of the colour palette: a sunken bordered square that
/// loses its border while the pointer is over it.
class ColourSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

signals:
    void hovered();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_colour = Qt::black;
    bool m_border = true;
    bool m_down = false;
};
