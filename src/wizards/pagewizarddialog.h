#pragma once

#include "dialogs/wizarddialog.h"

#include <QColor>
#include <functional>
#include <optional>

struct AppState;
class QBoxLayout;
class QComboBox;
class QPushButton;

/// What the page wizards (table, form, list, font, image, marquee, rule,
/// background sound, embedded document) add to the wizard base: buttons
/// placed in a row with their handler, the colour and file pickers. Each
/// answers with a typed result; the command that opened it writes wizardResult.
class PageWizardDialog : public WizardDialog
{
    Q_OBJECT
public:
    PageWizardDialog(ActionEnv &env, const WizardProfile &profile, QWidget *parent = nullptr);

protected:
    AppState &state() const;
    bool uppercaseTags() const;

    /// Text typed into an editable list field counts as an edit too.
    void watchTyping(QComboBox *combo);

    /// A button in \a row calling \a handler.
    QPushButton *addButton(QBoxLayout *row, const QString &caption, std::function<void()> handler);
    /// The "&Help" button of this wizard's context number.
    QPushButton *addHelpButton(QBoxLayout *row);
    /// The "&Cancel" button.
    QPushButton *addCancelButton(QBoxLayout *row);

    /// The colour dialog preset with \a initial; nothing when cancelled.
    std::optional<QColor> pickColour(const QColor &initial);
    /// The file-open dialog; the chosen full path, or an empty text when cancelled.
    QString pickFilePath(const QString &title, const QString &folder, const QString &pipeFilter);
    /// The same, the path turned into a link by the local file conversion settings.
    QString pickFileLink(const QString &title, const QString &folder, const QString &pipeFilter);
};
