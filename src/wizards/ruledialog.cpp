/*
 * Builds the horizontal-rule dialog: a width with a % or pixels unit, an alignment, an editable
 * thickness list and a no-shading box. OK and Preview both pass options() to generateRule. OK
 * finishes with the tag and Preview only shows it. Quick finishes with a bare HR and ignores every
 * field.
 */
#include "wizards/ruledialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile RuleProfile{
    .caption = "Horizontal Rule", .objectName = "HR", .helpContext = 104, .normalise = false};
}  // namespace

RuleDialog::RuleDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, RuleProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    m_width = new QLineEdit(this);
    auto *widthLabel = new QLabel(tr("&Width :"), this);
    widthLabel->setBuddy(m_width);
    m_percent = new QRadioButton(tr("&%"), this);
    m_pixels = new QRadioButton(tr("Pi&xels"), this);
    m_percent->setChecked(true);
    // The group keeps exactly one unit chosen; % starts checked, matching the RuleOptions default.
    auto *units = new QButtonGroup(this);
    units->addButton(m_percent);
    units->addButton(m_pixels);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_percent, 0, 2);
    grid->addWidget(m_pixels, 0, 3);

    m_alignment = new QComboBox(this);
    // The list starts at "None", which the generator leaves out of the tag.
    m_alignment->addItems(ruleAlignments());
    auto *alignLabel = new QLabel(tr("&Alignment :"), this);
    alignLabel->setBuddy(m_alignment);
    grid->addWidget(alignLabel, 1, 0);
    grid->addWidget(m_alignment, 1, 1);

    m_thickness = new QComboBox(this);
    // Editable, so any thickness can be typed; the empty first item gives no SIZE.
    m_thickness->setEditable(true);
    m_thickness->addItems(ruleThicknesses());
    auto *thicknessLabel = new QLabel(tr("&Thickness :"), this);
    thicknessLabel->setBuddy(m_thickness);
    grid->addWidget(thicknessLabel, 2, 0);
    grid->addWidget(m_thickness, 2, 1);

    m_noShade = new QCheckBox(tr("&No Shading"), this);
    grid->addWidget(m_noShade, 3, 1, 1, 3);

    // Typing a thickness counts as a change.
    watchTyping(m_thickness);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addButton(buttons, tr("&OK"), [this] { finishWith(generateRule(options())); });
    // Preview leaves the dialog open; only OK and Quick finish it.
    addButton(buttons, tr("&Preview"), [this] { showPreview(generateRule(options())); });
    QPushButton *quick = addButton(buttons, tr("&Quick"), [this] { finishWith(quickRule(uppercaseTags())); });
    // Enter gives the plain rule.
    quick->setDefault(true);
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

RuleOptions RuleDialog::options() const
{
    RuleOptions o;
    o.width = m_width->text();
    o.percent = m_percent->isChecked();
    o.alignment = m_alignment->currentText();
    o.thickness = m_thickness->currentText();
    o.noShade = m_noShade->isChecked();
    // Tag case comes from the application settings.
    o.uppercaseTags = uppercaseTags();
    return o;
}
