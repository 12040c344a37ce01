#pragma once

#include "command/appstate.h"
#include "command/commandchain.h"
#include "command/commandfields.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Messages;

/// What an action may tell the dispatcher while it runs.
struct CommandContext {
    CommandFields fields;
    QString command;  // the command string exactly as received
    bool stop = false;  // return at once: no focus step, no error step
    bool finished = false;  // the action did its work to the end (runCommand's answer)
};

/// The single command dispatcher (RunCommand). Keywords are tried in a fixed
/// chain; the parts of the program that own an action register it by keyword.
class Dispatcher : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(CommandContext &)>;

    static constexpr const char *ErrorText = "Macro error with command :";
    /// The report of a step that failed with an exception: this text, the
    /// command and the exception's own text, each on a line.
    static constexpr const char *StepFailedText = "Error in a step of the command :";

    using Row = commandchain::Row;

    Dispatcher(AppState &state, Messages &messages);

    /// The keyword chain in the order in which keywords are tried.
    static const std::vector<Row> &chain();

    /// Gives a keyword of the chain (the first of its row) its action; any
    /// other keyword is ignored with a warning. Keywords without an action are
    /// still recognised.
    void setAction(const QString &keyword, Action action);
    /// The same for a row whose owner names its sub-commands (WIZARD): \a subs
    /// become the row's sub-commands, in the order they are tried.
    void setAction(const QString &keyword, const QStringList &subs, Action action);
    bool hasAction(const QString &keyword) const;

    /// Executes one command string. Re-entrant. True when the action ran and
    /// said it finished its work (CommandContext::finished).
    bool runCommand(const QString &command);
    /// Executes a command whose fields are already known, with the same steps
    /// as runCommand: a name from outside (a file path) reaches the action
    /// whole, though it may hold "}". The history records the fields joined by "}".
    void runFields(const CommandFields &fields);

    /// Index of the row that \a fields would run, or -1 when nothing matches.
    static int matchRow(const CommandFields &fields);

    /// While a hold lives (a step that lets events run, as a page opening),
    /// commands that arrive wait; when the last hold ends they run in the
    /// order they came, once the step that held them has returned.
    class Hold
    {
    public:
        explicit Hold(Dispatcher &dispatcher);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        Dispatcher &m_dispatcher;
    };

signals:
    /// Before every command whose keyword is not MESSAGE (the toolbar ends its hover highlight).
    void aboutToRun(const QString &command);
    /// After a command that did not stop RunCommand, recognised or not: the
    /// focus step (the active document window takes the focus).
    void ran(const QString &command);
    /// The command history changed (the command line panel shows it).
    void historyChanged();

private:
    void record(const QString &command);
    /// Reports a step that failed: on standard error in a batch run (where no
    /// box may wait and the answers file is not asked), else through the message seam.
    void reportFailedStep(const QString &command, const char *what);
    bool run(const QString &command, const CommandFields &fields);
    void runWaiting();

    AppState &m_state;
    int m_holds = 0;
    QList<std::pair<QString, CommandFields>> m_waiting;
    Messages &m_messages;
    QHash<QString, Action> m_actions;
};
