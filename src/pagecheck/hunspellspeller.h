#pragma once

#include "pagecheck/speller.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <mutex>

namespace pagecheck {

/// The dictionaries of Hunspell: NAME.aff and NAME.dic in the dictionary
/// folders, named by language and region ("en_US", "de_CH", "fr").
class HunspellDictionaries : public Dictionaries
{
public:
    /// The file of the user's own words in the per-user data folder, one a line.
    static constexpr const char *UserWordsFile = "words.txt";

    /// \a folders are searched in order; \a userWords is the user's word list
    /// (read when first needed; created by the first word added).
    HunspellDictionaries(QStringList folders, QString userWords);
    /// The folders of this system: $DICPATH, then where Debian installs Hunspell's dictionaries.
    static QStringList systemFolders();
    /// The user's word list in the per-user data folder.
    static QString defaultUserWords();

    std::shared_ptr<Speller> forLanguage(const QString &language) override;
    std::shared_ptr<Speller> english() override;
    bool addUserWord(const QString &word) override;

    /// The names of the installed dictionaries a language tag may use, best first.
    QStringList candidates(const QString &language) const;

private:
    std::shared_ptr<Speller> load(const QString &name);
    void readUserWords();

    std::mutex m_mutex;
    QStringList m_folders;
    QString m_userWordsPath;
    bool m_userWordsRead = false;
    QStringList m_userWords;
    QHash<QString, std::shared_ptr<Speller>> m_loaded;
};

}  // namespace pagecheck
