#pragma once

#include "htmltools/dictionaryentry.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ActionEnv;

/// The tag dictionaries read from the program folder.
struct Dictionaries {
    static constexpr const char *TagsFile = "Tags.dat";
    static constexpr const char *AttributesFile = "Attributes.dat";
    static constexpr const char *ExtendedFile = "Extended.dat";
    static constexpr const char *EndLine = "**END**";

    // How many lines each list keeps; later lines are read and dropped.
    static constexpr int TagsCapacity = 399;
    static constexpr int AttributesCapacity = 1000;
    static constexpr int ExtendedCapacity = 4000;

    QStringList tags;        // each line with "|" replaced by ","
    QStringList attributes;  // each line unchanged
    QList<ExtendedEntry> extended;
};

/// Loads "Attributes.dat", "Tags.dat" and "Extended.dat", in this order, into
/// the application's dictionaries (each loader reports its own problems).
void loadDictionaries(ActionEnv &env);

/// The three loaders; each replaces its list and reports a missing or
/// unfinished file by message, keeping the lines read before the failure.
void loadAttributes(ActionEnv &env);
void loadTags(ActionEnv &env);
void loadExtended(ActionEnv &env);
