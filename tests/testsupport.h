#pragma once

// Helpers shared by the GUI tests: a real application object in test mode
// (scripted message boxes, dialogs cancelled unless a script is installed),
// its main window shown offscreen.

#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

/// A fresh application with an empty program folder and the main window shown.
inline std::unique_ptr<Application> makeApp()
{
    QApplication::setOrganizationName(QStringLiteral("VornicTest"));
    QApplication::setApplicationName(QStringLiteral("vornic-html97-test"));
    auto app = std::make_unique<Application>(Application::Mode::Test);
    app->mainWindow()->show();
    return app;
}

/// A new document holding \a text (not marked modified), active.
inline DocumentWindow *newDocumentWithText(Application &app, const QString &text)
{
    DocumentWindow *doc = app.newDocument();
    app.state().colouringBusy = true;
    doc->currentPane()->setText(text);
    app.state().colouringBusy = false;
    doc->clearModified();
    return doc;
}

/// Empties the per-user store (recent files, version) between test cases.
inline void clearUserStore()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, UserStore::Application, UserStore::Application).clear();
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace testsupport
