#include "command/dispatcher.h"

#include "command/actionenv.h"
#include "platform/messages.h"

#include <exception>

namespace {
Dispatcher::Row row(QStringList keywords, QStringList subs = {}, bool stops = false)
{
    return {std::move(keywords), std::move(subs), stops};
}
}  // namespace

const std::vector<Dispatcher::Row> &Dispatcher::chain()
{
    static const std::vector<Row> rows = {
        row({"CUT"}),
        row({"MATCH"}, {"TAG"}),
        row({"EMAIL?"}),
        row({"PASTE"}),
        row({"NEWSETUP"}),
        row({"CLIPBOARD"}),
        row({"CREDITS"}),
        row({"GOTOLINE"}, {"!!ASK!!"}),
        row({"COPY"}),
        row({"PLAINTEXT"}),
        row({"DELETE"}),
        row({"SELECTALL"}),
        row({"TIMEDATE"}),
        row({"QUIT"}),
        row({"FIND"}),
        row({"NEWPAD"}),
        row({"CLOSECURRENTPAD"}),
        row({"OPEN?"}),
        row({"VORNMAX"}),
        row({"VORNMIN"}),
        row({"VORNNORM"}),
        row({"SAVECURRENTPAD"}),
        row({"EMBED"}),
        row({"SAVECURRENTPADAS"}),
        row({"WINDOWCASCADE"}),
        row({"WINDOWTILE"}, {"HORIZONTAL", "VERTICAL"}),
        row({"WINDOWARRANGEICONS"}),
        row({"TOOLBOX"}, {"ON", "OFF"}),
        row({"TOOLBAR"}, {"NEXT", "ON", "OFF"}),
        row({"FINDNEXT"}),
        row({"INDENT"}),
        row({"STATS"}),
        row({"APPEND"}),
        row({"UCASETEXT"}),
        row({"LCASETEXT"}),
        row({"ABOUT?"}),
        row({"COMMAND?"}),
        row({"EMPTYCLIPBOARD"}),
        row({"TYPE"}),
        row({"NEXTLINE"}),
        row({"DELETELINE"}),
        row({"PRINTERSETUP"}),
        row({"PRINT"}),
        row({"HOURGLASS"}, {"ON", "OFF"}, true),
        row({"INSERT"}, {"USER", "COMPANY"}),
        row({"MESSAGE"}, {}, true),
        row({"POPUP"}),
        row({"WINDOWMAX"}),
        row({"WINDOWNORMAL"}),
        row({"WINDOWMIN"}),
        row({"TOOLBARS"}, {"1", "2", "3", "ALL", "NONE"}),
        row({"HTML", "SURROUND"}),
        row({"CLOSEALL"}, {}, true),
        row({"OPTIONS"}),
        row({"COMMANDLINE"}, {"ON", "OFF"}),
        row({"CUSTOM"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "EDIT"}),
        row({"SAVESETUP"}, {}, true),
        row({"LOADSETUP"}, {}, true),
        row({"EDITTAG"}),
        row({"COLTEXT"}),
        row({"UNDO"}),
        row({"WIZARD"}, {"FONT", "FRAME", "FORM", "TABLE", "DOCUMENT", "LINK", "MARQUEE", "IMAGE", "URL",
                         "HOME", "LIST", "RULE", "BGSOUND"}),
        row({"HELP"}, {}, true),
        row({"OPEN"}),
        row({"LAUNCH"}),
        row({"TIPS"}),
        row({"REMOVEHTML"}),
        row({"BIG"}, {"FIRST", "ALL"}),
        row({"USEHELP?"}, {}, true),
        row({"HTMLHELP"}, {}, true),
        row({"HELPSEARCH"}, {}, true),
        row({"WAVETEXT"}),
        row({"CONVERT"}, {"SLASH"}),
        row({"SAVEALL"}),
        row({"CUSTOMTAGS"}),
        row({"SIDEBAR"}, {"ON", "OFF"}),
        row({"DOCBAR"}, {"ON", "OFF"}),
        row({"IMPORT"}, {"RICHTEXT", "TEXT"}),
        row({"BROWSER"}, {"VIEW", "LIST", "UPDATE"}),
        row({"SORT"}),
        row({"FOLDER?"}, {"HTML", "ART"}, true),
        row({"URLMANAGER"}),
        row({"CURSOR"}, {"LEFT", "RIGHT"}),
        row({"ANCHOR?"}),
        row({"VERSION"}),
        row({"COLOURCODE"}),
        row({"ASK"}, {"BASE"}),
        row({"ALL"}, {"UPPER", "LOWER", "SLASH"}),
        // Menu items that had no command of their own: added last, so that no
        // earlier keyword changes meaning.
        row({"REPLACE"}, {"!!ASK!!"}),
        row({"MACROS?"}),
        row({"EDITCOLOUR"}),
        row({"QUICKVIEW"}),
    };
    return rows;
}

