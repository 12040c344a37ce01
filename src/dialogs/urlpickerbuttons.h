#pragma once

#include <QWidget>
#include <functional>

struct ActionEnv;
class QLineEdit;
class QPushButton;

/// The link-target buttons beside a wizard field: "URL" (the URL wizard),
/// "S" (the stored-URL chooser) and "..." (a file, as a link through the
/// local file conversion). Each puts its result into the target field and
/// leaves it unchanged when cancelled.
class UrlPickerButtons : public QWidget
{
    Q_OBJECT
public:
    enum Kind { UrlWizardButton = 1, StoredUrlButton = 2, BrowseButton = 4 };

    /// \a kinds: the buttons to show (Kind values or-ed), in the order URL, S, ...
    UrlPickerButtons(ActionEnv &env, QLineEdit *target, int kinds, QWidget *parent = nullptr);

    QPushButton *button(Kind kind) const;

    /// The file dialog of "...": title and filter ("description|patterns|..."); by
    /// default the web document filter with "Link to file ?", starting in the HTML home folder.
    void setBrowse(const QString &title, const QString &pipeFilter);
    /// What "..." does with the chosen path (default: LocalPathToUrl).
    void setPathTransform(std::function<QString(const QString &)> transform);

private:
    void browse();

    ActionEnv &m_env;
    QLineEdit *m_target;
    QPushButton *m_urlWizard = nullptr;
    QPushButton *m_stored = nullptr;
    QPushButton *m_browse = nullptr;
    QString m_browseTitle;
    QString m_browseFilter;
    std::function<QString(const QString &)> m_transform;
};
