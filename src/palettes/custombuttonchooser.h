#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
class QLabel;
class QToolButton;

/// The Custom Button chooser "Edit Custom Button ?": the ten custom buttons
/// in a row; a click opens the editor for that button.
class CustomButtonChooser : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Edit Custom Button ?";

    explicit CustomButtonChooser(ActionEnv &env, QWidget *parent = nullptr);

    QToolButton *button(int index) const { return m_buttons[index]; }
    QLabel *captionLabel() const { return m_caption; }
    /// Clicking button \a index (0 to 9).
    void choose(int index);
    /// What the editor opened from here leaves in wizardResult (CustomButtonEditor::answer()).
    const std::optional<QString> &answer() const { return m_answer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ActionEnv &m_env;
    QToolButton *m_buttons[10] = {};
    QLabel *m_caption = nullptr;
    std::optional<QString> m_answer;
};
