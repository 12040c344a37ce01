#pragma once

#include "storage/settings.h"

#include <QDialog>
#include <QList>
#include <array>
#include <functional>

struct ActionEnv;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

/// A page that a tool on a higher floor adds to the Options dialog: made each
/// time the dialog opens; "&Save Setup" runs its save() before SAVESETUP.
class OptionsPage : public QWidget
{
public:
    using QWidget::QWidget;
    virtual void save() = 0;
};

/// The pages the tools add, after the dialog's own (state.part<OptionsPages>()).
struct OptionsPages {
    struct Entry {
        QString caption;
        std::function<OptionsPage *(ActionEnv &env, QWidget *parent)> make;
    };
    QList<Entry> entries;
};

/// The Options dialog: the settings on the pages of a tab strip. "&Save
/// Setup" stores them (and SAVESETUP writes the file); "&Cancel" stores
/// nothing, but colours reset and home folders chosen meanwhile stay in force.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Options";
    static constexpr const char *DefaultExtension = "*.htm;*.html";
    static constexpr const char *CleanRun = "Clean Run !";
    /// The check box of the per-user option whether the quick view runs a page's scripts.
    static constexpr const char *RunPageScripts = "Run Page Scripts in &Quick View";
    /// The check box of the per-user option of colouring as one types.
    static constexpr const char *ColourAsYouType = "C&olour As You Type";
    static constexpr int HelpContext = 123;
    static constexpr int ColourCount = 8;
    /// The colour labels in order: five text colours, then three pull-down backgrounds.
    static constexpr int FirstBackgroundColour = 5;

    explicit OptionsDialog(ActionEnv &env, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    /// The colour a colour label shows now.
    ColourValue labelColour(int index) const { return m_colours[size_t(index)]; }
    /// Clicking colour label \a index (or its COL button): the colour dialog.
    void pickColour(int index);
    /// "Reset Colors": the default colours, in the labels and in the settings at once.
    void resetColours();
    /// "..." beside "HTML Home :" (\a html) or "Art Home :".
    void chooseHome(bool html);
    /// "&Save Setup".
    void saveSetup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *tagsPage();
    QWidget *editorPage();
    QWidget *startupPage();
    QWidget *foldersPage();
    QWidget *coloursPage();
    QCheckBox *check(const QString &caption, bool checked, QWidget *parent);
    void fill();
    void showColour(int index);

    ActionEnv &m_env;
    bool m_wordWrapAtOpening = false;
    QTabWidget *m_tabs = nullptr;

    QLineEdit *m_extension = nullptr;
    QButtonGroup *m_reference = nullptr;
    QCheckBox *m_convertBackslashes = nullptr;
    QCheckBox *m_addFileScheme = nullptr;
    QCheckBox *m_centerWithParagraph = nullptr;
    QCheckBox *m_uppercaseTags = nullptr;
    QCheckBox *m_keepSelectedText = nullptr;
    QCheckBox *m_showStartupRequest = nullptr;
    QCheckBox *m_fixedNamePreview = nullptr;
    QCheckBox *m_useDdePreview = nullptr;
    QCheckBox *m_maximizeEditor = nullptr;
    QCheckBox *m_maximizePadOnStartup = nullptr;
    QCheckBox *m_maximizePadOnNewPage = nullptr;
    QCheckBox *m_wordWrap = nullptr;
    QCheckBox *m_showTips = nullptr;
    QCheckBox *m_backupOnSave = nullptr;
    QButtonGroup *m_filenameCase = nullptr;
    QLineEdit *m_userEmail = nullptr;
    QLineEdit *m_htmlHome = nullptr;
    QLineEdit *m_artHome = nullptr;
    std::array<QLabel *, ColourCount> m_colourLabels{};
    std::array<ColourValue, ColourCount> m_colours{};
    QCheckBox *m_smartColour = nullptr;
    QCheckBox *m_runPageScripts = nullptr;
    QCheckBox *m_colourAsYouType = nullptr;
    QList<OptionsPage *> m_toolPages;
};

/// OPTIONS: the Options dialog, modal.
void showOptions(ActionEnv &env);

/// Registers OPTIONS.
void registerOptionsActions(ActionEnv &env);
