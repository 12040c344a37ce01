/*
 * Gives each keyword of the command language a char constant, keeps a table of the spellings that
 * UI senders use, and offers a variadic helper that builds a command string by appending "}" and
 * each field in turn.
 */
#pragma once

#include <QString>

// The keywords of the command language, one constant each, in the order of
// the dispatcher's chain. Every part of the program that sends or handles a
// command names its keyword through these.
namespace kw {

inline constexpr char Cut[] = "CUT";
inline constexpr char Match[] = "MATCH";
inline constexpr char EmailAsk[] = "EMAIL?";
inline constexpr char Paste[] = "PASTE";
inline constexpr char Newsetup[] = "NEWSETUP";
inline constexpr char Clipboard[] = "CLIPBOARD";
inline constexpr char Credits[] = "CREDITS";
inline constexpr char Gotoline[] = "GOTOLINE";
inline constexpr char Copy[] = "COPY";
inline constexpr char Plaintext[] = "PLAINTEXT";
inline constexpr char Delete[] = "DELETE";
inline constexpr char Selectall[] = "SELECTALL";
inline constexpr char Timedate[] = "TIMEDATE";
inline constexpr char Quit[] = "QUIT";
inline constexpr char Find[] = "FIND";
inline constexpr char Newpad[] = "NEWPAD";
inline constexpr char Closecurrentpad[] = "CLOSECURRENTPAD";
inline constexpr char OpenAsk[] = "OPEN?";
inline constexpr char Vornmax[] = "VORNMAX";
inline constexpr char Vornmin[] = "VORNMIN";
inline constexpr char Vornnorm[] = "VORNNORM";
inline constexpr char Savecurrentpad[] = "SAVECURRENTPAD";
inline constexpr char Embed[] = "EMBED";
inline constexpr char Savecurrentpadas[] = "SAVECURRENTPADAS";
inline constexpr char Windowcascade[] = "WINDOWCASCADE";
inline constexpr char Windowtile[] = "WINDOWTILE";
inline constexpr char Windowarrangeicons[] = "WINDOWARRANGEICONS";
inline constexpr char Toolbox[] = "TOOLBOX";
inline constexpr char Toolbar[] = "TOOLBAR";
inline constexpr char Findnext[] = "FINDNEXT";
inline constexpr char Indent[] = "INDENT";
inline constexpr char Stats[] = "STATS";
inline constexpr char Append[] = "APPEND";
inline constexpr char Ucasetext[] = "UCASETEXT";
inline constexpr char Lcasetext[] = "LCASETEXT";
inline constexpr char AboutAsk[] = "ABOUT?";
// Eight characters long: CommandDialog::runCommand, and Dispatcher::record with its own literal,
// compare the first eight characters of a command, so COMMAND? followed by fields still counts.
inline constexpr char CommandAsk[] = "COMMAND?";
inline constexpr char Emptyclipboard[] = "EMPTYCLIPBOARD";
inline constexpr char Type[] = "TYPE";
inline constexpr char Nextline[] = "NEXTLINE";
inline constexpr char Deleteline[] = "DELETELINE";
inline constexpr char Printersetup[] = "PRINTERSETUP";
inline constexpr char Print[] = "PRINT";
inline constexpr char Hourglass[] = "HOURGLASS";
inline constexpr char Insert[] = "INSERT";
// Dispatcher::record compares only the first seven characters with this spelling when skipping a
// repeated message, so "MESSAGES" counts too; Dispatcher::run skips aboutToRun only when the whole
// keyword field is MESSAGE.
inline constexpr char Message[] = "MESSAGE";
inline constexpr char Popup[] = "POPUP";
inline constexpr char Windowmax[] = "WINDOWMAX";
inline constexpr char Windownormal[] = "WINDOWNORMAL";
inline constexpr char Windowmin[] = "WINDOWMIN";
inline constexpr char Toolbars[] = "TOOLBARS";
// HTML and SURROUND share one chain row, and Dispatcher::setAction accepts only a row's first
// keyword, so only one of the two can take an action.
inline constexpr char Html[] = "HTML";
inline constexpr char Surround[] = "SURROUND";
inline constexpr char Closeall[] = "CLOSEALL";
inline constexpr char Options[] = "OPTIONS";
inline constexpr char Commandline[] = "COMMANDLINE";
inline constexpr char Custom[] = "CUSTOM";
inline constexpr char Savesetup[] = "SAVESETUP";
inline constexpr char Loadsetup[] = "LOADSETUP";
inline constexpr char Edittag[] = "EDITTAG";
inline constexpr char Coltext[] = "COLTEXT";
inline constexpr char Undo[] = "UNDO";
// Its owner names the row's sub-commands through the three-argument Dispatcher::setAction; until
// then the row matches nothing.
inline constexpr char Wizard[] = "WIZARD";
inline constexpr char Help[] = "HELP";
inline constexpr char Open[] = "OPEN";
inline constexpr char Launch[] = "LAUNCH";
inline constexpr char Tips[] = "TIPS";
inline constexpr char Removehtml[] = "REMOVEHTML";
inline constexpr char Big[] = "BIG";
inline constexpr char UseHelpAsk[] = "USEHELP?";
inline constexpr char Htmlhelp[] = "HTMLHELP";
inline constexpr char Helpsearch[] = "HELPSEARCH";
inline constexpr char Wavetext[] = "WAVETEXT";
inline constexpr char Convert[] = "CONVERT";
inline constexpr char Saveall[] = "SAVEALL";
inline constexpr char Customtags[] = "CUSTOMTAGS";
inline constexpr char Sidebar[] = "SIDEBAR";
inline constexpr char Docbar[] = "DOCBAR";
inline constexpr char Import[] = "IMPORT";
// BROWSER}UPDATE also clears browserActivationFailed in Dispatcher::run after its action, unless
// the action stopped.
inline constexpr char Browser[] = "BROWSER";
inline constexpr char Sort[] = "SORT";
inline constexpr char FolderAsk[] = "FOLDER?";
inline constexpr char Urlmanager[] = "URLMANAGER";
inline constexpr char Cursor[] = "CURSOR";
inline constexpr char AnchorAsk[] = "ANCHOR?";
inline constexpr char Version[] = "VERSION";
inline constexpr char Colourcode[] = "COLOURCODE";
inline constexpr char Ask[] = "ASK";
inline constexpr char All[] = "ALL";
inline constexpr char Replace[] = "REPLACE";
// registerMacroDialogActions binds this keyword to openMacroDialog.
inline constexpr char MacrosAsk[] = "MACROS?";
inline constexpr char Editcolour[] = "EDITCOLOUR";
inline constexpr char Quickview[] = "QUICKVIEW";
inline constexpr char Findinfiles[] = "FINDINFILES";
// The page check, added after the menu items' commands.
inline constexpr char Checkpage[] = "CHECKPAGE";

// Fields given as char text are read as UTF-8, while the keyword itself is read as Latin-1.
inline QString fieldText(const char *field) { return QString::fromUtf8(field); }
// A field that is already a QString is returned by reference, with no copy.
inline const QString &fieldText(const QString &field) { return field; }

/// A command string: \a keyword, then each field after a "}":
/// command(kw::Import, "TEXT") is "IMPORT}TEXT".
template <typename... Fields>
QString command(const char *keyword, const Fields &...fields)
{
    QString text = QString::fromLatin1(keyword);
    ((text += u'}', text += fieldText(fields)), ...);
    return text;
}

/// The spellings in which the menus, the toolbar and the pop-up menu send
/// these keywords (a command goes into the history as it was sent).
namespace sent {
inline constexpr char Cut[] = "Cut";
inline constexpr char Copy[] = "Copy";
inline constexpr char Paste[] = "Paste";
// Paste and PasteLower differ only in case, so the history keeps them as two different entries.
inline constexpr char PasteLower[] = "paste";
inline constexpr char Delete[] = "Delete";
inline constexpr char Credits[] = "Credits";
}  // namespace sent

}  // namespace kw
