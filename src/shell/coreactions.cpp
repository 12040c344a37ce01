// The dispatcher actions of the document window, status and hourglass commands.
#include "command/keywords.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"

#include <QGuiApplication>
#include <QTextDocument>

void Application::registerCoreActions()
{
    Dispatcher &d = m_dispatcher;

    d.setAction(kw::Newpad, [this](CommandContext &) { newDocument(); });
    d.setAction(kw::Closecurrentpad, [this](CommandContext &) { closeDocument(activeDocument()); });
    registerFileActions(m_env, *m_files);
    // Rewrites status panel 3 only when the text changes. Letting events run shows the message at
    // once, even in the middle of a macro, and any hourglass is then turned off.
    d.setAction(kw::Message, [this](CommandContext &c) {
        if (c.fields.f2() != m_state.lastStatusMessage) {
            setStatusText(3, c.fields.f2());
            m_state.lastStatusMessage = c.fields.f2();
        }
        letEventsRun();
        setBusy(false);
    });
    d.setAction(kw::Hourglass, [this](CommandContext &c) {
        // Only "ON", in any case, turns the hourglass on; any other value turns it off.
        setBusy(c.fields.f2().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0);
    });

    registerModuleActions(*this);
}
