/*
 * Declares the colour pop-up widget; its accessors expose its swatches and its More button.
 */
#pragma once

#include "palettes/colourchoice.h"

#include <QWidget>

struct ActionEnv;
class ColourSwatch;
class QPushButton;

/// The colour palette: a borderless pop-up with the recent colours, 35 fixed
/// swatches and "More Colors...". Choosing a colour inserts its HTML colour
/// text into the current editor pane.
class ColourPalette : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *RecentCaption = "Recent Colors";
    static constexpr const char *MoreCaption = "More Colors...";

    ColourPalette(ActionEnv &env, colourchoice::RecentColours &recent, QWidget *parent = nullptr);

    // Null for an index out of range, as QVector::value returns.
    ColourSwatch *fixedSwatch(int index) const { return m_fixed.value(index); }
    ColourSwatch *recentSwatch(int index) const { return m_recentSwatches.value(index); }
    QPushButton *moreButton() const { return m_more; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showRecent();
    void hoverSwatch(ColourSwatch *swatch);
    void restoreBorders();
    void chooseFixed(int index);
    void chooseMore();
    void insertColour(ColourValue colour);

    ActionEnv &m_env;
    // The recent row belongs to the caller and must outlive the palette; choices are written into
    // it.
    colourchoice::RecentColours &m_recent;
    QVector<ColourSwatch *> m_fixed;
    QVector<ColourSwatch *> m_recentSwatches;
    QPushButton *m_more = nullptr;
    // The swatch in each group that is drawn without its border, or null when there is none.
    ColourSwatch *m_hoverFixed = nullptr;
    ColourSwatch *m_hoverRecent = nullptr;
    // Set by the first insertColour, so one pop-up inserts at most once.
    bool m_done = false;
};
