#pragma once

#include "wizards/pagewizarddialog.h"
#include "wizards/tablegenerator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

/// The table wizard: table attributes and a grid of cell texts, edited in
/// place; its result is the TABLE element.
class TableDialog : public PageWizardDialog
{
    Q_OBJECT
public:
    explicit TableDialog(ActionEnv &env, QWidget *parent = nullptr);

    /// The options as the fields stand (a pending cell edit not included).
    TableOptions options() const;

    /// Opens the in-place editor over a cell (as a double click does).
    void editCell(int row, int column);
    /// Stores the in-place editor's text into its cell and hides it (Enter).
    void storeCellEdit();
    QLineEdit *cellEditor() const { return m_cellEditor; }
    QTableWidget *grid() const { return m_grid; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The table of the fields, with a pending edit stored first.
    QString build();
    void cancelCellEdit();
    void followColumns();
    void followRows();
    void followBorder();
    void pickSwatchColour(QPushButton *swatch, QString &colour);

    QLineEdit *m_caption;
    QLabel *m_captionView;
    QComboBox *m_border;
    QComboBox *m_columns;
    QComboBox *m_rows;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QComboBox *m_padding;
    QComboBox *m_spacing;
    QComboBox *m_headingColumns;
    QComboBox *m_headingRows;
    QRadioButton *m_pixels;
    QRadioButton *m_percent;
    QPushButton *m_backSwatch;
    QPushButton *m_lightSwatch;
    QPushButton *m_darkSwatch;
    QString m_backColour;
    QString m_lightColour;
    QString m_darkColour;
    QTableWidget *m_grid;
    QLineEdit *m_cellEditor;
    int m_editRow = -1;
    int m_editColumn = -1;
};
