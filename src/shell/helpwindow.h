#pragma once

#include "shell/helptopics.h"

#include <QPointer>
#include <QWidget>

class Application;
class QLineEdit;
class QListWidget;
class QSplitter;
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
    /// Places the window beside \a dialog, a modal dialog (moving the dialog
    /// aside when the screen has no room for both), and keeps it usable
    /// while the dialog is open: a modal dialog leaves only its own windows
    /// usable, so the help window is one of the dialog's until the dialog
    /// closes, then \a home's again (or the next modal dialog's).
    void showBeside(QWidget *dialog, QWidget *home);

    QTextBrowser *browser() const { return m_browser; }
    QListWidget *topicList() const { return m_topics; }
    QLineEdit *searchField() const { return m_search; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillTopics(const QString &key);
    void belongTo(QWidget *owner);
    void watchDialog(QWidget *dialog);

    QString m_folder;
    QTextBrowser *m_browser = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_topics = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<helptopics::Topic> m_allTopics;
    QPointer<QWidget> m_dialog;  // the modal dialog the window belongs to for now
    QPointer<QWidget> m_home;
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
