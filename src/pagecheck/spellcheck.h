#pragma once

#include "pagecheck/problem.h"
#include "pagecheck/speller.h"

#include <QStringView>
#include <atomic>
#include <functional>
#include <vector>

namespace pagecheck {

constexpr const char *UnknownWordText = "unknown word \"%1\"";
constexpr const char *NoDictionaryText = "no spelling dictionary for \"%1\": the text was checked as English";
constexpr const char *NoEnglishText = "no English spelling dictionary is installed: the spelling was not checked";

/// The language the page declares: the LANG (or XML:LANG) of its HTML tag, empty without one.
QString pageLanguage(QStringView text);

/// A word of the page's text and where it is.
struct PageWord {
    QString word;          // references decoded
    qsizetype offset = 0;  // of its first character in the text
    qsizetype length = 0;  // in the text (references as written)
};

/// Calls \a found for each word of the page's text: the text between tags
/// (not inside SCRIPT or STYLE, comments or declarations) and the values of
/// ALT and TITLE, references decoded. A word is a run of letters, with an
/// apostrophe inside it; runs with digits or "_" are no words.
void forEachWord(QStringView text, const std::function<void(const PageWord &)> &found,
                 const std::atomic<bool> *cancel = nullptr);

/// The words of the page that the dictionary of the page's language (English
/// when none is installed for it, or the page declares none) does not know:
/// one problem per word, at its first place, with the count. The problems
/// carry their offsets; their lines and columns are left to the caller.
/// \a used receives the dictionary the words were checked with (for suggestions).
std::vector<Problem> checkSpelling(QStringView text, Dictionaries &dictionaries,
                                   const std::atomic<bool> *cancel = nullptr, std::shared_ptr<Speller> *used = nullptr);

}  // namespace pagecheck
