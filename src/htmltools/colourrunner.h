#pragma once

#include "htmltools/colourlayer.h"
#include "htmltools/colourscan.h"

#include <QObject>
#include <QRgb>
#include <vector>

struct ActionEnv;
struct Settings;

/// Runs colour text, smart colour and plain colour text on the current
/// editor pane of the active document: reads the pane, calls the scan and
/// hands the looks to the pane's colour layer. Keeps the colouring-busy flag
/// set while it runs and honours the colouring-cancel request.
class ColourRunner : public QObject
{
    Q_OBJECT
public:
    explicit ColourRunner(ActionEnv &env, QObject *parent = nullptr);

    /// Colour text ("COLTEXT"). False when cancelled or when nothing ran.
    bool colourText();
    /// Colour text, then bold, italic and underline between their tag pairs.
    void smartColour();
    /// Plain colour text ("PLAINTEXT").
    void plainColourText();


private:
    class RunScope;
    /// Lets pending events run while input other than Esc is held back.
    void letEventsRun();

    ActionEnv &m_env;
    colourscan::Scanner m_scanner;
    bool m_running = false;
};
