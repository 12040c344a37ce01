#pragma once

#include "shell/helptopics.h"

#include <QWidget>

class Application;
class QLineEdit;
class QListWidget;
class QTextBrowser;

/// The help window: the HTML help pages in a browser, with contents, back and
/// forward buttons and a topic search.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Vornic HTML 97 Help";

    HelpWindow(const QString &helpFolder, QWidget *parent = nullptr);

    /// Shows "page.html" or "page.html#anchor".
    void showTarget(const QString &target);
    /// Puts the focus in the search field and lists the topics matching its text.
    void startSearch();

    QTextBrowser *browser() const { return m_browser; }
    QListWidget *topicList() const { return m_topics; }
    QLineEdit *searchField() const { return m_search; }

private:
    void fillTopics(const QString &key);

    QString m_folder;
    QTextBrowser *m_browser = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_topics = nullptr;
    QList<helptopics::Topic> m_allTopics;
};

/// The four help requests and the other pages shown in the help window.
namespace help {

constexpr const char *NotFound = "No Help File Found!";
constexpr const char *NotFoundTitle = "STOP!";
constexpr const char *TextReaderCaption = "Text Reader";

/// The folder of the help pages in the program folder (ends in the separator).
QString folder(Application &app);

/// Opens the help window at a page (see helptopics); false, after the
/// "No Help File Found!" message, when the page cannot be shown.
bool showTarget(Application &app, const QString &target, const QString &caption = QString());
bool showContents(Application &app);
/// The topic of a help context number (20 is the HTML reference, 100 and up the wizards).
bool showContext(Application &app, int context);
bool showUsingHelp(Application &app);
/// The help window with its topic search open and an empty key.
bool showSearch(Application &app);
/// The release notes, in the help window captioned "Text Reader".
bool showReleaseNotes(Application &app);

/// The help window when one is open.
HelpWindow *window(Application &app);

}  // namespace help
