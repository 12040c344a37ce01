#pragma once

#include "palettes/colourchoice.h"
#include "shell/toolbarbutton.h"
#include "shell/toolbarbuttons.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class Application;
class ToolbarGrip;
class ToolbarInfo;

/// The toolbar panel (picToolbar): three rows of picture buttons that send
/// commands or open the pull-down palettes, with the hover and press effects,
/// the hover information window and the Save / Save All indicators.
class Toolbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PressMs = 100;
    static constexpr int HoverMs = 1500;
    static constexpr int HoverInfoMs = 1500;
    static constexpr const char *GripMessage = "Double Click to Close Toolbar";

    /// Where the pointer went when it left a button.
    enum class Area { ToolbarFreeArea, Grip, MainWindowFreeArea };

    explicit Toolbar(Application &app, QWidget *parent = nullptr);
    ~Toolbar() override;

    /// Hover(i): the pointer moves over button \a index.
    void hover(int index);
    /// Press(i, button): a mouse button goes down on button \a index. A left
    /// press sinks the button and returns; its command runs when the press
    /// timer runs out (PressMs later), through the normal event loop.
    void press(int index, Qt::MouseButton button);
    /// The pointer left the hovered button for \a area.
    void leave(Area area);

    /// Toolbar level: 1, 2 or 3 rows (390, 790 or 1190 twips high).
    void setLevel(int level);
    int level() const { return m_level; }

    /// RefreshSaveAllIndicator.
    void refreshSaveAllIndicator();
    /// The Save button's picture for the active document.
    void refreshSaveIndicator();
    /// RefreshCustomButtonIcons.
    void refreshCustomButtonIcons();

    /// Enabled at the end of start-up and on activation, disabled on deactivation.
    void setHoverInfoEnabled(bool enabled);
    bool isHoverInfoEnabled() const { return m_hoverInfoEnabled; }

    /// The custom tags palette belongs to another part of the program; it
    /// plugs in here. The opener gets the top-left corner in screen pixels.
    void setCustomTagsPaletteOpener(std::function<void(const QPoint &)> opener)
    {
        m_customTagsPalette = std::move(opener);
    }

    ToolbarButton *button(int index) const { return m_buttons.value(index); }
    ToolbarGrip *grip(int number) const;
    ToolbarInfo *infoWindow() const { return m_info.get(); }
    QWidget *openPalette() const { return m_palette; }
    int hoveredIndex() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    bool isPressTimerRunning() const { return m_pressTimer.isActive(); }
    bool isHoverTimerRunning() const { return m_hoverTimer.isActive(); }
    /// The colour palette's recent row, kept while the program runs.
    colourchoice::RecentColours &recentColours() { return m_recent; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRows();
    void draw(int index, ToolbarButton::Picture picture);
    void finishPress();
    void perform(int index);
    ToolbarButton *markingButton(ChangedMark mark) const;
    QString hoverMessage(int index) const;
    QRect buttonOnScreen(int index) const;
    void showHoverInfo();
    void closeHoverInfo();
    void endHoverHighlight();
    void openTagPalette(int number, int buttonIndex);
    void openColourPalette(int buttonIndex);
    QPoint palettePosition(int buttonIndex, const QSize &size) const;
    void showPalette(QWidget *palette, int buttonIndex);
    void hookDocumentPanes();
    void focusActiveDocument();

    Application &m_app;
    QWidget *m_rows[3] = {};
    ToolbarGrip *m_grips[3] = {};
    QHash<int, ToolbarButton *> m_buttons;
    std::unique_ptr<ToolbarInfo> m_info;  // a window of its own
    QPointer<QWidget> m_palette;
    colourchoice::RecentColours m_recent;
    QTimer m_pressTimer;  // Timer1
    QTimer m_hoverTimer;  // Timer2
    QTimer m_infoTimer;   // Timer4
    int m_level = 3;
    int m_hovered = 0;
    int m_infoButton = -1;
    int m_pressedIndex = -1;  // the button of the press under way
    bool m_pressed = false;
    bool m_hoverInfoEnabled = false;
    QRect m_recordedButton;
    std::function<void(const QPoint &)> m_customTagsPalette;
};

/// Sets the toolbar level (rows): the main window records it and tells the toolbar.
void applyToolbarLevel(Application &app, int level);

/// RefreshCustomButtonIcons for the application's toolbar.
void refreshCustomButtonIcons(Application &app);
