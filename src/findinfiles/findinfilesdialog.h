#pragma once

#include "findinfiles/textsearch.h"

#include <QDialog>

#include <functional>

struct ActionEnv;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

/// What the Find in Files dialog was filled in with and which button ended it.
struct FindInFilesChoice {
    enum class Action { FindAll, ReplaceAll };
    Action action = Action::FindAll;
    textsearch::SearchOptions options;
    QString replacement;
    QString folder;
    QString patterns;
    bool subFolders = true;
};

/// The Find in Files dialog: what to find (and what to put in its place),
/// where, in which files, how. "Find &All" and "Replace A&ll" end it with a
/// choice that can be searched for; a bad pattern or a missing folder is
/// reported and the dialog stays open.
class FindInFilesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Find in Files";
    static constexpr const char *NoFolder = "The folder does not exist: ";
    static constexpr int HelpContext = 130;

    /// Chooses a folder starting at the one given; empty when cancelled.
    using FolderChooser = std::function<QString(const QString &)>;

    FindInFilesDialog(ActionEnv &env, const FindInFilesChoice &initial, const QStringList &history,
                      FolderChooser chooseFolder, QWidget *parent = nullptr);

    /// The choice the dialog ended with (Accepted only).
    FindInFilesChoice choice() const;

private:
    void finish(FindInFilesChoice::Action action);
    void updateButtons();
    void browse();

    ActionEnv &m_env;
    FolderChooser m_chooseFolder;
    FindInFilesChoice::Action m_action = FindInFilesChoice::Action::FindAll;
    QComboBox *m_what = nullptr;
    QLineEdit *m_with = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_patterns = nullptr;
    QCheckBox *m_subFolders = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_regex = nullptr;
    QCheckBox *m_ignoreTags = nullptr;
    QPushButton *m_findAll = nullptr;
    QPushButton *m_replaceAll = nullptr;
};
