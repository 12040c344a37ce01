#pragma once

#include "wizards/listgenerator.h"
#include "wizards/listitems.h"
#include "wizards/pagewizarddialog.h"

class EditorPane;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

/// The list wizard: a numbered, bulleted, definition or plain list from typed
/// or imported lines; its result is the list (WIZARD}LIST puts it in place of
/// the pane's selection).
class ListDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    /// \a pane is the one whose selection may be imported; may be nullptr.
    ListDialog(ActionEnv &env, EditorPane *pane, QWidget *parent = nullptr);

    ListOptions options() const;
    const ListItems &items() const { return m_items; }
    QListWidget *itemView() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showKindFields();
    void addLine();
    void removeItem();
    void clearItems();
    void refreshView();
    void importSelection();

    EditorPane *m_pane;
    ListItems m_items;
    QRadioButton *m_numbered;
    QRadioButton *m_bulleted;
    QRadioButton *m_definition;
    QRadioButton *m_plain;
    QLineEdit *m_heading;
    QLabel *m_numberTypeLabel;
    QComboBox *m_numberType;
    QLabel *m_bulletTypeLabel;
    QComboBox *m_bulletType;
    QLabel *m_startLabel;
    QLineEdit *m_start;
    QListWidget *m_view;
    QCheckBox *m_sorted;
    QLineEdit *m_newLine;
};