Dispatcher::Dispatcher(AppState &state, Messages &messages) : m_state(state), m_messages(messages) {}

void Dispatcher::setAction(const QString &keyword, Action action)
{
    m_actions.insert(keyword.toUpper(), std::move(action));
}

bool Dispatcher::hasAction(const QString &keyword) const { return m_actions.contains(keyword.toUpper()); }

int Dispatcher::matchRow(const CommandFields &fields)
{
    const auto &rows = chain();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        if (!r.keywords.contains(fields.keyword(), Qt::CaseInsensitive))
            continue;
        if (r.subCommands.isEmpty() || r.subCommands.contains(fields.f2(), Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

void Dispatcher::record(const QString &command)
{
    const bool repeatedMessage = command.left(7).compare(QLatin1String("MESSAGE"), Qt::CaseInsensitive) == 0
                                 && command == m_state.lastCommand;
    if (!repeatedMessage) {
        m_state.commandHistory.append(command);
        while (m_state.commandHistory.size() > AppState::HistoryLimit)
            m_state.commandHistory.removeFirst();
        if (m_historyChanged)
            m_historyChanged();
    }
    if (command.left(8).compare(QLatin1String("COMMAND?"), Qt::CaseInsensitive) != 0)
        m_state.lastCommand = command;
}

void Dispatcher::runCommand(const QString &command)
{
    if (command.startsWith(u';') || command.trimmed().isEmpty())
        return;
    record(command);

    CommandContext ctx;
    ctx.command = command;
    ctx.fields = CommandFields::split(command);

    const bool isMessage = ctx.fields.keyword().compare(QLatin1String("MESSAGE"), Qt::CaseInsensitive) == 0;
    if (!isMessage && m_beforeCommand)
        m_beforeCommand();

    const int rowIndex = matchRow(ctx.fields);
    if (rowIndex >= 0) {
        const Row &r = chain()[size_t(rowIndex)];
        ctx.stop = r.stops;
        // A failing step is skipped silently; it never stops the later steps.
        const auto it = m_actions.constFind(r.keywords.first());
        if (it != m_actions.constEnd()) {
            try {
                it.value()(ctx);
            } catch (const std::exception &) {
            }
        }
        if (ctx.stop)
            return;
        if (m_focus)
            m_focus();
    } else {
        if (m_focus)
            m_focus();
        if (m_state.macroState == MacroState::Idle)
            m_messages.show(QString::fromLatin1(ErrorText) + "\r\n" + command);
        else if (m_state.macroState == MacroState::Running)
            m_state.macroState = MacroState::LineFailed;
    }

    if (ctx.fields.keyword().compare(QLatin1String("BROWSER"), Qt::CaseInsensitive) == 0
        && ctx.fields.f2().compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) == 0)
        m_state.browserActivationFailed = false;
}

void ActionEnv::run(const QString &command) const { dispatcher.runCommand(command); }
