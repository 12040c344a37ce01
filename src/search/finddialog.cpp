/*
 * Builds the Find dialog and ties it to the shared SearchState: each case or direction click
 * writes its choice at once, Find stores the text and runs one search step while the dialog stays
 * open, and done() writes back the text and case choice however the dialog closes. The Find button
 * is enabled only while the combo box holds text.
 */
#include "search/finddialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "search/searchactions.h"
#include "search/searchstate.h"
#include "search/findwhatbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(ActionEnv &env, const QString &initialText, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QString::fromLatin1(Caption));
    // Title and close button only; the grid's fixed size constraint below keeps the window at its
    // layout's size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SearchState &search = env.state.part<SearchState>();

    m_what = findwhatbox::make(search, initialText, this);
    auto *whatLabel = new QLabel(tr("Fi&nd What:"), this);
    whatLabel->setBuddy(m_what);

    m_matchCase = new QCheckBox(tr("Match &Case"), this);
    m_matchCase->setObjectName(QStringLiteral("chkCase"));
    m_matchCase->setChecked(search.matchCase);
    // From here on the combo's completer follows the case box.
    findwhatbox::offerMatchingCase(m_what, m_matchCase);

    auto *direction = new QGroupBox(tr("Direction"), this);
    m_up = new QRadioButton(tr("&Up"), direction);
    m_up->setObjectName(QStringLiteral("optUp"));
    m_down = new QRadioButton(tr("&Down"), direction);
    m_down->setObjectName(QStringLiteral("optDown"));
    // A step goes down only for Down; the All Document value of the Replace dialog searches up here.
    (search.direction == SearchDirection::Down ? m_down : m_up)->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    m_find = new QPushButton(tr("&Find"), this);
    m_find->setObjectName(QStringLiteral("cmdFind"));
    // Find is the default button and the others are not auto-default, so Enter runs a search step
    // whichever button has focus.
    m_find->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);
    help->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(whatLabel, 0, 0);
    grid->addWidget(m_what, 0, 1, 1, 2);
    grid->addWidget(m_find, 0, 3);
    grid->addWidget(m_matchCase, 1, 0, 1, 2, Qt::AlignBottom);
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3);
    grid->addWidget(help, 2, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // An empty text would match everywhere: the step needs something to look for.
    auto updateFind = [this] { m_find->setEnabled(!m_what->currentText().isEmpty()); };
    updateFind();
    connect(m_what, &QComboBox::editTextChanged, this, updateFind);
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { m_env.state.part<SearchState>().matchCase = on; });
    connect(m_up, &QRadioButton::clicked, this, [this] { m_env.state.part<SearchState>().direction = SearchDirection::Up; });
    connect(m_down, &QRadioButton::clicked, this, [this] { m_env.state.part<SearchState>().direction = SearchDirection::Down; });
    connect(m_find, &QPushButton::clicked, this, &FindDialog::findClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::findClicked()
{
    SearchState &search = m_env.state.part<SearchState>();
    const QString text = m_what->currentText();
    if (text.isEmpty())
        return;
    // The text joins the history and the combo list only when it differs from the stored search
    // text, so repeating one search adds nothing; an earlier, different entry can still be added
    // again.
    if (text != search.text) {
        search.history.append(text);
        m_what->addItem(text);
        // setCurrentText keeps the field on the searched text after the item is added.
        m_what->setCurrentText(text);
    }
    search.text = text;
    // The state is updated before findStep runs, which receives only the environment.
    searchactions::findStep(m_env);
}

void FindDialog::done(int result)
{
    // However the dialog closes, the text and the case choice are kept.
    m_env.state.part<SearchState>().text = m_what->currentText();
    // Direction is not written here; its radio buttons store it as they are clicked.
    m_env.state.part<SearchState>().matchCase = m_matchCase->isChecked();
    QDialog::done(result);
}
