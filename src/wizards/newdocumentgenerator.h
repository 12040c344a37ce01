#pragma once

#include <QString>

/// What the new-document setup collected.
struct NewDocumentOptions {
    bool htmlPair = true;
    bool bodyPair = true;
    bool headPair = true;
    bool dateCreated = true;
    bool addressPair = true;
    bool netscapeHeader = false;
    QString title;
    QString baseUrl;
    QString comments;
    bool uppercaseTags = false;
};

/// The skeleton of a new page and where its caret goes.
struct NewDocumentPage {
    QString text;
    int caret = 0;  // 0-based; may be negative for a very short text (the caret then stays at the start)
};

namespace newdocumentgenerator {

/// The caret position that "Blank" leaves (the new document is empty, so the caret is at its start).
constexpr int BlankCaret = 68;

/// The skeleton for \a options; \a today is the date in the system's short format.
NewDocumentPage generateNewDocument(const NewDocumentOptions &options, const QString &today);

}  // namespace newdocumentgenerator
