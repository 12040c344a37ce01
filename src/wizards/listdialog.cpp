/*
 * Builds and runs the list wizard's dialog: a kind chooser with its own fields on the left, the
 * item list and its entry controls on the right, and the action buttons at the far right. Items
 * live in a ListItems model. Every change goes through the model, and then refreshView() rebuilds
 * the list widget from the model's shown list, so the widget's rows always index that list.
 * options() gathers the widget states into a ListOptions, and generateList() turns that into HTML
 * for OK (finishWith) or Preview (showPreview). The pane's selection may be imported as items
 * while the dialog is built, before finishLoad() is called.
 */
#include "wizards/listdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Settings handed to the PageWizardDialog base: caption, object name, cancel prompt, help context
// and the normalise flag.
constexpr WizardProfile ListProfile{.caption = "List Wizard",
                                    .objectName = "listwiz",
                                    .cancelQuestion = "Quit List Wizard ?",
                                    .helpContext = 105,
                                    .normalise = false};
// The prompt strings are Latin-1 text and are turned into QString with fromLatin1 where they are
// shown.
constexpr const char *ImportQuestion = "Import Selected Text Lines ?";
constexpr const char *ImportTitle = "Import Text ?";
constexpr const char *RemoveQuestion = "Remove current list item ?";
constexpr const char *ClearQuestion = "Clear all of current list ?";
constexpr const char *SureTitle = "Are you sure ?";
}  // namespace

ListDialog::ListDialog(ActionEnv &env, EditorPane *pane, QWidget *parent)
    : PageWizardDialog(env, ListProfile, parent), m_pane(pane)
{
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    layout->addLayout(left);

    auto *kinds = new QGroupBox(tr("List Type"), this);
    auto *kindLayout = new QVBoxLayout(kinds);
    m_numbered = new QRadioButton(tr("&Numbered List"), kinds);
    m_bulleted = new QRadioButton(tr("B&ulleted List "), kinds);
    m_definition = new QRadioButton(tr("&Definition List"), kinds);
    m_plain = new QRadioButton(tr("Plain Lis&t"), kinds);
    auto *kindGroup = new QButtonGroup(this);
    // Each kind button joins one exclusive group. A click on it reruns showKindFields(), so only
    // the fields for that kind are visible.
    for (QRadioButton *kind : {m_numbered, m_bulleted, m_definition, m_plain}) {
        kindGroup->addButton(kind);
        kindLayout->addWidget(kind);
        connect(kind, &QRadioButton::clicked, this, &ListDialog::showKindFields);
    }
    // Numbered is the starting kind, which matches the default kind in ListOptions.
    m_numbered->setChecked(true);
    left->addWidget(kinds);

    auto *fields = new QGridLayout;
    left->addLayout(fields);
    m_heading = new QLineEdit(this);
    auto *headingLabel = new QLabel(tr("Headin&g :"), this);
    headingLabel->setBuddy(m_heading);
    fields->addWidget(headingLabel, 0, 0);
    fields->addWidget(m_heading, 0, 1);
    m_numberType = new QComboBox(this);
    m_numberType->addItems(listNumberTypes());
    // An index of -1 leaves the combo empty, so currentText() is empty and generateList() writes
    // no TYPE attribute until a type is picked.
    m_numberType->setCurrentIndex(-1);
    m_numberTypeLabel = new QLabel(tr("T&ype :"), this);
    m_numberTypeLabel->setBuddy(m_numberType);
    fields->addWidget(m_numberTypeLabel, 1, 0);
    fields->addWidget(m_numberType, 1, 1);
    m_bulletType = new QComboBox(this);
    m_bulletType->addItems(listBulletTypes());
    m_bulletType->setCurrentIndex(-1);
    m_bulletTypeLabel = new QLabel(tr("T&ype :"), this);
    m_bulletTypeLabel->setBuddy(m_bulletType);
    fields->addWidget(m_bulletTypeLabel, 2, 0);
    fields->addWidget(m_bulletType, 2, 1);
    m_start = new QLineEdit(this);
    m_startLabel = new QLabel(tr("&Start # :"), this);
    m_startLabel->setBuddy(m_start);
    fields->addWidget(m_startLabel, 3, 0);
    fields->addWidget(m_start, 3, 1);
    left->addStretch();
    // The kind's own fields appear once a kind is clicked.
    for (QWidget *w : std::initializer_list<QWidget *>{m_numberTypeLabel, m_numberType, m_bulletTypeLabel, m_bulletType,
                                                       m_startLabel, m_start})
        w->hide();

    auto *right = new QVBoxLayout;
    layout->addLayout(right, 1);
    auto *itemsLabel = new QLabel(tr("It&ems :"), this);
    m_view = new QListWidget(this);
    m_view->setMinimumSize(240, 180);
    itemsLabel->setBuddy(m_view);
    right->addWidget(itemsLabel);
    right->addWidget(m_view, 1);
    m_sorted = new QCheckBox(tr("Sort L&ist ?"), this);
    right->addWidget(m_sorted);
    // Ticking or unticking the box switches which of the model's two lists is shown. The view is
    // then rebuilt from that list and the dialog is marked changed.
    connect(m_sorted, &QCheckBox::toggled, this, [this](bool sorted) {
        m_items.setSorted(sorted);
        refreshView();
        markChanged();
    });
    auto *newRow = new QHBoxLayout;
    right->addLayout(newRow);
    m_newLine = new QLineEdit(this);
    auto *newLabel = new QLabel(tr("Ne&w Line :"), this);
    newLabel->setBuddy(m_newLine);
    newRow->addWidget(newLabel);
    newRow->addWidget(m_newLine, 1);
    // The filter lets Return in the new-line box add the line instead of passing on to the dialog;
    // see eventFilter().
    m_newLine->installEventFilter(this);
    auto *itemButtons = new QHBoxLayout;
    right->addLayout(itemButtons);
    addButton(itemButtons, tr("&Add to list"), [this] { addLine(); });
    addButton(itemButtons, tr("&Remove from list"), [this] { removeItem(); });
    addButton(itemButtons, tr("Clear A&ll"), [this] { clearItems(); });

    auto *buttons = new QVBoxLayout;
    layout->addLayout(buttons);
    // OK and Preview both build the HTML from the current options(). Only OK passes it to
    // finishWith as the wizard's result.
    addButton(buttons, tr("&OK"), [this] { finishWith(generateList(options())); });
    addButton(buttons, tr("&Preview"), [this] { showPreview(generateList(options())); });
    addButton(buttons, tr("&Quick"), [] {})->setEnabled(false);
    addHelpButton(buttons);
    addCancelButton(buttons);
    buttons->addStretch();

    importSelection();
    finishLoad();
}

