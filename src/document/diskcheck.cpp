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
    const documentfile::ReadResult read = documentfile::readFile(doc->caption());
    if (read.error != documentfile::ReadError::None)
        return false;
    {
        ScopedFlag quiet(env.state.colouringBusy);
        doc->currentPane()->setText(read.text);
    }
    doc->setFormat(read.format);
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
    const FileStamp now = stampFile(doc->caption());
    if (now == disk.noticed)
        return;
    disk.noticed = now;
    if (now == disk.read)
        return;
    asking = true;
    if (!now.exists) {
        env.messages.show(QString::fromLatin1(DeletedText) + doc->caption() + QString::fromLatin1(DeletedNote),
                          QMessageBox::Ok, QMessageBox::Warning);
    } else {
        const QString question = QString::fromLatin1(ChangedText) + doc->caption() + QString::fromLatin1(ReloadQuestion)
                               + QString::fromLatin1(doc->isModified() ? DropsChanges : KeepsChanges);
        if (env.messages.show(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
                == QMessageBox::Yes
            && reload(env, doc))
            disk.read = disk.noticed = stampFile(doc->caption());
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
