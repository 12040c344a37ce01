#pragma once

#include "wizards/formgenerator.h"
#include "wizards/pagewizarddialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;

/// The form wizard: the FORM tag's settings, an element page that builds one
/// element at a time, and the contents grid of the elements added; its result
/// is the whole form (or one element).
class FormDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit FormDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// Chooses the element type as its button does: fields cleared, labels and preset set.
    void chooseType(FormElementType type);
    FormElement element() const;
    FormOptions options() const;
    QTabWidget *pages() const { return m_pages; }
    QTableWidget *contents() const { return m_contents; }

private:
    void addElement();
    void quick();

    QTabWidget *m_pages;
    QWidget *m_setupPage;
    QWidget *m_elementPage;
    QWidget *m_contentsPage;
    QLineEdit *m_url;
    QRadioButton *m_post;
    QRadioButton *m_get;
    QComboBox *m_encodeType;
    FormElementType m_type = FormElementType::TextBox;
    QLabel *m_title;
    QLabel *m_valueLabel;
    QLabel *m_sizeLabel;
    QLineEdit *m_name;
    QLineEdit *m_value;
    QLineEdit *m_maxLength;
    QComboBox *m_alignment;
    QLineEdit *m_size;
    QLineEdit *m_rows;
    QLineEdit *m_visibleRows;
    QCheckBox *m_multiple;
    QComboBox *m_wrap;
    QList<std::pair<unsigned, QList<QWidget *>>> m_fieldWidgets;
    QTableWidget *m_contents;
};
