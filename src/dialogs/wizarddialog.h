#pragma once

#include <QDialog>
#include <QString>
#include <optional>

struct ActionEnv;
class QPushButton;

/// What distinguishes one wizard's life cycle from another's.
struct WizardProfile {
    const char *caption = "";
    const char *objectName = "";
    const char *cancelQuestion = nullptr;  // asked on Cancel after an edit; nullptr: no question
    int helpContext = 0;                   // 0: the Help button is disabled
    bool normalise = true;                 // NormaliseTagCase on the result of OK
};

/// The base of every wizard dialog: the common life cycle, written once.
///
/// A wizard derives from it, builds its fields in its constructor and ends
/// the constructor with finishLoad():
///
///   RuleWizard::RuleWizard(ActionEnv &env, QWidget *parent)
///       : WizardDialog(env, {.caption = "Horizontal Rule", .objectName = "HR", .helpContext = 104}, parent)
///   {
///       m_width = new QLineEdit(this);
///       auto *label = new QLabel(tr("&Width :"), this);
///       label->setBuddy(m_width);              // every label names its field
///       QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
///       connect(ok, &QPushButton::clicked, this, [this] { finishWith(generateRule(options())); });
///       ... layout, makeHelpButton(), makeCancelButton() ...
///       finishLoad();                           // last step: clears the changed flag
///   }
///
/// The caller runs it with env.dialogs.run(dialog) and takes result(). The
/// dialog writes none of the shared slots of the application state: the
/// command that opened it writes its answer, or its cancel marker, into
/// wizardResult, where macros read it.
/// What the base does:
/// - load: window title, fixed border; finishLoad() clears the changed flag and
///   from then on every edit of a field marks a change;
/// - finishWith(html): keeps html (case-normalised unless the profile says not)
///   as result() and closes with Accepted;
/// - Cancel button, Esc and the close box: the cancel question (Yes/No, "Are you
///   sure ?") when the profile has one and a field changed, No keeps the dialog
///   open; otherwise no result and close;
/// - showPreview(html): the Code Preview of html;
/// - the Help button opens the help topic of the profile's context number.
class WizardDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *QuestionTitle = "Are you sure ?";
    /// A field with this property set to true is not an edit the cancel question protects.
    static constexpr const char *NoChangeProperty = "wizardNoChange";

    WizardDialog(ActionEnv &env, const WizardProfile &profile, QWidget *parent = nullptr);

    /// Whether a field was edited since the load finished (wizardChanged).
    bool isChanged() const { return m_changed; }
    /// The text handed back by finishWith() (or offered by offerResult()),
    /// nothing when the dialog was cancelled or closed without it.
    const std::optional<QString> &result() const { return m_result; }

public slots:
    /// Cancel, Esc and the close box.
    void reject() override;

protected:
    ActionEnv &env() const { return m_env; }
    const WizardProfile &profile() const { return m_profile; }

    /// The last step of loading: clears the changed flag and watches every field.
    void finishLoad();
    /// Marks a change (for edits the base cannot see, such as grid cells).
    void markChanged() { m_changed = true; }
    /// Hands \a html back as result() and closes with Accepted.
    void finishWith(const QString &html);
    /// The result while the dialog is open: what it hands back if it closes
    /// without OK or Cancel.
    void offerResult(const QString &text) { m_result = text; }
    /// Opens the Code Preview showing \a html (+ \a middle + \a closing).
    void showPreview(const QString &html, const QString &closing = QString(), const QString &middle = QString());
    /// Opens the help topic of the profile's context number.
    void showHelp();

    /// A push button of the dialog; bold ones are the main actions.
    QPushButton *makeButton(const QString &caption, const char *objectName, bool bold = false);
    /// "&Cancel", wired to the cancel path.
    QPushButton *makeCancelButton(bool bold = false);
    /// "&Help", enabled when the profile has a context number.
    QPushButton *makeHelpButton();

private:
    void watchFields();

    ActionEnv &m_env;
    WizardProfile m_profile;
    bool m_changed = false;
    bool m_loaded = false;
    std::optional<QString> m_result;
};
