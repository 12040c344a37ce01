#pragma once

#include <QList>
#include <QString>

/// The help pages: which page and anchor a help request opens, and the topic
/// list that the help search offers. No widgets here.
namespace helptopics {

constexpr const char *FolderName = "help";
constexpr const char *ContentsPage = "index.html";
constexpr const char *UsingHelpPage = "usinghelp.html";
constexpr const char *ReleaseNotesPage = "releasenotes.html";
constexpr int HtmlReferenceContext = 20;

/// The page (with "#anchor" when it has one) for a help context number; the
/// contents page for a number without a topic.
QString pageForContext(int context);

/// One searchable topic: a heading with an id in one of the pages.
struct Topic {
    QString title;
    QString target;  // "page.html#id"
};

/// The headings (h1 to h3) of \a html that carry an id attribute, in order.
QList<Topic> parseTopics(const QString &html, const QString &page);

/// Topics whose title contains \a key, without regard to case; every topic for an empty key.
QList<Topic> filterTopics(const QList<Topic> &topics, const QString &key);

}  // namespace helptopics
