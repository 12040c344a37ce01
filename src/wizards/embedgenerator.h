#pragma once

#include <QString>

/// Everything the embedded-document dialog collects.
struct EmbedOptions {
    QString file;
    QString width;
    QString height;
};

/// The EMBED tag, in the letter case written here whatever the tag case option says.
QString generateEmbed(const EmbedOptions &options);
