/*
 * Declares a dialog that leads the user through numbered stages held in a stacked widget, after a
 * template has been picked from a list. The entry widgets of every stage are kept as members, so
 * options() can read all of them into a HomePageOptions value whatever stage is showing. m_stage
 * counts from 1 up to StageCount. The private slots showStage, next and finished move between the
 * stages and leave them, and share the template state held in m_templatePath and m_templateRead.
 */
#pragma once

#include "wizards/homepagegenerator.h"
#include "dialogs/wizarddialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class UrlPickerButtons;

/// The home page wizard: a template from the program folder, then six stages
/// of entries; its result ("Finished") is the page built from the template.
class HomePageWizard : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Home Page Wizard";
    static constexpr const char *CancelQuestion = "Quit Home Page Wizard ?";
    static constexpr const char *CannotOpen = "Can't open file!";
    // File name pattern for the template files offered in the template list.
    static constexpr const char *TemplatePattern = "*.wiz";
    static constexpr int StageCount = 6;
    static constexpr int HelpContext = 106;

    explicit HomePageWizard(ActionEnv &env, QWidget *parent = nullptr);

    // One-based: a new wizard reports 1, as set by m_stage's initialiser.
    int stage() const { return m_stage; }
    HomePageOptions options() const;

public slots:
    void reject() override;

private:
    UrlPickerButtons *pickers(QLineEdit *field, const QString &fileTitle);
    QWidget *makeStage(int number, const QStringList &infoTexts, QLayout *fields);
    void showStage(int stage);
    void templateClicked();
    void next();
    void finished();
    /// The template's text, or nothing after telling the user it cannot be read.
    std::optional<QString> readTemplate(const QString &path);
    QString selectedTemplatePath() const;

    QStackedWidget *m_stages = nullptr;
    QListWidget *m_templates = nullptr;
    QLineEdit *m_descTitle = nullptr;
    QLineEdit *m_descAuthor = nullptr;
    QLineEdit *m_descNotes = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_heading = nullptr;
    QCheckBox *m_centreHeading = nullptr;
    QLineEdit *m_background = nullptr;
    QLineEdit *m_picture = nullptr;
    QCheckBox *m_centrePicture = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QCheckBox *m_centreText = nullptr;
    // Each array has exactly three entries and is value-initialised, so every pointer stays null
    // until the stage widgets are created.
    std::array<QLineEdit *, 3> m_linkTexts{};
    std::array<QLineEdit *, 3> m_linkUrls{};
    QCheckBox *m_centreLinks = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_email = nullptr;
    QCheckBox *m_centreContact = nullptr;
    QCheckBox *m_updated = nullptr;
    QLabel *m_stageCaption = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_finished = nullptr;
    QPushButton *m_help = nullptr;
    QString m_templatePath;
    bool m_templateRead = false;
    // Starts at 1, not 0, matching the one-based count that stage() returns.
    int m_stage = 1;
};
