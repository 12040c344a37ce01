#pragma once

#include <QDialog>

struct ActionEnv;

/// The "Code Preview": shows wizardResult + wizardMiddleText + wizardClosingPart
/// (case-normalised) read-only, and empties the three slots, so a wizard builds
/// its HTML again from its fields when OK follows.
class CodePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Code Preview";
    static constexpr int MaxCharacters = 60000;

    explicit CodePreviewDialog(ActionEnv &env, QWidget *parent = nullptr);

    QString shownText() const { return m_text; }

private:
    QString m_text;
};
