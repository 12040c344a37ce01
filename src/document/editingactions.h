#pragma once

struct ActionEnv;

/// The clipboard, editing and insertion commands of the focused pane: CUT,
/// COPY, PASTE, APPEND, EMPTYCLIPBOARD, CLIPBOARD, DELETE, UNDO, UCASETEXT,
/// LCASETEXT, NEXTLINE, INSERT, VERSION, EMAIL?, HTML and SURROUND, SELECTALL,
/// CURSOR and TYPE.
void registerEditingActions(ActionEnv &env);
