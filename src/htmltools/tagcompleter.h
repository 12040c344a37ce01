#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class EditorPane;
class QCompleter;
class QKeyEvent;
class QStringListModel;
struct ActionEnv;

/// Tag and attribute completion in an editor pane, from the tag editor's
/// dictionaries: "<" and a letter offer the tag names of "Tags.dat" that
/// start with what was typed, a blank inside a tag the attributes of
/// "Attributes.dat", "</" the innermost tag left open before the caret first.
/// Enter or Tab inserts the choice in the case `UppercaseTags` asks for, Esc
/// closes, typing on narrows. Only keys the user presses open it, never text
/// that commands or macros type; keys it does not use go on to the pane.
class TagCompleter : public QObject
{
    Q_OBJECT
public:
    /// How far back "</" looks for the tags left open.
    static constexpr int Reach = 100000;

    static TagCompleter *of(EditorPane *pane, ActionEnv &env);
    static TagCompleter *existing(const EditorPane *pane);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    QCompleter *completer() const { return m_completer; }
    /// The innermost tag left open before document position \a position ("" when none).
    QString innermostOpenTag(int position) const;

private:
    enum class Kind { None, Tag, EndTag, Attribute };
    TagCompleter(EditorPane *pane, ActionEnv &env);
    void onTyped(const QString &text);
    void onCaretMoved();
    bool filterKey(QKeyEvent *event);
    /// Shows the pop-up for the name begun at \a start, or hides it when nothing matches.
    void offer(Kind kind, int start);
    void insert(const QString &choice);
    void hide();
    void readDictionaries();
    QString inCase(const QString &name) const;

    QPointer<EditorPane> m_pane;
    ActionEnv &m_env;
    QCompleter *m_completer = nullptr;
    QStringListModel *m_model = nullptr;
    bool m_on = false;
    Kind m_kind = Kind::None;
    int m_start = 0;  // document position where the name being completed begins
    QStringList m_tags;        // names, upper case, sorted
    QSet<QString> m_paired;    // names with an end tag
    QStringList m_attributes;  // as the dictionary gives them
};
