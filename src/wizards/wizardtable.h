#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ActionEnv;

/// The wizards that WIZARD}name opens, one row each: the name, the dialog,
/// where its result goes and whether the pane takes the focus after it. The
/// WIZARD action of the dispatcher is this table's; so are the other actions
/// around the dialogs of this folder (NEWSETUP, EMBED, ASK}BASE, ANCHOR?).
/// The dialogs answer with typed results; these actions alone write the
/// answer, or the cancel marker, into wizardResult.
namespace wizardtable {

/// Where a wizard's result goes once its dialog closes.
enum class Destination {
    Itself,       // the wizard places (or rewrites) the text itself
    Selection,    // replaces the selection of the focused pane
    NewDocument,  // the whole text of a new, untitled document
};

struct Wizard {
    const char *name;           // the WIZARD sub-command (upper case)
    // Runs the dialog: its text (for Itself, what wizardResult keeps once the
    // wizard has placed its text), nothing when cancelled.
    std::optional<QString> (*open)(ActionEnv &);
    Destination destination;
    const char *cancelMarker;   // what wizardResult gets when the wizard is cancelled
    const char *caption;        // the new document's caption (nullptr: none)
    bool focus;                 // the pane takes the focus after the insertion
};

/// Every wizard, in the order the WIZARD row of the keyword chain lists them.
const std::vector<Wizard> &wizards();
/// The row named \a name (any case), or nullptr.
const Wizard *find(const QString &name);
/// The names, in the table's order.
QStringList names();

/// Registers WIZARD (with the table's names as its sub-commands), NEWSETUP,
/// EMBED, ASK}BASE and ANCHOR?.
void registerWizardActions(ActionEnv &env);

}  // namespace wizardtable
