#pragma once

#include "platform/answersfile.h"

#include <QMessageBox>
#include <QString>
#include <deque>
#include <optional>

class QDialog;
class QWidget;

/// Answers the windows of a batch run from an answers file (see answersfile.h).
/// The dialog runner hands it every modal dialog and the message service every
/// message box and input box. It fills fields found through the widget tree
/// (a label's buddy, a check box or button by its caption, the n-th input field
/// in tab order), presses the named button, and answers sub-dialogs opened by
/// that press with the following blocks. Anything it cannot answer is reported
/// on standard error ("answers: ...") and the window is cancelled, so a run
/// never waits.
class AnswersEngine
{
public:
    explicit AnswersEngine(QList<answersfile::Block> blocks, const QString &baseFolder = QString());

    /// Fills and ends \a dialog; returns its result code.
    int runDialog(QDialog &dialog);
    /// The button pressed in a message box.
    QMessageBox::StandardButton answerMessage(const QString &text, const QString &title,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton);
    /// The text of an input box; nothing when it is cancelled.
    std::optional<QString> answerInput(const QString &prompt, const QString &title, const QString &defaultText);

    /// Reports every block left unused; true when nothing was ever reported.
    bool finish();
    bool failed() const { return m_failed; }
    /// The reports made so far (also written to standard error).
    const QStringList &reports() const { return m_reports; }

private:
    /// Takes the next block when it is for \a title; reports and returns nothing otherwise.
    std::optional<answersfile::Block> takeBlock(const QString &title, const QString &kind);
    bool applyAnswer(QDialog &dialog, const answersfile::Answer &answer);
    bool press(QDialog &dialog, const QString &button);
    int runColourDialog(QDialog &dialog, const answersfile::Block &block);
    int runFileDialog(QDialog &dialog, const answersfile::Block &block);
    void report(const QString &text);

    std::deque<answersfile::Block> m_blocks;
    QString m_baseFolder;
    QStringList m_reports;
    bool m_failed = false;
};
