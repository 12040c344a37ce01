#pragma once

#include "storage/settings.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <typeindex>
#include <unordered_map>

/// Sets \a flag for the life of the scope, then puts back the value it had.
/// ScopedFlag quiet(state.colouringBusy): text that is set without the page
/// check taking it for an edit (the Modified flag is the document's own).
class ScopedFlag
{
public:
    explicit ScopedFlag(bool &flag, bool value = true) : m_flag(flag), m_was(flag) { flag = value; }
    ~ScopedFlag() { m_flag = m_was; }
    ScopedFlag(const ScopedFlag &) = delete;
    ScopedFlag &operator=(const ScopedFlag &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

/// Whether a macro is running, and whether its current line was recognised.
enum class MacroState { Idle = 0, Running = 1, LineFailed = 2 };

/// The application-wide state that the dispatcher, the insertion rules, the
/// dialogs and the windows share. Owned by the application object and passed
/// by reference.
struct AppState {
    static constexpr int HistoryLimit = 100;

    AppState() = default;
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    /// The application-wide state of a tool above this layer (the dictionaries,
    /// the URL list, the custom tags, the external browsers, the search, the
    /// printer choices, the preview copies): one T for the
    /// whole application, made on first use. This layer knows nothing of T.
    template <class T>
    T &part() const
    {
        std::shared_ptr<void> &slot = m_parts[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }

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

private:
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> m_parts;
};
