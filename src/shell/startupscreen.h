#pragma once

#include <QDialog>

class Application;
class QCheckBox;

/// The start-up screen (Startup): four large choices, "&Cancel", a disabled
/// "&Help" and the check box that stores "Show Startup Request" at once.
class StartupScreen : public QDialog
{
    Q_OBJECT
public:
    enum Choice { None = 0, NewWebPage = 1, OpenWebPage = 2, HomePageWizard = 3, RunMacro = 4 };

    static constexpr const char *Caption = "Startup";
    static constexpr const char *CancelMarker = "*28182**!";
    static constexpr const char *CheckBoxCaption = "Show Startup Screen ";

    explicit StartupScreen(Application &app, QWidget *parent = nullptr);

    /// The choice recorded when the screen closed (None for "&Cancel" or the close box).
    Choice choice() const { return m_choice; }
    /// Selects a choice as its button, label or picture does, and closes the screen.
    void choose(Choice choice);
    /// "&Cancel": choice None, and cancelled() (the start-up then leaves the
    /// cancel marker in wizardResult; the close box leaves it alone).
    void cancel();
    bool cancelled() const { return m_cancelled; }
    QCheckBox *showAgainBox() const { return m_showAgain; }

private:
    Application &m_app;
    Choice m_choice = None;
    bool m_cancelled = false;
    QCheckBox *m_showAgain = nullptr;
};
