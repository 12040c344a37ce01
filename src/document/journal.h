#pragma once

#include "storage/documentformat.h"

#include <QList>
#include <QString>

struct ActionEnv;

/// The recovery journal: the text of each document with unsaved changes, kept
/// in the per-user data folder so that a crash or a kill loses nothing.
namespace journal {

/// What one journal file holds.
struct Entry {
    QString name;  // the document's file name; empty for an untitled document
    DocumentFormat format;
    QString text;  // the document's file text, with its own line ends
    QString file;  // the journal file it came from
};

inline constexpr char Magic[] = "VORNIC-JOURNAL 2\n";
/// Journals of earlier editors: the line end was a flag (LF or CR LF).
inline constexpr char MagicV1[] = "VORNIC-JOURNAL 1\n";
inline constexpr char Suffix[] = ".jnl";
inline constexpr const char *RecoverText =
    "The editor did not shut down properly last time. Unsaved changes were kept for:\r\n";
inline constexpr const char *RecoverQuestion = "\r\nRecover them (Yes) or discard them (No)?";

/// The journal folder (created on demand): the per-user application data folder + "/journal".
QString folder();
/// Serialises \a entry (name, format and text), byte for byte.
QByteArray encode(const Entry &entry);
/// Reads what encode wrote; false for anything else.
bool decode(const QByteArray &bytes, Entry &entry);
/// Journals in \a dir left by editors whose process is gone (named "<pid>-<index>.jnl").
QList<Entry> orphans(const QString &dir);

/// Starts keeping journals for the documents of \a env (every two seconds the
/// changed ones are written whole, readable by the user only; saved or closed
/// ones are removed).
/// Batch runs and test runs keep none unless \a force.
void install(ActionEnv &env, bool force = false);
/// Offers orphaned journals back in one question: Yes opens each as a modified
/// document under its own name, No deletes them. Not in batch or test runs unless \a force.
void offerRecovery(ActionEnv &env, bool force = false);

}  // namespace journal
