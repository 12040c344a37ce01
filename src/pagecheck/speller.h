#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace pagecheck {

/// The spelling dictionary of one language. Safe to use from several threads.
class Speller
{
public:
    virtual ~Speller() = default;
    /// The dictionary's name ("en_US").
    virtual QString name() const = 0;
    virtual bool knows(const QString &word) = 0;
    virtual QStringList suggestions(const QString &word) = 0;
};

/// The installed dictionaries, each knowing the user's own words as well.
class Dictionaries
{
public:
    virtual ~Dictionaries() = default;
    /// The dictionary for a page's language ("en-GB", "de", "pt_BR"), or
    /// nullptr when none for it is installed.
    virtual std::shared_ptr<Speller> forLanguage(const QString &language) = 0;
    /// English, the dictionary of pages without one of their own (nullptr when
    /// no English dictionary is installed either).
    virtual std::shared_ptr<Speller> english() = 0;
    /// Adds \a word to the user's own list (kept for later runs) and to every
    /// dictionary; false when the list cannot be written.
    virtual bool addUserWord(const QString &word) = 0;
};

}  // namespace pagecheck
