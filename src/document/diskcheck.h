#pragma once

struct ActionEnv;
class DocumentWindow;

/// Noticing that another program changed or deleted a document's file.
namespace diskcheck {

inline constexpr const char *ChangedText = "Another program has changed the file ";
inline constexpr const char *ReloadQuestion = ".\r\nReload it from disk?";
inline constexpr const char *DropsChanges = "\r\nThis document has unsaved changes: reloading drops them.";
inline constexpr const char *KeepsChanges = "\r\nThis document has no unsaved changes.";
inline constexpr const char *DeletedText = "Another program has deleted the file ";
inline constexpr const char *DeletedNote = ".\r\nThe document stays open; saving it writes the file again.";

/// Asks once per change, when the file of \a doc was changed or deleted since it
/// was read, saved or last asked about; "Yes" reloads it. Batch runs never ask.
void checkDocument(ActionEnv &env, DocumentWindow *doc);

/// Checks the active document whenever the application becomes active or the
/// focus moves (which it does when another document window is activated).
void install(ActionEnv &env);

}  // namespace diskcheck
