#include "platform/messages.h"

#include "platform/answersengine.h"
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstdio>

namespace {
/// The width a title bar needs to show \a title whole: the text (title bars
/// commonly use the bold face) plus the window icon and its buttons.
int titleBarWidth(const QWidget &window, const QString &title)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttons = 4 * (window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 4);
    return metrics.horizontalAdvance(title) + buttons;
}

/// At most this share of the screen's width, so a very long text cannot push a box off it.
int screenLimit(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() * 9 / 10 : 1600;
}
}  // namespace

QMessageBox::StandardButton Messages::defaultButton(QMessageBox::StandardButtons buttons)
{
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (buttons.testFlag(b))
            return b;
    return QMessageBox::Ok;
}

QMessageBox::StandardButton Messages::show(const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon, const QString &title)
{
    // An error or warning that offers no choice reports a failure; a question does not.
    const bool failure = (icon == QMessageBox::Warning || icon == QMessageBox::Critical) && buttons == QMessageBox::Ok;
    return showBox(text, buttons, icon, title, failure);
}

QMessageBox::StandardButton Messages::showFailure(const QString &text, QMessageBox::Icon icon, const QString &title)
{
    return showBox(text, QMessageBox::Ok, icon, title, true);
}

bool Messages::failureShown() const
{
    return std::any_of(m_shown.begin(), m_shown.end(), [](const Shown &s) { return s.failure; });
}

QMessageBox::StandardButton Messages::showBox(const QString &text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::Icon icon, const QString &title, bool failure)
{
    const QString caption = title.isEmpty() ? QString::fromLatin1(DefaultTitle) : title;
    m_shown.append({text, caption, false, failure});
    if (m_mode == Mode::Batch) {
        QString line = text;
        line.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    if (m_answers)
        return m_answers->answerMessage(text, caption, buttons, defaultButton(buttons));
    switch (m_mode) {
    case Mode::Batch:
        return defaultButton(buttons);
    case Mode::Scripted:
        if (!m_buttonAnswers.empty()) {
            const auto answer = m_buttonAnswers.front();
            m_buttonAnswers.pop_front();
            return answer;
        }
        return defaultButton(buttons);
    case Mode::Interactive:
        break;
    }
    const auto box = makeMessageBox(text, buttons, icon, caption, m_parent);
    // A busy pointer must not stay over a question the user has to answer.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto result = QMessageBox::StandardButton(box->exec());
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    return result;
}

QString Messages::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString caption = title.isEmpty() ? QString::fromLatin1(DefaultTitle) : title;
    m_shown.append({prompt, caption, true, false});
    if (m_answers)
        return m_answers->answerInput(prompt, caption, defaultText).value_or(QString());
    switch (m_mode) {
    case Mode::Batch:
        return defaultText;
    case Mode::Scripted:
        if (!m_inputAnswers.empty()) {
            const QString answer = m_inputAnswers.front();
            m_inputAnswers.pop_front();
            return answer;
        }
        return defaultText;
    case Mode::Interactive:
        break;
    }
    const auto box = makeInputBox(prompt, caption, defaultText, m_parent);
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

std::unique_ptr<QMessageBox> Messages::makeMessageBox(const QString &text, QMessageBox::StandardButtons buttons,
                                                      QMessageBox::Icon icon, const QString &title, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    // Texts carry file names, macro and document text: never interpret them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton(buttons));
    // The box sizes itself to its layout when shown: a spacer across the whole
    // grid makes that wide enough for the title.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = std::min(titleBarWidth(*box, title), screenLimit(*box)) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

std::unique_ptr<QInputDialog> Messages::makeInputBox(const QString &prompt, const QString &title,
                                                     const QString &defaultText, QWidget *parent)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(defaultText);
    // The box takes the width of its layout, which the text field sets: room
    // for the whole default text (with its frame and the caret) and the title.
    if (auto *edit = box->findChild<QLineEdit *>()) {
        const QFontMetrics metrics = edit->fontMetrics();
        const int textWidth = metrics.horizontalAdvance(defaultText) + 4 * metrics.averageCharWidth();
        const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
        const int titleWidth = titleBarWidth(*box, title) - margins.left() - margins.right();
        const int limit = screenLimit(*box) - margins.left() - margins.right();
        edit->setMinimumWidth(std::min({std::max({textWidth, titleWidth, edit->sizeHint().width()}), limit}));
    }
    return box;
}

QStringList Messages::shownTexts() const
{
    QStringList texts;
    for (const Shown &s : m_shown)
        texts << s.text;
    return texts;
}
