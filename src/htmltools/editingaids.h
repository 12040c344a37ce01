#pragma once

struct ActionEnv;
class DocumentWindow;
class EditorPane;

/// The editing aids (colour as you type, line numbers, the matching tag shown,
/// tag completion): each an option of the user's (EditingAidSettings), all off
/// unless turned on. Not in batch runs, which show no panes.
namespace editingaids {

/// Reads the settings and makes the open documents follow every change of them.
void install(ActionEnv &env);
/// Gives the panes of a new document the aids that are on.
void attach(ActionEnv &env, DocumentWindow &document);
/// Gives \a pane the aids that are on and takes away those that are off.
void apply(ActionEnv &env, EditorPane &pane);

}  // namespace editingaids