// Offers the pane's selected text as items. Nothing happens without a pane or with an empty
// selection, and the items are replaced only on a Yes answer. Example: the selection "one\r\ntwo"
// becomes the items "one" and "two", and any items already listed are dropped.
void ListDialog::importSelection()
{
    if (!m_pane || m_pane->selLength() == 0)
        return;
    if (env().messages.show(QString::fromLatin1(ImportQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(ImportTitle))
        != QMessageBox::Yes)
        return;
    m_items.setLines(selectionLines(m_pane->selText()));
    refreshView();
}

ListOptions ListDialog::options() const
{
    // ListOptions starts as Numbered, so the numbered button needs no branch; any other checked
    // kind overrides it.
    ListOptions o;
    if (m_bulleted->isChecked())
        o.kind = ListKind::Bulleted;
    else if (m_definition->isChecked())
        o.kind = ListKind::Definition;
    else if (m_plain->isChecked())
        o.kind = ListKind::Plain;
    o.heading = m_heading->text();
    o.numberType = m_numberType->currentText();
    o.bulletType = m_bulletType->currentText();
    o.startNumber = m_start->text();
    // The items come from the shown list, so the Sort List box decides their order in the HTML.
    o.items = m_items.shown();
    o.uppercaseTags = uppercaseTags();
    return o;
}

// A numbered list shows its type and start fields, and a bulleted list shows its bullet type
// field. Definition and plain lists show neither.
void ListDialog::showKindFields()
{
    const bool numbered = m_numbered->isChecked();
    const bool bulleted = m_bulleted->isChecked();
    m_numberTypeLabel->setVisible(numbered);
    m_numberType->setVisible(numbered);
    m_startLabel->setVisible(numbered);
    m_start->setVisible(numbered);
    m_bulletTypeLabel->setVisible(bulleted);
    m_bulletType->setVisible(bulleted);
}

// Empty text is ignored. Otherwise the line goes into both of the model's lists and the box is
// cleared. Focus returns to the box in either case, so the next line can be typed at once.
void ListDialog::addLine()
{
    if (!m_newLine->text().isEmpty()) {
        m_items.add(m_newLine->text());
        m_newLine->clear();
        refreshView();
        markChanged();
    }
    m_newLine->setFocus();
}

// Needs a current row that is also selected. The view's rows match the shown list, so after the
// user confirms, the row number removes the same item from the model.
void ListDialog::removeItem()
{
    const int row = m_view->currentRow();
    if (row < 0 || !m_view->currentItem()->isSelected())
        return;
    if (env().messages.show(QString::fromLatin1(RemoveQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(SureTitle))
        != QMessageBox::Yes)
        return;
    m_items.removeShown(row);
    refreshView();
    markChanged();
}

// Empties both lists after the user confirms; answering No leaves everything unchanged.
void ListDialog::clearItems()
{
    if (env().messages.show(QString::fromLatin1(ClearQuestion), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(SureTitle))
        != QMessageBox::Yes)
        return;
    m_items.clear();
    refreshView();
    markChanged();
}

// Rebuilds the widget from the model's shown list, so row i is always shown()[i]; removeItem()
// relies on this.
void ListDialog::refreshView()
{
    m_view->clear();
    m_view->addItems(m_items.shown());
}

// Every key press in the new-line box marks the dialog changed. Return or Enter there adds the
// line and is consumed by returning true, so it goes no further. Other objects and events go to
// the base class filter.
bool ListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_newLine && event->type() == QEvent::KeyPress) {
        markChanged();
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addLine();
            return true;
        }
    }
    return PageWizardDialog::eventFilter(watched, event);
}
