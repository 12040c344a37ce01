#pragma once

#include "wizards/framegenerator.h"
#include "dialogs/wizarddialog.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class UrlPickerButtons;

/// The frame wizard: a title, one of twelve layouts picked from its picture,
/// and a destination URL and scrolling mode per frame row. Its result is the
/// whole frameset page; WIZARD}FRAME opens it as "Newframe.htm".
class FrameWizard : public WizardDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Frame Wizard";
    static constexpr const char *CancelQuestion = "Quit Frame Wizard ?";

    explicit FrameWizard(ActionEnv &env, QWidget *parent = nullptr);

    FrameOptions options() const;
    int layout() const { return m_layout; }
    void selectLayout(int layout);

private:
    QLineEdit *m_title = nullptr;
    QButtonGroup *m_layouts = nullptr;
    std::array<QLabel *, 5> m_rowLabels{};
    std::array<QComboBox *, 5> m_urls{};
    std::array<QComboBox *, 5> m_scrolls{};
    std::array<UrlPickerButtons *, 5> m_pickers{};
    int m_layout = FrameOptions::DefaultLayout;
};
