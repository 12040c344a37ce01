#pragma once

#include <QString>
#include <QStringList>

/// Everything the image wizard's dialog collects.
struct ImageOptions {
    QString url;
    QString alt;
    bool figure = false;
    bool imageMap = false;
    QString lowSrc;
    QString link;
    QString width;
    QString height;
    QString hspace;
    QString vspace;
    QString border = QStringLiteral("2");
    QString alignment = QStringLiteral("Default");
    QString clear;
    QString units;
    bool uppercaseTags = false;
};

/// The lists of the image wizard.
QStringList imageBorders();
QStringList imageAlignments();
QStringList imageClears();
QStringList imageUnits();

/// The IMG (or FIG) tag for \a options, wrapped in a link when one is given,
/// in the preferred tag case.
QString generateImage(const ImageOptions &options);

/// The skeleton tag of the Quick button (left in its own case).
QString quickImage();
