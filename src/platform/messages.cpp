#include "platform/messages.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QTextStream>
#include <cstdio>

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
    const QString caption = title.isEmpty() ? QString::fromLatin1(DefaultTitle) : title;
    m_shown.append({text, caption, false});
    switch (m_mode) {
    case Mode::Batch: {
        QString line = text;
        line.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        return defaultButton(buttons);
    }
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
    QMessageBox box(icon, caption, text, buttons, m_parent);
    // Texts carry file names, macro and document text: never interpret them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton(buttons));
    // A busy pointer must not stay over a question the user has to answer.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto result = QMessageBox::StandardButton(box.exec());
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    return result;
}

QString Messages::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    const QString caption = title.isEmpty() ? QString::fromLatin1(DefaultTitle) : title;
    m_shown.append({prompt, caption, true});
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
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

QStringList Messages::shownTexts() const
{
    QStringList texts;
    for (const Shown &s : m_shown)
        texts << s.text;
    return texts;
}
