#pragma once

#include "command/commandfields.h"

#include <QString>
#include <QStringList>
#include <vector>

/// The keyword chain of the command language: every entry point of the
/// program, in the order in which RunCommand tries them. Pure data, no widgets.
namespace commandchain {

/// One row of the chain.
struct Row {
    QStringList keywords;     // HTML and SURROUND share a row
    QStringList subCommands;  // empty: any field 2 is accepted
    bool stops = false;       // the action returns from RunCommand at once
    bool ownerNamesSubs = false;  // the owner of the action gives the sub-commands;
                                  // until it has, the row matches nothing
};

/// The rows in the order in which keywords are tried (keywords from command/keywords.h).
const std::vector<Row> &rows();

/// Gives the row of \a keyword (one whose owner names its sub-commands) the
/// sub-commands \a subs, in the order they are tried.
void setSubCommands(const QString &keyword, const QStringList &subs);

/// Index of the row that \a fields would run, or -1 when nothing matches.
int matchRow(const CommandFields &fields);

/// The row whose first keyword is \a keyword (any case), or -1: the keyword
/// under which that row's action is registered.
int rowOfKeyword(const QString &keyword);

}  // namespace commandchain
