/*
 * Builds the Replace dialog, which replaces every match in the current pane in one pass. Case and
 * direction clicks go into the shared SearchState at once. Replace All records the text in the
 * history, hides the dialog, runs searchactions::replaceAll from a start that the Direction group
 * decides, reports the count or that nothing was found, and accepts. Cancel, Escape and the close
 * button all pass through the overridden reject(), which keeps the text and case choice.
 */
#include "search/replacedialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "search/search.h"
#include "search/searchactions.h"
#include "search/findwhatbox.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ReplaceDialog::ReplaceDialog(ActionEnv &env, const QString &initialText, QWidget *parent)
    : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("Replace"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const SearchState &search = env.state.part<SearchState>();

    m_what = findwhatbox::make(search, initialText, this);
    auto *whatLabel = new QLabel(tr("Fi&nd What :"), this);
    whatLabel->setBuddy(m_what);
    m_with = new QLineEdit(this);
    m_with->setObjectName(QStringLiteral("txtReplace"));
    auto *withLabel = new QLabel(tr("&Replace With :"), this);
    withLabel->setBuddy(m_with);

    m_matchCase = new QCheckBox(tr("Match &Case"), this);
    m_matchCase->setObjectName(QStringLiteral("chkCase"));
    m_matchCase->setChecked(search.matchCase);
    findwhatbox::offerMatchingCase(m_what, m_matchCase);
    auto *ignoreTags = new QCheckBox(tr("&Ignore Tags"), this);
    ignoreTags->setObjectName(QStringLiteral("chkIgnoreTags"));
    // Ignore Tags, All open documents and Help are shown but disabled; nothing here reads them.
    ignoreTags->setEnabled(false);
    auto *allOpen = new QCheckBox(tr("All open documents"), this);
    allOpen->setObjectName(QStringLiteral("chkAllDocuments"));
    allOpen->setEnabled(false);

    auto *direction = new QGroupBox(tr("Direction"), this);
    m_up = new QRadioButton(tr("&Up"), direction);
    m_up->setObjectName(QStringLiteral("optUp"));
    m_down = new QRadioButton(tr("&Down"), direction);
    m_down->setObjectName(QStringLiteral("optDown"));
    m_all = new QRadioButton(tr("&All Document"), direction);
    m_all->setObjectName(QStringLiteral("optAll"));
    // All Document starts checked whatever the stored direction is; the state's direction changes
    // only when a radio button is clicked, while the pass reads the buttons themselves.
    m_all->setChecked(true);
    auto *directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);
    directionLayout->addWidget(m_all);

    m_replaceAll = new QPushButton(tr("Replace &All"), this);
    m_replaceAll->setObjectName(QStringLiteral("cmdReplaceAll"));
    // Replace All is the default button; Cancel and Help are not auto-default, so Enter starts the
    // pass.
    m_replaceAll->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);
    help->setAutoDefault(false);

    auto *options = new QVBoxLayout;
    options->addWidget(m_matchCase);
    options->addWidget(ignoreTags);
    options->addWidget(allOpen);
    options->addStretch();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_replaceAll);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();

    auto *grid = new QGridLayout(this);
    grid->addWidget(whatLabel, 0, 0);
    grid->addWidget(m_what, 0, 1, 1, 2);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(m_with, 1, 1, 1, 2);
    grid->addLayout(options, 2, 0, 1, 2);
    grid->addWidget(direction, 2, 2);
    grid->addLayout(buttons, 0, 3, 3, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    updateReplaceAll();
    connect(m_what, &QComboBox::editTextChanged, this, &ReplaceDialog::updateReplaceAll);
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { m_env.state.part<SearchState>().matchCase = on; });
    connect(m_up, &QRadioButton::clicked, this, [this] { m_env.state.part<SearchState>().direction = SearchDirection::Up; });
    connect(m_down, &QRadioButton::clicked, this, [this] { m_env.state.part<SearchState>().direction = SearchDirection::Down; });
    connect(m_all, &QRadioButton::clicked, this,
            [this] { m_env.state.part<SearchState>().direction = SearchDirection::AllDocument; });
    connect(m_replaceAll, &QPushButton::clicked, this, &ReplaceDialog::replaceAllClicked);
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::reject);
}

void ReplaceDialog::updateReplaceAll()
{
    // The pass needs a text to look for; replacing with nothing deletes, which is a fair use.
    m_replaceAll->setEnabled(!m_what->currentText().isEmpty());
}

void ReplaceDialog::keepChoices()
{
    m_env.state.part<SearchState>().text = m_what->currentText();
    m_env.state.part<SearchState>().matchCase = m_matchCase->isChecked();
}

void ReplaceDialog::reject()
{
    keepChoices();
    QDialog::reject();
}

void ReplaceDialog::replaceAllClicked()
{
    const QString find = m_what->currentText();
    if (find.isEmpty())
        return;
    SearchState &search = m_env.state.part<SearchState>();
    EditorPane *pane = m_env.documents.currentPane();
    // The text is added to the history on every pass, even when it is already there.
    search.history.append(find);
    // The dialog is hidden before the pass, so the pane and the result box appear without it;
    // accept() closes it at the end.
    hide();
    keepChoices();
    qsizetype count = 0;
    if (pane) {
        const bool allDocument = m_all->isChecked();
        // For All Document the pane's selection is first set with select(0, 0) and the pass starts
        // at offset 0; otherwise the start comes from search::startOffset, given the selection
        // start and the search state.
        if (allDocument)
            pane->select(0, 0);
        // The pass runs the way the dialog shows; All Document from the top downward.
        const qsizetype start = allDocument ? 0 : search::startOffset(pane->selStart(), search);
        // With All Document checked, up is false, so the pass runs downward; Up and Down follow
        // the checked button, not the stored state.
        const bool up = m_up->isChecked();
        const Qt::CaseSensitivity cs = search.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        count = searchactions::replaceAll(*pane, find, m_with->text(), start, up, cs);
        // Only a pass that replaced something updates firstSearch and lastMatch, with lastMatch
        // taken from the selection start that the pass leaves.
        if (count > 0) {
            search.firstSearch = false;
            search.lastMatch = pane->selStart();
        }
    }
    // Example: 3 replacements show the prefix, a space, '3' and the suffix. With no pane or no
    // match, the not-found text is shown with a Question icon and OK alone, which show() does not
    // count as a failure.
    if (count > 0)
        m_env.messages.show(QString::fromLatin1(searchactions::ReplacedPrefix) + u' ' + QString::number(count)
                                + QString::fromLatin1(searchactions::ReplacedSuffix),
                            QMessageBox::Ok, QMessageBox::Information);
    else
        m_env.messages.show(QString::fromLatin1(searchactions::TextNotFound), QMessageBox::Ok, QMessageBox::Question);
    // Focus returns to the pane before the dialog closes.
    if (pane)
        pane->setFocus();
    accept();
}
