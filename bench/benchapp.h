#pragma once
// The application object of a benchmark that opens windows, with what every
// such benchmark sets up before it: the allocator as the editor itself has it
// (VORNIC_NO_ALLOCATOR_TUNING=1: without), an offscreen display unless one is
// named, and a program folder of its own unless VORNIC_HOME names one.

#include "document/editorpane.h"
#include "platform/allocator.h"

#include <QApplication>
#include <QTemporaryDir>

namespace benchsupport {

class BenchApplication
{
public:
    BenchApplication(int &argc, char **argv) : m_ready(prepare(m_home, argv)), m_app(argc, argv)
    {
        QApplication::setOrganizationName(QStringLiteral("VornicBench"));
        QApplication::setApplicationName(QStringLiteral("vornic-html97-bench"));
    }

    /// A folder of the run's own (the program folder unless VORNIC_HOME named another).
    const QTemporaryDir &home() const { return m_home; }

private:
    static bool prepare(const QTemporaryDir &home, char **argv)
    {
        restartWithTunedAllocator(argv);
        tuneAllocator();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("VORNIC_HOME"))
            qputenv("VORNIC_HOME", (home.path() + u'/').toUtf8());
        return true;
    }

    QTemporaryDir m_home;  // first: the program folder outlives the application
    bool m_ready;
    QApplication m_app;
};

/// Lets pending events run, then paints the pane's text area at once.
inline void redraw(EditorPane *pane)
{
    QCoreApplication::processEvents();
    pane->viewport()->repaint();
}

}  // namespace benchsupport
