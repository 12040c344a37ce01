/*
 * Shows the custom tags held in the application state and lets the user add, edit and delete them
 * in place. Every change goes straight into AppState::part<CustomTags>() and sets m_changed. OK
 * writes the file. Cancel asks first when something changed and then reloads the file, which
 * undoes the in-memory changes. Each "Add A Custom Tag" run records whether it ended with OK, and
 * showCustomTags turns the last such result into a wizardResult marker. Row n of the list widget
 * always shows entry n of the state's list, which editTag and deleteTag rely on.
 */
#include "palettes/customtagsdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "palettes/customtag.h"
#include "palettes/customtageditdialog.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace {
// The list is drawn with a yellow background and black text.
const QColor ListBackground(255, 255, 0);
}

CustomTagsDialog::CustomTagsDialog(ActionEnv &env, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_env(env)
{
    setObjectName(QStringLiteral("frmCustomTags"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstTags"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, ListBackground);
    pal.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(pal);
    m_list->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 14);
    auto *label = new QLabel(tr("&Tags :"), this);
    label->setBuddy(m_list);
    // A double-click edits the clicked row, since the click has already made it current and
    // selected.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { editTag(); });

    auto button = [this](const QString &text, bool bold) {
        auto *b = new QPushButton(text, this);
        // No button takes Enter merely by having the focus, so Enter never adds, deletes or closes
        // unexpectedly.
        b->setAutoDefault(false);
        if (bold) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        }
        return b;
    };
    QPushButton *add = button(tr("&Add A Tag"), false);
    QPushButton *edit = button(tr("&Edit"), false);
    QPushButton *remove = button(tr("&Delete"), false);
    QPushButton *ok = button(tr("&OK"), true);
    QPushButton *help = button(tr("&Help"), false);
    QPushButton *cancel = button(tr("&Cancel"), true);
    connect(add, &QPushButton::clicked, this, &CustomTagsDialog::addTag);
    connect(edit, &QPushButton::clicked, this, &CustomTagsDialog::editTag);
    connect(remove, &QPushButton::clicked, this, &CustomTagsDialog::deleteTag);
    connect(ok, &QPushButton::clicked, this, &CustomTagsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CustomTagsDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { m_env.documents.showHelpTopic(HelpContext); });

    auto *layout = new QGridLayout(this);
    // The label and list span all six columns, and row 2 holds one button per column in the order
    // of the loop below.
    layout->addWidget(label, 0, 0, 1, 6);
    layout->addWidget(m_list, 1, 0, 1, 6);
    int column = 0;
    for (QPushButton *b : {add, edit, remove, ok, help, cancel})
        layout->addWidget(b, 2, column++);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The list is filled from the state when the dialog is built, so it shows the tags as they
    // were at that moment.
    fill();
}

void CustomTagsDialog::fill()
{
    m_list->clear();
    // The rows are filled in list order, which keeps row n matched to entry n.
    for (const CustomTag &tag : m_env.state.part<CustomTags>())
        m_list->addItem(tag.displayLine());
}

std::optional<CustomTag> CustomTagsDialog::runEditor(const CustomTag &tag)
{
    CustomTagEditDialog dialog(m_env, tag, this);
    m_env.dialogs.run(dialog);
    // The outcome of every editor run is recorded, so the last window opened decides what
    // showCustomTags reports.
    m_lastEditConfirmed = dialog.confirmedTag().has_value();
    return dialog.confirmedTag();
}

void CustomTagsDialog::addTag()
{
    // An empty tag opens the editor with blank fields.
    const std::optional<CustomTag> added = runEditor(CustomTag{});
    if (!added)
        return;
    QList<CustomTag> &tags = m_env.state.part<CustomTags>();
    // A confirmed tag is not added when the list already holds MaxCount entries; the message is
    // shown and nothing changes.
    if (tags.size() >= customtags::MaxCount) {
        m_env.messages.show(QString::fromLatin1(TooMany));
        return;
    }
    tags << *added;
    // Only the new line is appended, because an append keeps every other row matched to its entry.
    m_list->addItem(tags.last().displayLine());
    m_changed = true;
}

void CustomTagsDialog::editTag()
{
    const int row = m_list->currentRow();
    QList<CustomTag> &tags = m_env.state.part<CustomTags>();
    // A row can be current without being selected; both conditions are required, otherwise "No
    // tags selected" is shown.
    if (row < 0 || row >= tags.size() || !m_list->currentItem()->isSelected()) {
        m_env.messages.show(QString::fromLatin1(NoneSelected));
        return;
    }
    const std::optional<CustomTag> edited = runEditor(tags[row]);
    if (!edited)
        return;
    tags[row] = *edited;
    // The list is rebuilt so that the edited line shows its new text, and the current row is set
    // again because clearing the list resets it.
    fill();
    m_list->setCurrentRow(row);
    m_changed = true;
}

void CustomTagsDialog::deleteTag()
{
    const int row = m_list->currentRow();
    QList<CustomTag> &tags = m_env.state.part<CustomTags>();
    if (row < 0 || row >= tags.size() || !m_list->currentItem()->isSelected()) {
        m_env.messages.show(QString::fromLatin1(NoneSelected));
        return;
    }
    // For example, caption "Bold" gives "Delete this custom tag ? ( Bold )".
    const QString question = QString::fromLatin1(DeleteQuestion) + tags[row].caption + QStringLiteral(" )");
    if (m_env.messages.show(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                            QString::fromLatin1(SureTitle))
        != QMessageBox::Yes)
        return;
    // The entry and its row are removed together, so rows stay matched to entries.
    tags.removeAt(row);
    // takeItem detaches the item without deleting it, so the unique_ptr deletes it when the
    // function returns.
    const std::unique_ptr<QListWidgetItem> removed(m_list->takeItem(row));
    m_changed = true;
}

void CustomTagsDialog::accept()
{
    customtags::save(m_env.state);
    QDialog::accept();
}

void CustomTagsDialog::reject()
{
    // When there are changes and the answer is No, the dialog stays open with its changes intact.
    if (m_changed
        && m_env.messages.show(QString::fromLatin1(CancelQuestion), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Question, QString::fromLatin1(SureTitle))
               != QMessageBox::Yes)
        return;
    // Reloading from the file restores the list as it was last saved; when the file cannot be
    // read, load writes the list in memory instead.
    customtags::load(m_env.state);
    QDialog::reject();
}

void showCustomTags(ActionEnv &env, QWidget *parent)
{
    // Without an explicit parent, the dialog takes the documents' dialog parent.
    CustomTagsDialog dialog(env, parent ? parent : env.documents.dialogParent());
    env.dialogs.run(dialog);
    // wizardResult is set only when at least one "Add A Custom Tag" window was opened.
    if (const std::optional<bool> confirmed = dialog.lastEditConfirmed())
        env.state.wizardResult =
            QString::fromUtf8(*confirmed ? CustomTagsDialog::TagConfirmed : CustomTagsDialog::TagCancelled);
}
