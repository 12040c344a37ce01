#pragma once

#include <QDialog>

struct ActionEnv;
class QListWidget;

/// "Custom Tags": adds, edits and deletes the custom tags in memory; OK
/// writes "Custom.tgs", Cancel reloads it.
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

    explicit CustomTagsDialog(ActionEnv &env, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    bool isChanged() const { return m_changed; }

    void addTag();
    void editTag();
    void deleteTag();

public slots:
    void accept() override;
    void reject() override;

private:
    void fill();

    ActionEnv &m_env;
    QListWidget *m_list = nullptr;
    bool m_changed = false;
};

/// CUSTOMTAGS: the Custom Tags dialog, modal.
void showCustomTags(ActionEnv &env, QWidget *parent = nullptr);
