/*
 * Wraps Hunspell dictionaries as Spellers and picks the installed dictionary that best fits a
 * language tag. HunspellDictionaries looks in its folders for NAME.aff and NAME.dic pairs and
 * ranks the names for a tag. It loads the first one that opens, caches it by name, and gives each
 * loaded speller the user's word list, which is read once from its file. Words go to Hunspell in
 * the dictionary's own encoding, and suggestions are decoded back. forLanguage and addUserWord
 * hold the object's mutex around loading and the word list, and each speller holds its own mutex
 * around every Hunspell call.
 */
#include "pagecheck/hunspellspeller.h"

#include "storage/documentfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <optional>

namespace pagecheck {

namespace {
constexpr const char *EnglishLanguage = "en-US";
// Hunspell takes words of fewer bytes than this (MAXWORDLEN); a longer one is no word to check.
constexpr qsizetype LongestWord = 99;

// One loaded dictionary. Every call into the Hunspell object goes through m_mutex, so a speller
// shared through the cache is only ever used by one caller at a time.
class HunspellSpeller : public Speller
{
public:
    // Hunspell names its dictionary's encoding. Anything but UTF-8 gets a Qt encoder and decoder
    // for that name, used for every word going in and every suggestion coming out.
    HunspellSpeller(QString name, const QString &aff, const QString &dic)
        : m_name(std::move(name)),
          m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const QByteArray encoding = QByteArray::fromStdString(m_hunspell.get_dict_encoding());
        m_utf8 = encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
        if (!m_utf8) {
            m_encoder.emplace(encoding.constData());
            m_decoder.emplace(encoding.constData());
            // An encoding name Qt's converters do not know falls back to Latin-1 for both
            // directions, so encode and decode always have a valid converter.
            if (!m_encoder->isValid() || !m_decoder->isValid()) {
                m_encoder.emplace(QStringConverter::Latin1);
                m_decoder.emplace(QStringConverter::Latin1);
            }
        }
    }

    QString name() const override { return m_name; }

    bool knows(const QString &word) override
    {
        // A word longer than LongestWord characters counts as spelled right, so it is never
        // reported.
        if (word.size() > LongestWord)
            return true;
        const std::lock_guard lock(m_mutex);
        return m_hunspell.spell(encode(word));
    }

    QStringList suggestions(const QString &word) override
    {
        QStringList list;
        // The same limit here yields an empty list instead of asking Hunspell.
        if (word.size() > LongestWord)
            return list;
        const std::lock_guard lock(m_mutex);
        for (const std::string &s : m_hunspell.suggest(encode(word)))
            list << decode(s);
        return list;
    }

    // Adds the word only to this dictionary in memory. Saving it to the word file is done by
    // HunspellDictionaries::addUserWord, which then calls this on every loaded speller.
    void add(const QString &word)
    {
        const std::lock_guard lock(m_mutex);
        m_hunspell.add(encode(word));
    }

private:
    // UTF-8 dictionaries take the QString's UTF-8 bytes. Any other dictionary takes the bytes from
    // m_encoder, which the constructor always sets in that case.
    std::string encode(const QString &word)
    {
        if (m_utf8)
            return word.toStdString();
        return QByteArray(m_encoder->encode(word)).toStdString();
    }
    QString decode(const std::string &s)
    {
        if (m_utf8)
            return QString::fromStdString(s);
        // Turns Hunspell's bytes back into a QString with the decoder that matches encode.
        return m_decoder->decode(QByteArrayView(s.data(), qsizetype(s.size())));
    }

    QString m_name;
    std::mutex m_mutex;
    Hunspell m_hunspell;
    // Stays true for UTF-8 dictionaries, and then m_encoder and m_decoder stay empty.
    bool m_utf8 = true;
    std::optional<QStringEncoder> m_encoder;  // dictionaries in another encoding than UTF-8
    std::optional<QStringDecoder> m_decoder;
};
}  // namespace

// Stores the folders and the word-file path only. Nothing is read from disk until a dictionary is
// loaded or a word is added.
HunspellDictionaries::HunspellDictionaries(QStringList folders, QString userWords)
    : m_folders(std::move(folders)), m_userWordsPath(std::move(userWords))
{
}

QStringList HunspellDictionaries::systemFolders()
{
    QStringList folders;
    // DICPATH is split at colons and empty parts are dropped, so "a::b" gives "a" and "b", ahead
    // of the fixed folders.
    for (const QString &f : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        folders << f;
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    return folders;
}

QString HunspellDictionaries::defaultUserWords()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u'/'
         + QLatin1String(UserWordsFile);
}

