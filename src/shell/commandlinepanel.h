#pragma once

#include <QStringList>
#include <QWidget>

struct ActionEnv;
class QListWidget;

/// The command line panel at the bottom of the main window: the command
/// history (newest last and selected), "Run", "OFF" and "Save as Macro...".
class CommandLinePanel : public QWidget
{
    Q_OBJECT
public:
    explicit CommandLinePanel(ActionEnv &env, QWidget *parent = nullptr);
    ~CommandLinePanel() override;

    QListWidget *historyList() const { return m_list; }
    /// Brings the list in line with the command history.
    void syncHistory();
    /// The entries "Save as Macro..." writes: the run from the first to the
    /// last entry the user selected, or the whole history when the user
    /// selected none (the newest entry's own highlight does not count).
    QStringList entriesToSave() const;
    void saveAsMacro();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rerun(int row);

    ActionEnv &m_env;
    QListWidget *m_list = nullptr;
    bool m_syncing = false;
    bool m_userSelection = false;
};
