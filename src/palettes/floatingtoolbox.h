#pragma once

#include <QWidget>

struct ActionEnv;
class DragList;
class QTabWidget;

/// The floating toolbox: the tags, attributes, extended characters and custom
/// tags in four tabbed lists. A click puts an entry into the drag slots, a
/// double-click inserts it, holding the button drags it; the keyboard focus
/// always goes back to the document.
class FloatingToolbox : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Floating Toolbox";
    enum Tab { Tags = 0, Attributes = 1, Extended = 2, Custom = 3 };

    explicit FloatingToolbox(ActionEnv &env, QWidget *parent = nullptr);

    /// Fills the four lists (the dictionaries are read once, at the first showing).
    void load();
    /// Refills the custom list from the custom tag list.
    void fillCustom();

    QTabWidget *tabs() const { return m_tabs; }
    DragList *list(Tab tab) const;

    /// The entry actions of the four lists.
    void pressEntry(Tab tab, int row);
    void activateEntry(Tab tab, int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeAtMainWindowCorner();
    void focusDocument();

    ActionEnv &m_env;
    QTabWidget *m_tabs = nullptr;
    DragList *m_lists[4] = {};
    bool m_loaded = false;
};