// For example, "en-gb" becomes the parts "en" and "gb" and the wanted names "en_GB" and "en". If
// en_AU, en_GB and en_US are installed (sorted by name within each folder), the result is en_GB
// (wanted), then en_US (the usual English region), then en_AU (any other "en_" region).
QStringList HunspellDictionaries::candidates(const QString &language) const
{
    QStringList parts = language.trimmed().replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    // A blank tag, or one made only of separators, names no dictionary.
    if (parts.isEmpty())
        return {};
    const QString lang = parts.first().toLower();
    QStringList wanted;
    if (parts.size() > 1)
        wanted << lang + u'_' + parts.at(1).toUpper();
    wanted << lang;
    QStringList installed;
    for (const QString &folder : m_folders)
        for (const QFileInfo &aff : QDir(folder).entryInfoList({QStringLiteral("*.aff")}, QDir::Files, QDir::Name))
            if (QFileInfo::exists(aff.absolutePath() + u'/' + aff.completeBaseName() + QStringLiteral(".dic")))
                installed << aff.completeBaseName();
    QStringList found;
    for (const QString &name : wanted)
        if (installed.contains(name) && !found.contains(name))
            found << name;
    // Then any region of the language: the United States first for English.
    const QString usual = lang == u"en" ? QStringLiteral("en_US") : QString();
    if (!usual.isEmpty() && installed.contains(usual) && !found.contains(usual))
        found << usual;
    for (const QString &name : installed)
        if (name.startsWith(lang + u'_') && !found.contains(name))
            found << name;
    return found;
}

// The caller must hold m_mutex, as forLanguage does. A cached name returns the same shared
// speller. Otherwise the first folder, in order, that has both files wins. A name found in no
// folder gives null and is not cached, so it is looked for again next time.
std::shared_ptr<Speller> HunspellDictionaries::load(const QString &name)
{
    if (const auto it = m_loaded.constFind(name); it != m_loaded.constEnd())
        return it.value();
    for (const QString &folder : m_folders) {
        const QString aff = folder + u'/' + name + QStringLiteral(".aff");
        const QString dic = folder + u'/' + name + QStringLiteral(".dic");
        if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
            continue;
        auto speller = std::make_shared<HunspellSpeller>(name, aff, dic);
        // The user's words are added to each newly loaded dictionary, so a dictionary loaded after
        // addUserWord still knows the words saved before it.
        readUserWords();
        for (const QString &word : std::as_const(m_userWords))
            speller->add(word);
        m_loaded.insert(name, speller);
        return speller;
    }
    return nullptr;
}

// The candidates are ranked before the lock is taken, since that reads only the folder list and
// the disk. The result is the first candidate that loads, or null if none does.
std::shared_ptr<Speller> HunspellDictionaries::forLanguage(const QString &language)
{
    const QStringList names = candidates(language);
    const std::lock_guard lock(m_mutex);
    for (const QString &name : names)
        if (auto speller = load(name))
            return speller;
    return nullptr;
}

std::shared_ptr<Speller> HunspellDictionaries::english() { return forLanguage(QLatin1String(EnglishLanguage)); }

// The flag is set before reading, so a missing or unreadable file is not tried again and leaves
// the list empty. Surrounding blanks are trimmed and blank lines are skipped.
void HunspellDictionaries::readUserWords()
{
    if (m_userWordsRead)
        return;
    m_userWordsRead = true;
    QString text;
    if (documentfile::readData(m_userWordsPath, &text))
        for (const QString &line : documentfile::dataLines(text))
            if (const QString word = line.trimmed(); !word.isEmpty())
                m_userWords << word;
}

// The whole list plus the new word is written to the file atomically, after creating its folder.
// The list in memory changes only if that write succeeds; a failed write returns false and changes
// nothing. A word already in the list is not written again but is still given to every loaded
// speller. Returns true.
bool HunspellDictionaries::addUserWord(const QString &word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return false;
    const std::lock_guard lock(m_mutex);
    readUserWords();
    if (!m_userWords.contains(w)) {
        QStringList words = m_userWords;
        words << w;
        QDir().mkpath(QFileInfo(m_userWordsPath).absolutePath());
        if (!documentfile::writeAtomically(m_userWordsPath, (words.join(u'\n') + u'\n').toUtf8(), nullptr))
            return false;
        m_userWords = words;
    }
    for (const std::shared_ptr<Speller> &speller : std::as_const(m_loaded))
        static_cast<HunspellSpeller *>(speller.get())->add(w);
    return true;
}

}  // namespace pagecheck
