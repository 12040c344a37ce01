#pragma once

#include "dialogs/wizarddialog.h"
#include "dialogs/wizardservices.h"

class QLabel;
class QLineEdit;
class QScrollBar;

/// "Colour Code": an HTML colour text from three sliders or the colour
/// chooser; its result is that text (nothing when cancelled; the close box
/// keeps the colour last shown). COLOURCODE and EDITCOLOUR write it, or the
/// cancel marker, into wizardResult.
class ColourCodeDialog : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Colour Code";
    static constexpr const char *NoColourSelected =
        "No Colour code selected\r\nSelect a colour code first \r\ni.e. select #00EE12 with mouse";

    ColourCodeDialog(ActionEnv &env, const wizardservices::ColourParts &initial, QWidget *parent = nullptr);

    /// Runs the dialog from \a initial: the colour text, or nothing when cancelled.
    static std::optional<QString> run(ActionEnv &env, const wizardservices::ColourParts &initial);

    /// Edit Selected Colour: the colour value selected in the document, edited
    /// in the dialog and written back in the form it had ("#" or not).
    static void editSelectedColour(ActionEnv &env);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    wizardservices::ColourParts parts() const;
    void showColour();
    void chooseColour();

    QScrollBar *m_red = nullptr;
    QScrollBar *m_green = nullptr;
    QScrollBar *m_blue = nullptr;
    QLabel *m_redValue = nullptr;
    QLabel *m_greenValue = nullptr;
    QLabel *m_blueValue = nullptr;
    QLabel *m_swatch = nullptr;
    QLineEdit *m_code = nullptr;
};
