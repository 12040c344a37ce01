#pragma once

struct ActionEnv;

/// Registers the tag tools' actions: MATCH, EDITTAG, ALL, CONVERT, REMOVEHTML,
/// BIG, WAVETEXT, INDENT, DELETELINE and SORT.
void registerTagToolActions(ActionEnv &env);
