#pragma once

#include "wizards/imagegenerator.h"
#include "wizards/pagewizarddialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QTabWidget;

/// The image wizard: an IMG (or FIG) tag, optionally inside a link, as its result.
class ImageDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit ImageDialog(ActionEnv &env, QWidget *parent = nullptr);

    ImageOptions options() const;
    QTabWidget *tabs() const { return m_tabs; }

private:
    /// The tag of the fields; a border of 0 is shown as "None" again.
    QString build();
    QLineEdit *addUrlRow(QGridLayout *grid, int row, const QString &caption, const QString &browseCaption,
                         const QString &title, const QString &folder, const QString &filter);

    QTabWidget *m_tabs;
    QLineEdit *m_url;
    QLineEdit *m_alt;
    QRadioButton *m_image;
    QRadioButton *m_figure;
    QCheckBox *m_imageMap;
    QLineEdit *m_lowSrc;
    QLineEdit *m_link;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_hspace;
    QLineEdit *m_vspace;
    QComboBox *m_border;
    QComboBox *m_alignment;
    QComboBox *m_clear;
    QComboBox *m_units;
};
