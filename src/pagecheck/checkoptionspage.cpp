/*
 * The page-check tab of the Options dialog. The constructor loads MarkupSettings from the user
 * store and fills in a warnings checkbox, an accessibility-level combo and a comma-separated list
 * of hidden warnings. save builds new settings from these widgets and writes them back to the same
 * store.
 */
#include "pagecheck/checkoptionspage.h"

#include "pagecheck/markupsettings.h"
#include "platform/userstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using pagecheck::MarkupSettings;

CheckOptionsPage::CheckOptionsPage(UserStore &store, QWidget *parent) : OptionsPage(parent), m_store(store)
{
    setObjectName(QStringLiteral("pageCheckPage"));
    const MarkupSettings settings = MarkupSettings::load(store);
    m_showWarnings = new QCheckBox(tr("Show &warnings"), this);
    m_showWarnings->setObjectName(QStringLiteral("chkShowWarnings"));
    m_showWarnings->setChecked(settings.showWarnings);
    m_accessibility = new QComboBox(this);
    m_accessibility->setObjectName(QStringLiteral("cboAccessibility"));
    m_accessibility->addItems({tr("None"), tr("Priority 1"), tr("Priorities 1 and 2"), tr("Priorities 1, 2 and 3")});
    // The combo's index is the stored level: 0 is none, 3 is all three priorities.
    m_accessibility->setCurrentIndex(settings.accessibilityLevel);
    // Joined with ", " here and split on commas in save, so the list survives a round trip.
    m_hidden = new QLineEdit(settings.hiddenReports.join(QStringLiteral(", ")), this);
    m_hidden->setObjectName(QStringLiteral("txtHiddenWarnings"));
    m_hidden->setToolTip(tr("The kinds of warning not to show, separated by commas (as TRIM_EMPTY_ELEMENT). "
                            "A right-click on a warning in the Problems panel adds its kind."));
    auto *form = new QFormLayout;
    auto *accessibilityLabel = new QLabel(tr("&Accessibility checks :"), this);
    accessibilityLabel->setBuddy(m_accessibility);
    auto *hiddenLabel = new QLabel(tr("&Hidden warnings :"), this);
    hiddenLabel->setBuddy(m_hidden);
    form->addRow(accessibilityLabel, m_accessibility);
    form->addRow(hiddenLabel, m_hidden);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_showWarnings);
    layout->addLayout(form);
    layout->addStretch(1);
}

void CheckOptionsPage::save()
{
    // Any MarkupSettings field not set below keeps its default-constructed value.
    MarkupSettings settings;
    settings.showWarnings = m_showWarnings->isChecked();
    // currentIndex is -1 when nothing is selected; that is stored as 0.
    settings.accessibilityLevel = std::max(0, m_accessibility->currentIndex());
    // " A, ,B," gives "A" and "B": empty parts are skipped, and parts that are blank after
    // trimming are dropped. Duplicates are kept.
    for (const QString &key : m_hidden->text().split(u',', Qt::SkipEmptyParts))
        if (const QString k = key.trimmed(); !k.isEmpty())
            settings.hiddenReports << k;
    settings.save(m_store);
}
