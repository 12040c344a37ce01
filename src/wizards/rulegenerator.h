#pragma once

#include <QString>
#include <QStringList>

/// Everything the horizontal rule dialog collects.
struct RuleOptions {
    QString width;
    bool percent = true;  // the "%" option; "Pixels" otherwise
    QString alignment = QStringLiteral("None");
    QString thickness;
    bool noShade = false;
    bool uppercaseTags = false;
};

/// The "Alignment :" and "Thickness :" lists.
QStringList ruleAlignments();
QStringList ruleThicknesses();

/// The HR tag for \a options, in the preferred tag case.
QString generateRule(const RuleOptions &options);

/// The plain rule of the Quick button, in the preferred tag case.
QString quickRule(bool uppercaseTags);
