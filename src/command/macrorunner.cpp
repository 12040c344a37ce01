#include "command/macrorunner.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "storage/documentfile.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace macrorunner {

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
    BusyPointer busy(env.documents);
    QString text;
    if (!documentfile::readData(path, &text)) {
        busy.end();
        env.messages.showFailure(QString::fromLatin1(CannotOpenMacro) + path);
        return result;
    }
    // Macros written on this platform end their lines with LF alone: every
    // line end counts.
    const QStringList lines = documentfile::splitLines(text);
    busy.end();
    result.opened = true;

    AppState &state = env.state;
    state.macroState = MacroState::Running;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    for (int k = 0; k < lines.size(); ++k) {
        env.run(lines[k]);
        // Pending events run between the lines, but not after every one: a
        // round of window events (repaints above all) costs far more than a
        // short line. The program's own deferred calls (queued calls, zero
        // timers) still run before the next line, which may rely on them.
        if (sinceEvents.hasExpired(EventIntervalMs)) {
            env.documents.letEventsRun();
            sinceEvents.restart();
        } else {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        if (state.macroState == MacroState::LineFailed) {
            state.macroState = MacroState::Running;
            ++result.failedLines;
            env.messages.showFailure(lineErrorText(k, lines[k]));
        }
    }
    state.macroState = MacroState::Idle;
    env.documents.letEventsRun();
    return result;
}

}  // namespace macrorunner
