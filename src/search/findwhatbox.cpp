#include "search/findwhatbox.h"

#include "search/searchstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>

namespace findwhatbox {

namespace {
constexpr int MinimumWidth = 260;

Qt::CaseSensitivity caseOf(bool matchCase) { return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive; }
}  // namespace

QComboBox *make(const SearchState &search, const QString &initialText, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cboFind"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(search.history);
    box->setCurrentText(initialText);
    box->setMinimumWidth(MinimumWidth);
    // The editable box's own completer writes the rest of an earlier text into
    // the field as the user types (whatever its case), and Find would search for that.
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return box;
}

void offerMatchingCase(QComboBox *box, QCheckBox *matchCase)
{
    QCompleter *completer = box->completer();
    completer->setCaseSensitivity(caseOf(matchCase->isChecked()));
    QObject::connect(matchCase, &QCheckBox::toggled, completer,
                     [completer](bool on) { completer->setCaseSensitivity(caseOf(on)); });
}

}  // namespace findwhatbox
