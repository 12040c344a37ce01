/*
 * Runs command strings: each is recorded in the history, matched to a chain row by commandchain,
 * and handed to the action stored under that row's first keyword, with signals before and after.
 * Hold objects count the long steps that are still running; commands that come in meanwhile wait
 * in m_waiting and run through a queued call after the last hold ends. An exception from an action
 * is reported. An unmatched command either shows an error box or marks the running macro line as
 * failed.
 */
#include "command/dispatcher.h"

#include "command/actionenv.h"
#include "command/commandchain.h"
#include "platform/messages.h"

#include <cstdio>
#include <exception>

const std::vector<Dispatcher::Row> &Dispatcher::chain() { return commandchain::rows(); }

Dispatcher::Dispatcher(AppState &state, Messages &messages) : m_state(state), m_messages(messages) {}

void Dispatcher::setAction(const QString &keyword, Action action)
{
    // Only the chain's first keyword of a row is ever looked up: anything else
    // would be an action that no command can reach.
    if (commandchain::rowOfKeyword(keyword) < 0) {
        qWarning("Dispatcher: \"%s\" is not a keyword of the chain; its action is ignored", qPrintable(keyword));
        return;
    }
    // Keys are stored upper-case, and hasAction upper-cases too, so a lookup ignores case.
    m_actions.insert(keyword.toUpper(), std::move(action));
}

void Dispatcher::setAction(const QString &keyword, const QStringList &subs, Action action)
{
    // The row gets its sub-commands before the action is stored.
    commandchain::setSubCommands(keyword, subs);
    setAction(keyword, std::move(action));
}

bool Dispatcher::hasAction(const QString &keyword) const { return m_actions.contains(keyword.toUpper()); }

int Dispatcher::matchRow(const CommandFields &fields) { return commandchain::matchRow(fields); }

void Dispatcher::record(const QString &command)
{
    // An exact repeat of the last command, when it starts with MESSAGE, is not added again, so a
    // repeated message doesn't flood the history.
    const bool repeatedMessage = command.left(7).compare(QLatin1String("MESSAGE"), Qt::CaseInsensitive) == 0
                                 && command == m_state.lastCommand;
    if (!repeatedMessage) {
        m_state.commandHistory.append(command);
        // The oldest entries go first, keeping at most HistoryLimit.
        while (m_state.commandHistory.size() > AppState::HistoryLimit)
            m_state.commandHistory.removeFirst();
        emit historyChanged();
    }
    // COMMAND? never becomes lastCommand, so the Command dialog opens on the command before it.
    if (command.left(8).compare(QLatin1String("COMMAND?"), Qt::CaseInsensitive) != 0)
        m_state.lastCommand = command;
}

void Dispatcher::reportFailedStep(const QString &command, const char *what)
{
    const QString text = QString::fromLatin1(StepFailedText) + QStringLiteral("\r\n") + command
                         + QStringLiteral("\r\n") + QString::fromLocal8Bit(what);
    if (m_messages.mode() == Messages::Mode::Batch) {
        // In batch mode the report becomes one line on standard error, with each CRLF turned into
        // a space, and no box waits.
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    m_messages.show(text, QMessageBox::Ok, QMessageBox::Warning);
}

bool Dispatcher::runCommand(const QString &command)
{
    // Text starting with ";" and blank text are neither run nor recorded and give false; " ;x",
    // with a leading space, does run.
    if (command.startsWith(u';') || command.trimmed().isEmpty())
        return false;
    return run(command, CommandFields::split(command));
}

void Dispatcher::runFields(const CommandFields &fields)
{
    // Only the history sees the joined text; the action gets the fields as given, so a "}" inside
    // a field is never split again.
    const QString command = fields.text();
    if (command.trimmed().isEmpty())
        return;
    run(command, fields);
}

Dispatcher::Hold::Hold(Dispatcher &dispatcher) : m_dispatcher(dispatcher) { ++m_dispatcher.m_holds; }

Dispatcher::Hold::~Hold()
{
    // The drain is queued rather than run here, so waiting commands start only after the step that
    // held them has returned.
    if (--m_dispatcher.m_holds == 0 && !m_dispatcher.m_waiting.isEmpty())
        QMetaObject::invokeMethod(&m_dispatcher, &Dispatcher::runWaiting, Qt::QueuedConnection);
}

void Dispatcher::runWaiting()
{
    // m_holds is checked again each time: a hold still alive after a command returns stops the
    // loop, and the end of that hold queues another pass.
    while (m_holds == 0 && !m_waiting.isEmpty()) {
        const auto [command, fields] = m_waiting.takeFirst();
        run(command, fields);
    }
}

bool Dispatcher::run(const QString &command, const CommandFields &fields)
{
    if (m_holds > 0) {
        // A held command is neither recorded nor signalled until it runs, and it returns false.
        m_waiting.append({command, fields});
        return false;
    }
    record(command);

    CommandContext ctx;
    ctx.command = command;
    ctx.fields = fields;

    const bool isMessage = ctx.fields.keyword().compare(QLatin1String("MESSAGE"), Qt::CaseInsensitive) == 0;
    // The whole keyword field is compared here, not the seven-character prefix that record uses.
    if (!isMessage)
        emit aboutToRun(command);

    const int rowIndex = matchRow(ctx.fields);
    if (rowIndex >= 0) {
        const Row &r = chain()[size_t(rowIndex)];
        // The row gives the first stop value, and the action may change it.
        ctx.stop = r.stops;
        // A failing step is reported; it never stops the later steps.
        const auto it = m_actions.constFind(r.keywords.first());
        // A matched row with no action runs nothing, yet it still counts as recognised: no error
        // box and ran is still emitted.
        if (it != m_actions.constEnd()) {
            try {
                it.value()(ctx);
            } catch (const std::exception &e) {
                reportFailedStep(command, e.what());
            }
        }
        // A stopped command returns at once, with no ran signal and no BROWSER check.
        if (ctx.stop)
            return ctx.finished;
        emit ran(command);
    } else {
        emit ran(command);
        // Unmatched: Idle shows the error box, Running marks the line failed, and any other macro
        // state does nothing.
        if (m_state.macroState == MacroState::Idle)
            m_messages.show(QString::fromLatin1(ErrorText) + "\r\n" + command);
        else if (m_state.macroState == MacroState::Running)
            m_state.macroState = MacroState::LineFailed;
    }

    // BROWSER}UPDATE clears browserActivationFailed after its action, in any case.
    if (ctx.fields.keyword().compare(QLatin1String("BROWSER"), Qt::CaseInsensitive) == 0
        && ctx.fields.f2().compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) == 0)
        m_state.browserActivationFailed = false;
    return ctx.finished;
}

bool ActionEnv::run(const QString &command) const { return dispatcher.runCommand(command); }
