#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

/// The folder chooser (ChoseFolder, "Folder ?"): a drive list, a folder list
/// and a label showing the chosen folder with a trailing separator.
class FolderChooser : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Folder ?";
    static constexpr const char *CancelMarker = "<--``3234";
    static constexpr const char *DriveError = "Drive Not Available";
    static constexpr const char *DriveErrorTitle = "Drive Error";

    FolderChooser(ActionEnv &env, const QString &startFolder, QWidget *parent = nullptr);

    /// The folder shown in the label (ends in the separator).
    QString chosenFolder() const;
    /// Moves the folder list to \a folder.
    void setFolder(const QString &folder);
    /// Moves the folder list to another drive; false (with the drive error) when it cannot be read.
    bool setDrive(const QString &drive);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFolder(const QString &folder);
    /// Selects the shown folder and scrolls the list to it.
    void revealShownFolder();

    ActionEnv &m_env;
    QComboBox *m_drives = nullptr;
    QTreeView *m_folders = nullptr;
    QFileSystemModel *m_model = nullptr;
    QLabel *m_label = nullptr;
    QString m_drive;
    QString m_shown;  // the folder shown, absolute, with '/' separators
};

/// ChooseFolder: the chooser, modal, starting at \a startFolder. Returns the
/// chosen folder ending in the separator, or nothing when cancelled.
std::optional<QString> chooseFolder(ActionEnv &env, const QString &startFolder);
