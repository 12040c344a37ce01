#pragma once

#include "dialogs/wizarddialog.h"

#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

/// The URL chooser "URL ?": a stored URL or one typed in; its result is the
/// URL (no slot is written: the dialogs that open it take the answer).
class UrlChooserDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "URL ?";

    explicit UrlChooserDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// PickUrl: runs the chooser; the chosen URL, or nothing when cancelled.
    static std::optional<QString> pick(ActionEnv &env, QWidget *parent);

private:
    void chooseUrl();
    void showEntry(QListWidgetItem *item);

    QListWidget *m_list = nullptr;
    QLineEdit *m_url = nullptr;
};
