#pragma once

#include "platform/productinfo.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

class AnswersEngine;
class QInputDialog;
class QWidget;

/// The one service for message boxes and input boxes. Interactive runs show
/// real boxes; batch runs answer each with its default; tests queue answers
/// and read back what was shown.
class Messages
{
public:
    static constexpr const char *DefaultTitle = productinfo::ProductName;

    enum class Mode { Interactive, Batch, Scripted };

    struct Shown {
        QString text;
        QString title;
        bool inputBox = false;
        /// It reports a failure (see showFailure); a batch run that shows one exits 1.
        bool failure = false;
    };

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void setParentWindow(QWidget *parent) { m_parent = parent; }
    /// Answers every box from an answers file (batch runs); nullptr removes it.
    void setAnswers(AnswersEngine *answers) { m_answers = answers; }

    /// Shows a message box. Returns the button pressed. The default button is
    /// the first of \a buttons (Yes for Yes/No/Cancel, OK for OK).
    QMessageBox::StandardButton show(const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::Icon icon = QMessageBox::NoIcon,
                                     const QString &title = QString());

    /// Shows a message box that reports a failure: something asked for did not
    /// happen. It looks as show() makes it; a box with a warning or critical
    /// icon and only an OK button counts as one as well.
    QMessageBox::StandardButton showFailure(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                                            const QString &title = QString());
    /// Whether any box shown so far reported a failure.
    bool failureShown() const;

    /// Shows an input box; returns the text entered, or an empty text when cancelled.
    QString input(const QString &prompt, const QString &title = QString(),
                  const QString &defaultText = QString());

    /// The message box that show() runs in an interactive run, wide enough for
    /// its whole title.
    static std::unique_ptr<QMessageBox> makeMessageBox(const QString &text, QMessageBox::StandardButtons buttons,
                                                       QMessageBox::Icon icon, const QString &title,
                                                       QWidget *parent = nullptr);
    /// The input box that input() runs in an interactive run, wide enough for
    /// its whole title and its whole default text.
    static std::unique_ptr<QInputDialog> makeInputBox(const QString &prompt, const QString &title,
                                                      const QString &defaultText, QWidget *parent = nullptr);

    // Scripting for tests: answers are taken in order; with none queued the
    // default answer is used.
    void queueAnswer(QMessageBox::StandardButton button) { m_buttonAnswers.push_back(button); }
    void queueInput(const QString &text) { m_inputAnswers.push_back(text); }
    const QList<Shown> &shown() const { return m_shown; }
    QStringList shownTexts() const;
    void clearShown() { m_shown.clear(); }

private:
    static QMessageBox::StandardButton defaultButton(QMessageBox::StandardButtons buttons);
    QMessageBox::StandardButton showBox(const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString &title, bool failure);

    Mode m_mode = Mode::Interactive;
    QWidget *m_parent = nullptr;
    AnswersEngine *m_answers = nullptr;
    std::deque<QMessageBox::StandardButton> m_buttonAnswers;
    std::deque<QString> m_inputAnswers;
    QList<Shown> m_shown;
};
