#pragma once

#include "htmltools/colourscan.h"

#include <QObject>
#include <QPointer>
#include <QString>

class EditorPane;
struct Settings;

/// Colour as you type for one editor pane: colours the whole text when
/// started, then after every edit the part the edit may have changed, with
/// the colours and rules of colour text (and the smart colour styles when
/// `SmartColour` is on). The looks go through the pane's colour layer, so
/// they never mark the document changed nor enter the undo history, and only
/// the lines on screen get formats.
class LiveColour : public QObject
{
    Q_OBJECT
public:
    /// The pane's live colour, created (not yet started) on first use.
    static LiveColour *of(EditorPane *pane, const Settings &settings);
    static LiveColour *existing(const EditorPane *pane);

    /// Colours the whole text now and follows the edits from here on.
    void start();
    /// Follows no more edits; the colours stay as they are.
    void stop();
    bool isOn() const { return m_on; }
    /// The text shows plain (plain colour text ran): the next edit colours it all again.
    void showPlain() { m_plain = true; }

private:
    LiveColour(EditorPane *pane, const Settings &settings);
    void noteEdit(int position, int removed, int added);
    void settle();
    void colourAll();
    void paintRange(int from, int to);

    QPointer<EditorPane> m_pane;
    const Settings &m_settings;
    colourscan::LiveScan m_scan;
    QString m_text;  // the pane's text as lines (one character per line break)
    bool m_on = false;
    bool m_plain = false;
    bool m_dirty = false;
    bool m_restPending = false;  // a new text's colours beyond the first screen are still to paint
    int m_restFrom = 0;          // ... from here on (text positions)
    bool m_whole = false;  // the edits rewrote the text piece by piece: scan it all
    int m_dirtyFrom = 0;   // document positions
    int m_dirtyTo = 0;
};
