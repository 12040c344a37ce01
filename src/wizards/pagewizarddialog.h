#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

struct ActionEnv;
struct AppState;
class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The life cycle the page wizards share: the marker left in wizardResult on
/// load and on Cancel, the "changed" flag that every field edit sets, the
/// cancel question, and the helpers their buttons use (colour and file
/// pickers, the Code Preview, help).
class PageWizardDialog : public QDialog
{
    Q_OBJECT
public:
    struct Traits {
        const char *caption;
        int helpContext;
        const char *cancelQuestion;  // nullptr: Cancel asks nothing
        const char *loadMarker;      // nullptr: wizardResult unchanged on load
        const char *cancelMarker;    // nullptr: wizardResult unchanged on Cancel
    };

    PageWizardDialog(ActionEnv &env, const Traits &traits, QWidget *parent = nullptr);

    bool isChanged() const { return m_changed; }
    void setChanged(bool changed = true) { m_changed = changed; }

    /// Cancel: asks the question after an edit; No keeps the dialog open.
    void reject() override;

protected:
    AppState &state() const;
    bool uppercaseTags() const;

    /// Ends the load: clears the changed flag.
    void finishLoad() { m_changed = false; }

    /// Every edit of these sets the changed flag.
    void watch(QLineEdit *edit);
    void watch(QComboBox *combo);
    void watch(QAbstractButton *button);
    void watch(QAbstractSlider *slider);
    void watch(QPlainTextEdit *edit);

    /// A button in \a row calling \a handler.
    QPushButton *addButton(QBoxLayout *row, const QString &caption, std::function<void()> handler);
    /// The standard "&Help" button for this wizard's context number.
    QPushButton *addHelpButton(QBoxLayout *row);
    /// The standard "&Cancel" button.
    QPushButton *addCancelButton(QBoxLayout *row);

    /// The colour dialog preset with \a initial; nothing when cancelled.
    std::optional<QColor> pickColour(const QColor &initial);
    /// The file-open dialog; the chosen path turned into a link, or an empty
    /// text when cancelled. \a pipeFilter is "Description|patterns|...".
    QString pickFileLink(const QString &title, const QString &folder, const QString &pipeFilter);
    /// The same, giving the chosen full path unchanged.
    QString pickFilePath(const QString &title, const QString &folder, const QString &pipeFilter);
    /// The Code Preview of the shared result slots.
    void showCodePreview();
    /// Help at this wizard's context number.
    void showHelp();

    ActionEnv &m_env;

private:
    Traits m_traits;
    bool m_changed = false;
};

/// The filter of the "..." buttons that pick a picture.
extern const char *const PictureFilter;
/// The filter of the "..." buttons that pick a web page.
extern const char *const WebDocumentFilter;
