#pragma once

#include "document/settings.h"
#include "htmltools/dictionaries.h"
#include "web/urllist.h"

#include <QString>
#include <QStringList>

/// Whether a macro is running, and whether its current line was recognised.
enum class MacroState { Idle = 0, Running = 1, LineFailed = 2 };

/// The application-wide state that the dispatcher, the insertion rules, the
/// dialogs and the windows share. Owned by the application object and passed
/// by reference.
struct AppState {
    static constexpr int HistoryLimit = 100;

    QString programFolder;  // ends in the native separator
    Settings settings;
    bool keepSelectedTextWorking = true;  // copied from the setting on each load
    QString documentFolder;               // where the file dialogs start
    int toolbarLevel = 3;
    QString savedToolbarState = QStringLiteral("ON");

    // Shared text slots through which dialogs hand results back.
    QString wizardResult;
    QString wizardClosingPart;
    QString wizardSelection;
    QString wizardMiddleText;

    // Dispatcher state.
    QStringList commandHistory;  // oldest first; the newest is the selected one
    QString lastCommand;
    QString lastStatusMessage;
    MacroState macroState = MacroState::Idle;

    // Insertion memory.
    QString lastOpenTag;
    QString lastCloseTag;
    QString dragOpenText;
    QString dragCloseText;

    // Window-level flags.
    bool closeAllStop = false;
    bool colouringBusy = false;
    bool colouringCancel = false;
    bool shuttingDown = false;
    bool browserActivationFailed = false;
    int activeDocumentIndex = 0;
    int currentCustomButton = 1;

    Dictionaries dictionaries;
    UrlList urlList;  // the stored URLs ("urls.dat")
};
