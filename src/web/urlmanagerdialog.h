#pragma once

#include <QDialog>

struct ActionEnv;
class QListWidget;

/// The URL Manager: edits a working copy of the stored URLs; "&Save Changes"
/// stores it in the list and in "urls.dat".
class UrlManagerDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "URL Manager";
    static constexpr const char *DeleteQuestion = "Delete Selected URL ?";
    static constexpr const char *ClearQuestion = "Clear all URL`s ?";
    static constexpr const char *ClearTitle = "Are you absolutely sure ?";
    static constexpr const char *QuitQuestion = "Quit URL Manager and lose all changes ?";
    static constexpr const char *QuestionTitle = "Are you sure ?";
    static constexpr const char *ImportTitle = "Import a Pages URL`s";
    static constexpr const char *TooMany = "The URL list holds at most %1 URLs. Delete some before saving.";

    explicit UrlManagerDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// The working list's lines.
    QStringList lines() const;
    /// Adds the links of a page file to the working list; false (after a message) when it cannot be read.
    bool importFile(const QString &path);

public slots:
    /// Cancel and the close box: the question, then close without saving.
    void reject() override;

private:
    void addUrl();
    void editUrl();
    void deleteUrl();
    void clearAll();
    void importLinks();
    void save();
    bool ask(const char *question, const char *title);

    ActionEnv &m_env;
    QListWidget *m_list = nullptr;
};
