#pragma once

#include <QWidget>

struct ActionEnv;
struct CustomTag;
class DragList;
class QPushButton;

/// The custom-tags pull-down under the toolbar's button: the custom tags as
/// display lines, double-click to insert, hold to drag, and a button to the
/// Custom Tags dialog. Closes when it is deactivated.
class CustomTagsPulldown : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *EditCaption = "&Add / Edit custom tags";

    explicit CustomTagsPulldown(ActionEnv &env, QWidget *parent = nullptr);

    DragList *list() const { return m_list; }
    QPushButton *editButton() const { return m_edit; }
    /// Refills the list from the custom tag list.
    void fill();
    /// Moves the pull-down's top-left corner to \a pos, kept on the screen.
    void placeAt(const QPoint &pos);

protected:
    bool event(QEvent *event) override;

private:
    ActionEnv &m_env;
    DragList *m_list = nullptr;
    QPushButton *m_edit = nullptr;
    bool m_inDialog = false;
};

/// Opens a new pull-down at \a pos (screen pixels).
CustomTagsPulldown *openCustomTagsPulldown(ActionEnv &env, const QPoint &pos);

namespace customtags {

/// A single click on entry \a index: an entry with a closing tag puts its tags
/// into the drag slots; one without leaves them.
void selectForDrag(ActionEnv &env, int index);
/// A double-click on entry \a index: wraps the current pane's selection in the
/// entry's tags (or replaces it by a single tag) and focuses the pane.
void insertIntoPane(ActionEnv &env, int index);

}  // namespace customtags
