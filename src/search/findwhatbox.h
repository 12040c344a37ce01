#pragma once

class QCheckBox;
class QComboBox;
class QString;
class QWidget;
struct SearchState;

/// The "Find What" box of the Find and Replace dialogs.
namespace findwhatbox {

/// An editable drop-down list of the search history, opening with
/// \a initialText. While the user types, earlier texts that begin with the
/// typed ones are offered in a pop-up list; the typed text itself changes
/// only when the user picks an entry.
QComboBox *make(const SearchState &search, const QString &initialText, QWidget *parent);

/// The pop-up list matches case exactly when \a matchCase is ticked.
void offerMatchingCase(QComboBox *box, QCheckBox *matchCase);

}  // namespace findwhatbox
