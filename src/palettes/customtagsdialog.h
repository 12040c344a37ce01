#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
struct CustomTag;
class QListWidget;

/// "Custom Tags": adds, edits and deletes the custom tags in memory; OK
/// writes "Custom.tgs", Cancel reloads it. It remembers how the last "Add A
/// Custom Tag" window ended, which CUSTOMTAGS leaves in wizardResult.
class CustomTagsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Custom Tags";
    static constexpr const char *TooMany = "Sorry only 99 Custom Tags allowed";
    static constexpr const char *NoneSelected = "No tags selected";
    static constexpr const char *DeleteQuestion = "Delete this custom tag ? ( ";
    static constexpr const char *CancelQuestion = "Cancel and lose all changes ?";
    static constexpr const char *SureTitle = "Are you sure ?";
    static constexpr int HelpContext = 121;
    /// What CUSTOMTAGS leaves in wizardResult after an "Add A Custom Tag"
    /// window ended with OK, or without it.
    static constexpr const char *TagConfirmed = "32213213211";
    static constexpr const char *TagCancelled = "£*£*£*£*£";

    explicit CustomTagsDialog(ActionEnv &env, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    bool isChanged() const { return m_changed; }
    /// Whether the last "Add A Custom Tag" window ended with OK; nothing when none was opened.
    std::optional<bool> lastEditConfirmed() const { return m_lastEditConfirmed; }

    void addTag();
    void editTag();
    void deleteTag();

public slots:
    void accept() override;
    void reject() override;

private:
    void fill();
    /// Runs "Add A Custom Tag" on \a tag; the tag OK confirmed, else nothing.
    std::optional<CustomTag> runEditor(const CustomTag &tag);

    ActionEnv &m_env;
    QListWidget *m_list = nullptr;
    bool m_changed = false;
    std::optional<bool> m_lastEditConfirmed;
};

/// CUSTOMTAGS: the Custom Tags dialog, modal; wizardResult gets the confirmed
/// or the cancelled marker when an "Add A Custom Tag" window was opened.
void showCustomTags(ActionEnv &env, QWidget *parent = nullptr);
