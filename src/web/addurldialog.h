#pragma once

#include "dialogs/urllist.h"

#include <QDialog>
#include <optional>

struct ActionEnv;
class QLineEdit;

/// "Add A URL to URL Manager": a URL and its description.
class AddUrlDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Add A URL to URL Manager";

    AddUrlDialog(ActionEnv &env, const UrlEntry &start, QWidget *parent = nullptr);

    /// Runs the dialog; the entry, or nothing when cancelled.
    static std::optional<UrlEntry> ask(ActionEnv &env, const UrlEntry &start, QWidget *parent);

    UrlEntry entry() const;

private:
    QLineEdit *m_url = nullptr;
    QLineEdit *m_description = nullptr;
};
