#pragma once

#include <QString>
#include <QStringList>

/// Everything the background sound dialog collects.
struct BgSoundOptions {
    QString file;
    QString loop;
};

/// The "Loop :" list.
QStringList bgSoundLoops();

/// The BGSOUND tag, in the letter case written here whatever the tag case option says.
QString generateBgSound(const BgSoundOptions &options);
