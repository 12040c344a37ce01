#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

/// Everything the marquee wizard's dialog collects.
struct MarqueeOptions {
    enum class Alignment { None, Top, Middle, Bottom };
    QString text;
    Alignment alignment = Alignment::None;
    QString behavior;  // an item of marqueeBehaviors(), or empty
    QString loop;
    bool right = false;
    QString scrollStep;
    QString delay;
    QString height;
    QString width;
    bool percent = false;
    QString hspace;
    QString vspace;
    QColor textColour = QColor(0, 0, 0);
    QColor backColour = QColor(192, 192, 192);
    bool uppercaseTags = false;
};

/// The "Behavior :" list.
QStringList marqueeBehaviors();
/// The "Loop :" list.
QStringList marqueeLoops();

/// The MARQUEE element around the scroll text, in the preferred tag case.
QString generateMarquee(const MarqueeOptions &options);
