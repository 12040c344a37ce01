#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Application;

/// One entry of "Extended.dat": a named character reference.
struct ExtendedEntry {
    QString name;
    int code = 0;
    QString description;
};

/// The tag dictionaries read from the program folder.
struct Dictionaries {
    QStringList tags;
    QStringList attributes;
    QList<ExtendedEntry> extended;
};

/// Loads "Attributes.dat", "Tags.dat" and "Extended.dat", in this order, into
/// the application's dictionaries (each loader reports its own problems).
void loadDictionaries(Application &app);
