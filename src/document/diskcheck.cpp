#include "document/diskcheck.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "storage/documentfile.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/messages.h"

#include <QApplication>
#include <QTextDocument>
#include <QTimer>

namespace diskcheck {

namespace {
bool reload(ActionEnv &env, DocumentWindow *doc)
{
    const documentfile::ReadResult read = documentfile::readFile(doc->filePath());
    if (read.error != documentfile::ReadError::None)
        return false;
    {
        ScopedFlag quiet(env.state.colouringBusy);
        doc->currentPane()->setText(read.text);
    }
    // The file's own line ends as it stands now, as an open reads them: the
    // record of the text replaced would put its ends on lines that no longer have them.
    doc->setFormat(read.format);
    doc->lineEnds() = read.lineEnds;
    doc->clearModified();
    return true;
}
}  // namespace

void checkDocument(ActionEnv &env, DocumentWindow *doc)
{
    // One question at a time: the box itself moves the focus and activates windows.
    static bool asking = false;
    if (asking || !doc || doc->isUntitled() || env.documents.isBatch())
        return;
    DiskState &disk = doc->diskState();
    if (!disk.read.known)
        return;
    const FileStamp now = stampFile(doc->filePath());
    if (now == disk.noticed)
        return;
    disk.noticed = now;
    if (now == disk.read)
        return;
    asking = true;
    if (!now.exists) {
        env.messages.show(QString::fromLatin1(DeletedText) + doc->filePath() + QString::fromLatin1(DeletedNote),
                          QMessageBox::Ok, QMessageBox::Warning);
    } else {
        const QString question = QString::fromLatin1(ChangedText) + doc->filePath() + QString::fromLatin1(ReloadQuestion)
                               + QString::fromLatin1(doc->isModified() ? DropsChanges : KeepsChanges);
        if (env.messages.show(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
                == QMessageBox::Yes
            && reload(env, doc))
            disk.read = disk.noticed = stampFile(doc->filePath());
    }
    asking = false;
}

void install(ActionEnv &env)
{
    // The main window bounds the life of these connections: they use env.
    QWidget *context = env.documents.dialogParent();
    if (!context || env.documents.isBatch())
        return;
    auto later = [&env, context] {
        QTimer::singleShot(0, context, [&env] { checkDocument(env, env.documents.activeDocument()); });
    };
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, context, [later](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            later();
    });
    QObject::connect(qApp, &QApplication::focusChanged, context, [later] { later(); });
}

}  // namespace diskcheck
