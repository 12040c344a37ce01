#pragma once

#include <QDialog>

struct ActionEnv;
class QCheckBox;
class QListWidget;
class QPushButton;

/// The Browsers dialog: the browser list, with "View Now !" (shown when a
/// preview copy waits to be viewed), Launch, Add, Edit, Delete and the DDE
/// check box.
class BrowsersDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Browsers";
    static constexpr const char *NothingSelected = "No Browsers Selected To View With";
    static constexpr const char *NothingToEdit = "No Browsers Selected To Edit";
    static constexpr const char *DeleteQuestion = "Delete this Browser ?";
    static constexpr const char *DeleteTitle = "Are you sure ?";
    static constexpr const char *TooMany = "Sorry only 10 browsers allowed";

    explicit BrowsersDialog(ActionEnv &env, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    QCheckBox *ddeBox() const { return m_dde; }
    QPushButton *viewNowButton() const { return m_viewNow; }

    void viewNow();
    void launch();
    void addBrowser();
    void editBrowser();
    void deleteBrowser();

private:
    void fillList();
    /// The selected entry's index, or -1 when nothing is selected.
    int selectedIndex() const;

    ActionEnv &m_env;
    QListWidget *m_list = nullptr;
    QCheckBox *m_dde = nullptr;
    QPushButton *m_viewNow = nullptr;
};
