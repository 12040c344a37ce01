#include "command/macrorunner.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/messages.h"

#include <QFile>
#include <QFileInfo>

namespace macrorunner {

QStringList splitLines(const QString &text)
{
    // Macros written on this platform end their lines with LF alone, so a LF
    // that follows no CR ends a line too; the LF of a CR LF pair is dropped.
    QStringList lines;
    QString current;
    QChar previous;
    for (const QChar c : text) {
        if (c == u'\r' || (c == u'\n' && previous != u'\r')) {
            lines << current;
            current.clear();
        } else if (c != u'\n') {
            current += c;
        }
        previous = c;
    }
    lines << current;
    return lines;
}

QString lineErrorText(int k, const QString &line)
{
    return QStringLiteral("Error at line `") + u' ' + QString::number(k + 1) + "` of Macro with command " + "\r\n"
           + line;
}

Result run(ActionEnv &env, const QString &path)
{
    Result result;
    if (path.isEmpty()) {
        env.messages.show(QString::fromLatin1(NoMacroSelected));
        return result;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        env.messages.show(QString::fromLatin1(CannotOpenMacro) + path);
        return result;
    }
    env.documents.setBusy(true);
    const QByteArray bytes = file.readAll();
    file.close();
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    const QStringList lines = splitLines(text);
    env.documents.setBusy(false);
    result.opened = true;

    AppState &state = env.state;
    state.macroState = MacroState::Running;
    for (int k = 0; k < lines.size(); ++k) {
        env.run(lines[k]);
        env.documents.letEventsRun();
        if (state.macroState == MacroState::LineFailed) {
            state.macroState = MacroState::Running;
            ++result.failedLines;
            env.messages.show(lineErrorText(k, lines[k]));
        }
    }
    state.macroState = MacroState::Idle;
    env.documents.letEventsRun();
    return result;
}

}  // namespace macrorunner
