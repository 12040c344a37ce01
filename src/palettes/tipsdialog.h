#pragma once

#include <QDialog>
#include <functional>

struct ActionEnv;
class QCheckBox;
class QLabel;

/// "Tips": one of the 27 hints, picked at random, with the box that turns
/// the tips at start-up off.
class TipsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Tips";
    static constexpr const char *Heading = "Vornic HTML 97";
    static constexpr const char *SubHeading = "Hints and tips to make life a little easier";
    static constexpr const char *DidYouKnow = "Did you know...";
    static constexpr const char *DontShow = "&Don`t Show `Tips Screen` next time...";
    static constexpr int HelpContext = 109;

    explicit TipsDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// Where the random numbers in [0, 1) come from (tests fix them).
    void setRandomSource(std::function<double()> source) { m_random = std::move(source); }
    /// Shows a tip picked at random.
    void showTip();

    int tipNumber() const { return m_number; }
    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *tipLabel() const { return m_tipLabel; }
    QCheckBox *dontShowBox() const { return m_dontShow; }

    /// "&Close": stores the box's choice and saves the settings.
    void closeAndStore();

private:
    ActionEnv &m_env;
    std::function<double()> m_random;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QCheckBox *m_dontShow = nullptr;
    int m_number = 1;
};

/// TIPS: the tips window, modal.
void showTips(ActionEnv &env);
