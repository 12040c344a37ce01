/*
 * Holds the ordered table of command keywords, each row with its accepted sub-commands and a stop
 * flag. The table is a single function-local static built on first use. setSubCommands() may later
 * fill in the sub-commands of owner-named rows, and rows() hands out the same table read-only. Row
 * order decides matching: matchRow() returns the first row whose keyword and sub-command fit, and
 * rowOfKeyword() the first row that names the keyword first. The returned index identifies the
 * row.
 */
#include "command/commandchain.h"

#include "command/keywords.h"

namespace commandchain {

namespace {
// An empty sub-command list lets matchRow accept any second field with the keyword.
Row row(QStringList keywords, QStringList subs = {}, bool stops = false)
{
    return {std::move(keywords), std::move(subs), stops};
}

/// A row whose sub-commands its owner gives when it registers its action.
Row ownerNamedRow(QStringList keywords) { return {std::move(keywords), {}, false, true}; }

// Built on the first call, whatever the order of static initialisation. Rows change afterwards
// only through setSubCommands().
std::vector<Row> &table()
{
    static std::vector<Row> chain = {
        row({kw::Cut}),
        row({kw::Match}, {"TAG"}),
        row({kw::EmailAsk}),
        row({kw::Paste}),
        row({kw::Newsetup}),
        row({kw::Clipboard}),
        row({kw::Credits}),
        row({kw::Gotoline}, {"!!ASK!!"}),
        row({kw::Copy}),
        row({kw::Plaintext}),
        row({kw::Delete}),
        row({kw::Selectall}),
        row({kw::Timedate}),
        row({kw::Quit}),
        row({kw::Find}),
        row({kw::Newpad}),
        row({kw::Closecurrentpad}),
        row({kw::OpenAsk}),
        row({kw::Vornmax}),
        row({kw::Vornmin}),
        row({kw::Vornnorm}),
        row({kw::Savecurrentpad}),
        row({kw::Embed}),
        row({kw::Savecurrentpadas}),
        row({kw::Windowcascade}),
        row({kw::Windowtile}, {"HORIZONTAL", "VERTICAL"}),
        row({kw::Windowarrangeicons}),
        row({kw::Toolbox}, {"ON", "OFF"}),
        row({kw::Toolbar}, {"NEXT", "ON", "OFF"}),
        row({kw::Findnext}),
        row({kw::Indent}),
        row({kw::Stats}),
        row({kw::Append}),
        row({kw::Ucasetext}),
        row({kw::Lcasetext}),
        row({kw::AboutAsk}),
        row({kw::CommandAsk}),
        row({kw::Emptyclipboard}),
        row({kw::Type}),
        row({kw::Nextline}),
        row({kw::Deleteline}),
        row({kw::Printersetup}),
        row({kw::Print}),
        row({kw::Hourglass}, {"ON", "OFF"}, true),
        row({kw::Insert}, {"USER", "COMPANY"}),
        row({kw::Message}, {}, true),
        row({kw::Popup}),
        row({kw::Windowmax}),
        row({kw::Windownormal}),
        row({kw::Windowmin}),
        row({kw::Toolbars}, {"1", "2", "3", "ALL", "NONE"}),
        row({kw::Html, kw::Surround}),
        row({kw::Closeall}, {}, true),
        row({kw::Options}),
        row({kw::Commandline}, {"ON", "OFF"}),
        row({kw::Custom}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "EDIT"}),
        row({kw::Savesetup}, {}, true),
        row({kw::Loadsetup}, {}, true),
        row({kw::Edittag}),
        row({kw::Coltext}),
        row({kw::Undo}),
        ownerNamedRow({kw::Wizard}),
        row({kw::Help}, {}, true),
        row({kw::Open}),
        row({kw::Launch}),
        row({kw::Tips}),
        row({kw::Removehtml}),
        row({kw::Big}, {"FIRST", "ALL"}),
        row({kw::UseHelpAsk}, {}, true),
        row({kw::Htmlhelp}, {}, true),
        row({kw::Helpsearch}, {}, true),
        row({kw::Wavetext}),
        row({kw::Convert}, {"SLASH"}),
        row({kw::Saveall}),
        row({kw::Customtags}),
        row({kw::Sidebar}, {"ON", "OFF"}),
        row({kw::Docbar}, {"ON", "OFF"}),
        row({kw::Import}, {"RICHTEXT", "TEXT"}),
        row({kw::Browser}, {"VIEW", "LIST", "UPDATE"}),
        row({kw::Sort}),
        row({kw::FolderAsk}, {"HTML", "ART"}, true),
        row({kw::Urlmanager}),
        row({kw::Cursor}, {"LEFT", "RIGHT"}),
        row({kw::AnchorAsk}),
        row({kw::Version}),
        row({kw::Colourcode}),
        row({kw::Ask}, {"BASE"}),
        row({kw::All}, {"UPPER", "LOWER", "SLASH"}),
        // Menu items that had no command of their own: added last, so that no
        // earlier keyword changes meaning.
        row({kw::Replace}, {"!!ASK!!"}),
        row({kw::MacrosAsk}),
        row({kw::Editcolour}),
        row({kw::Quickview}),
        // Find and Replace in Files.
        row({kw::Findinfiles}),
        // The page check: markup, links and spelling of the active document.
        row({kw::Checkpage}),
    };
    return chain;
}
}  // namespace

const std::vector<Row> &rows() { return table(); }

// Only rows made by ownerNamedRow change, found by their first keyword without regard to case. An
// unknown keyword or an ordinary row is left alone. A repeated call replaces the earlier list, and
// every owner-named row with that keyword gets it.
void setSubCommands(const QString &keyword, const QStringList &subs)
{
    for (Row &r : table())
        if (r.ownerNamesSubs && r.keywords.first().compare(keyword, Qt::CaseInsensitive) == 0)
            r.subCommands = subs;
}

// Keywords and sub-commands compare without regard to case. The search runs in table order and
// stops at the first fit.
int matchRow(const CommandFields &fields)
{
    const auto &chain = rows();
    for (size_t i = 0; i < chain.size(); ++i) {
        const Row &r = chain[i];
        if (!r.keywords.contains(fields.keyword(), Qt::CaseInsensitive))
            continue;
        // An owner-named row whose owner has not given its sub-commands yet matches nothing. Its
        // empty list would otherwise accept every sub-command.
        if (r.subCommands.isEmpty() && r.ownerNamesSubs)
            continue;
        // Example: the Toolbar keyword with NEXT matches its row. With any other second field the
        // search goes on, and since no later row names that keyword, it ends at -1. The Cut row
        // takes any second field because its list is empty.
        if (r.subCommands.isEmpty() || r.subCommands.contains(fields.f2(), Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

// Looks only at each row's first keyword, so Surround, the second keyword of the Html row, finds
// nothing. Sub-commands play no part here.
int rowOfKeyword(const QString &keyword)
{
    const auto &chain = rows();
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i].keywords.first().compare(keyword, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

}  // namespace commandchain
