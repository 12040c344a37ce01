#pragma once

#include <QObject>
#include <QPointer>

class EditorPane;
struct Settings;

/// Shows the matching tag: with the caret in a tag's name or brackets, that
/// tag and its partner (as the tag matcher pairs them) get a light
/// background; a tag without a partner gets the error colour. Each caret move
/// searches at most Reach characters either side of the caret and shows
/// nothing when the partner may lie further away.
class MatchingTag : public QObject
{
    Q_OBJECT
public:
    static constexpr int Reach = 100000;
    /// The background of a tag and its partner.
    static constexpr unsigned PairBackground = 0xFFF2A8;  // light yellow

    static MatchingTag *of(EditorPane *pane, const Settings &settings);
    static MatchingTag *existing(const EditorPane *pane);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    /// Shows the tags for the caret where it is now.
    void refresh();

private:
    MatchingTag(EditorPane *pane, const Settings &settings);
    void clear();

    QPointer<EditorPane> m_pane;
    const Settings &m_settings;
    bool m_on = false;
    bool m_shown = false;
};
