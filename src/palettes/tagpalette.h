#pragma once

#include <QWidget>

struct ActionEnv;
struct PaletteTable;

/// A pull-down tag palette: a borderless pop-up listing the entries of one of
/// the eleven palette tables in columns. A click sends the entry's command;
/// the palette closes after a click or as soon as it loses the focus.
class TagPalette : public QWidget
{
    Q_OBJECT
public:
    TagPalette(ActionEnv &env, int number, QWidget *parent = nullptr);

    int number() const { return m_number; }
    /// The highlighted entry, -1 for none.
    int hoverIndex() const { return m_hover; }
    int pressedIndex() const { return m_pressed; }
    /// The rectangle of entry \a index in the palette's coordinates.
    QRect entryRect(int index) const;
    /// The entry at \a pos, or -1.
    int entryAt(const QPoint &pos) const;
    /// The colour entry \a index is painted in now.
    QColor entryBackground(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void layoutEntries();
    void setHover(int index);
    void choose(int index);

    ActionEnv &m_env;
    int m_number;
    const PaletteTable &m_table;
    QVector<QRect> m_rects;  // by entry index
    QSize m_size;
    int m_hover = -1;
    int m_pressed = -1;
    bool m_done = false;
};
