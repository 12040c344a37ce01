/*
 * Implements the IMPORT command. A file dialog picks a rich-text or plain-text file and its bytes
 * are read. Rich text is converted to HTML through rtfscan; plain text is wrapped by
 * textimport::preBlock. The result replaces the current pane's selection and is left selected.
 * chooseAndRead runs the dialog and every file check and shows its own failure messages, returning
 * nothing to mean stop. It starts the busy pointer only for the read and leaves it with the
 * caller.
 */
#include "htmltools/importactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "storage/documentfile.h"
#include "document/editorpane.h"
#include "options/homefolders.h"
#include "htmltools/rtfscan.h"
#include "platform/dialogrunner.h"
#include "platform/filefilters.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace importfiles {
namespace {

/// The chosen file's bytes, or nothing (after the message) when the user
/// cancelled or the file cannot be read.
/// The chosen file's bytes; \a busy holds the hourglass from the read on.
std::optional<QByteArray> chooseAndRead(ActionEnv &env, const QString &title, const QString &filter, QString &path,
                                        std::optional<BusyPointer> &busy)
{
    AppState &state = env.state;
    // Makes sure the home folders are set before the dialog opens in htmlHome.
    homefolders::ensureHomes(state);
    QFileDialog dialog(env.documents.dialogParent(), title, state.settings.htmlHome);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);  // the descriptions as the filter text has them
    dialog.setNameFilters(filefilters::nameFilters(filter));
    // Cancelling, or accepting with nothing selected, stops silently with no message.
    if (env.dialogs.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    path = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // The size limit is checked before the file is opened, so an oversized file is never read.
    if (QFileInfo(path).size() > documentfile::MaxOpenBytes) {
        env.messages.showFailure(QString::fromLatin1(TooLarge));
        return std::nullopt;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        env.messages.showFailure(QString::fromLatin1(CannotOpen) + path);
        return std::nullopt;
    }
    // The hourglass starts once the file is open. It is dropped before a read-error message, so
    // the message is not shown under it.
    busy.emplace(env.documents);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        busy.reset();
        env.messages.showFailure(QString::fromLatin1(CannotOpen) + path);
        return std::nullopt;
    }
    return bytes;
}

/// Replaces the pane's selection with \a text and selects what was inserted.
void insertSelected(EditorPane *pane, const QString &text)
{
    // Assumes the caret sits right after the inserted text: inserting 5 characters at 10 reads 15
    // and selects 10 to 15.
    const int start = pane->selStart();
    pane->setSelText(text);
    pane->select(start, pane->selStart() - start);
}

}  // namespace

void importRichText(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return;
    QString path;
    std::optional<BusyPointer> busy;
    const auto bytes =
        chooseAndRead(env, QString::fromLatin1(RichTextTitle), QString::fromLatin1(RichTextFilter), path, busy);
    if (!bytes)
        return;
    // Rich text is 8-bit text in the code page its header names.
    const QString latin = QString::fromLatin1(*bytes);
    const QString rtf = rtfscan::decodeCodePage(*bytes, rtfscan::codePage(latin));
    insertSelected(pane, rtfscan::toHtml(rtf));
}

void importText(ActionEnv &env)
{
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return;
    QString path;
    std::optional<BusyPointer> busy;
    const auto bytes =
        chooseAndRead(env, QString::fromLatin1(TextTitle), textFilter(env.state.settings.defaultExtension), path, busy);
    if (!bytes)
        return;
    const documentfile::ReadResult read = documentfile::decode(*bytes);
    busy.reset();
    // Only NotText stops the import here; any other outcome inserts read.text.
    if (read.error == documentfile::ReadError::NotText) {
        env.messages.showFailure(QString::fromLatin1(NotText) + path);
        return;
    }
    insertSelected(pane, textimport::preBlock(read.text));
}

}  // namespace importfiles

void registerImportActions(ActionEnv &env)
{
    env.dispatcher.setAction(QString::fromLatin1(kw::Import), [&env](CommandContext &c) {
        // A second field of RICHTEXT, in any case, picks rich text. Any other value, including an
        // empty one, imports plain text.
        if (c.fields.f2().compare(QLatin1String("RICHTEXT"), Qt::CaseInsensitive) == 0)
            importfiles::importRichText(env);
        else
            importfiles::importText(env);
    });
}
