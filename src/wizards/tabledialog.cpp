/*
 * Runs the table wizard: number fields, size fields with a pixel or percent unit, three colour
 * pickers, and a preview grid whose shape follows the Rows, Columns and Border Width fields. A
 * double click lays a line edit over a cell. Enter, another double click, OK or Preview stores its
 * text, while changing rows, columns or border drops it. OK and Preview clamp oversized row and
 * column counts, then pass options() to generateTable. Quick ignores the fields.
 */
#include "wizards/tabledialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/wizardservices.h"
#include "wizards/fieldvalue.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile TableProfile{.caption = "Table Wizard",
                                     .objectName = "Tablewiz",
                                     .cancelQuestion = "Quit Table Wizard ?",
                                     .helpContext = 114,
                                     .normalise = false};
constexpr const char *EditHint = "Double Click to Edit";
// The grid follows only counts from 1 up to these limits, while generateTable clamps separately to
// TableMaxCells, so the table can have rows or columns the grid never showed, their cells empty.
constexpr int GridMaxRows = 20;
constexpr int GridMaxColumns = 99;
constexpr int ColumnWidth = 100;  // 1500 twips
constexpr int RowHeight = 18;     // 270 twips
// Every swatch is painted this grey at first, and it presets the colour dialog while no colour has
// been picked. Until then the colour string stays empty and no colour attribute is written.
const QColor SwatchStart(192, 192, 192);

// Offers 0 to 20 but starts with nothing selected and empty text, so an untouched field writes no
// attribute.
QComboBox *numberCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    for (int i = 0; i <= 20; ++i)
        combo->addItem(QString::number(i));
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    // An editable combo box answers Enter by adding the text as an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void paintSwatch(QPushButton *swatch, const QColor &colour)
{
    // colour.name() gives the #rrggbb form the style sheet accepts.
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colour.name()));
}
}  // namespace

TableDialog::TableDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, TableProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QGridLayout;
    layout->addLayout(fields);
    // Each label goes in the given column and its field in the next; the label is the field's
    // buddy for its & key.
    auto addField = [&](const QString &label, QWidget *field, int row, int column) {
        auto *l = new QLabel(label, this);
        l->setBuddy(field);
        fields->addWidget(l, row, column);
        fields->addWidget(field, row, column + 1);
    };

    m_caption = new QLineEdit(this);
    auto *captionLabel = new QLabel(tr("C&aption : "), this);
    captionLabel->setBuddy(m_caption);
    fields->addWidget(captionLabel, 0, 0);
    // The caption field spans the five columns to its right.
    fields->addWidget(m_caption, 0, 1, 1, 5);
    m_border = numberCombo(this);
    m_columns = numberCombo(this);
    m_rows = numberCombo(this);
    m_width = new QLineEdit(this);
    m_height = new QLineEdit(this);
    m_padding = numberCombo(this);
    m_spacing = numberCombo(this);
    m_headingColumns = numberCombo(this);
    m_headingRows = numberCombo(this);
    addField(tr("Bor&der Width : "), m_border, 1, 0);
    addField(tr("Co&lumns :"), m_columns, 1, 2);
    addField(tr("&Rows : "), m_rows, 1, 4);
    addField(tr("&Width : "), m_width, 2, 0);
    addField(tr("H&eight : "), m_height, 2, 2);
    addField(tr("Cell Paddin&g : "), m_padding, 3, 0);
    addField(tr("Cell &Spacing : "), m_spacing, 3, 2);
    addField(tr("Heading Colu&mns : "), m_headingColumns, 4, 0);
    addField(tr("Head&ing Rows : "), m_headingRows, 4, 2);

    m_pixels = new QRadioButton(tr("Pi&xels"), this);
    m_percent = new QRadioButton(tr("Perce&nt"), this);
    m_pixels->setChecked(true);
    auto *units = new QButtonGroup(this);
    units->addButton(m_pixels);
    units->addButton(m_percent);
    fields->addWidget(m_pixels, 2, 4);
    fields->addWidget(m_percent, 2, 5);

    // Colour buttons with their swatches; a swatch click does what its button does.
    auto *colours = new QHBoxLayout;
    layout->addLayout(colours);
    // swatch and colour are references to member fields, so the handler, which captures them by
    // reference, still reaches those members after the constructor ends.
    auto colourPicker = [&](const QString &caption, QPushButton *&swatch, QString &colour) {
        swatch = new QPushButton(this);
        swatch->setFixedSize(22, 22);
        // The swatch takes no focus, and a click on it is forwarded to its button.
        swatch->setFocusPolicy(Qt::NoFocus);
        paintSwatch(swatch, SwatchStart);
        QPushButton *button = addButton(colours, caption, [this, &swatch, &colour] { pickSwatchColour(swatch, colour); });
        colours->addWidget(swatch);
        connect(swatch, &QPushButton::clicked, button, &QPushButton::click);
    };
    colourPicker(tr("&Back Colour"), m_backSwatch, m_backColour);
    colourPicker(tr("Border Ligh&t"), m_lightSwatch, m_lightColour);
    colourPicker(tr("Dar&k"), m_darkSwatch, m_darkColour);
    colours->addStretch();

    auto *frame = new QGroupBox(tr("Table"), this);
    layout->addWidget(frame, 1);
    auto *frameLayout = new QVBoxLayout(frame);
    m_captionView = new QLabel(frame);
    m_captionView->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(m_captionView);
    m_grid = new QTableWidget(1, 1, frame);
    // Qt's own editing is off; editCell's overlay editor is used instead.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, ColumnWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->setMinimumSize(420, 160);
    // Border starts blank, so grid lines start hidden.
    m_grid->setShowGrid(false);
    frameLayout->addWidget(m_grid);
    frameLayout->addWidget(new QLabel(QString::fromLatin1(EditHint), frame));
    // As a child of the viewport, its geometry uses the same coordinates as visualRect.
    m_cellEditor = new QLineEdit(m_grid->viewport());
    m_cellEditor->hide();
    // Filtered so that Enter stores the edit.
    m_cellEditor->installEventFilter(this);

    connect(m_caption, &QLineEdit::textChanged, m_captionView, &QLabel::setText);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TableDialog::editCell);
    connect(m_columns, &QComboBox::currentTextChanged, this, &TableDialog::followColumns);
    connect(m_rows, &QComboBox::currentTextChanged, this, &TableDialog::followRows);
    connect(m_border, &QComboBox::currentTextChanged, this, &TableDialog::followBorder);

    // Typing a number counts as a change, as choosing one does.
    for (QComboBox *combo : {m_border, m_columns, m_rows, m_padding, m_spacing, m_headingColumns, m_headingRows})
        watchTyping(combo);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addButton(buttons, tr("&OK"), [this] { finishWith(build()); });
    addButton(buttons, tr("&Preview"), [this] { showPreview(build()); });
    addButton(buttons, tr("&Quick"), [this] { finishWith(quickTable()); });
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

// Cells are read from the grid as it stands, row by row; a cell never edited has no item and reads
// as empty. The grid's size can differ from the Rows and Columns fields, and the generator pads or
// ignores cells to match.
TableOptions TableDialog::options() const
{
    TableOptions o;
    o.caption = m_caption->text();
    o.border = m_border->currentText();
    o.columns = m_columns->currentText();
    o.rows = m_rows->currentText();
    o.width = m_width->text();
    o.height = m_height->text();
    o.cellPadding = m_padding->currentText();
    o.cellSpacing = m_spacing->currentText();
    o.headingColumns = m_headingColumns->currentText();
    o.headingRows = m_headingRows->currentText();
    o.percent = m_percent->isChecked();
    o.backColour = m_backColour;
    o.lightColour = m_lightColour;
    o.darkColour = m_darkColour;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            row << (item ? item->text() : QString());
        }
        o.cells << row;
    }
    o.uppercaseTags = uppercaseTags();
    return o;
}

QString TableDialog::build()
{
    // A pending edit is stored first so OK and Preview include it.
    if (!m_cellEditor->isHidden())
        storeCellEdit();
    // Asking for more than the cap shows the cap in the field.
    for (QComboBox *combo : {m_rows, m_columns}) {
        // Rows typed above TableMaxCells, for example, are reset to TableMaxCells in the field
        // before the options are read.
        if (fieldvalue::leadingNumber(combo->currentText()) > TableMaxCells)
            combo->setEditText(QString::number(TableMaxCells));
    }
    return generateTable(options());
}

void TableDialog::editCell(int row, int column)
{
    // A second double click first commits the edit already open.
    if (!m_cellEditor->isHidden())
        storeCellEdit();
    if (row < 0 || column < 0 || row >= m_grid->rowCount() || column >= m_grid->columnCount())
        return;
    m_editRow = row;
    m_editColumn = column;
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, column));
    // Clipped to the viewport, so a cell partly scrolled out of view gets an editor covering only
    // its visible part.
    m_cellEditor->setGeometry(cell.intersected(m_grid->viewport()->rect()));
    const QTableWidgetItem *item = m_grid->item(row, column);
    m_cellEditor->setText(item ? item->text() : QString());
    m_cellEditor->show();
    m_cellEditor->setFocus();
}

void TableDialog::storeCellEdit()
{
    // The position is checked because cancelCellEdit resets it to -1. Even then, the editor is
    // hidden and the dialog is marked changed.
    if (m_editRow >= 0 && m_editRow < m_grid->rowCount() && m_editColumn >= 0 && m_editColumn < m_grid->columnCount())
        m_grid->setItem(m_editRow, m_editColumn, new QTableWidgetItem(m_cellEditor->text()));
    m_cellEditor->hide();
    markChanged();
}

void TableDialog::cancelCellEdit()
{
    m_cellEditor->hide();
    // The typed text is discarded.
    m_editRow = m_editColumn = -1;
}

bool TableDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cellEditor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is consumed here so the key goes no further, and focus returns to the grid; other
        // keys fall through to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            storeCellEdit();
            m_grid->setFocus();
            return true;
        }
    }
    return PageWizardDialog::eventFilter(watched, event);
}

void TableDialog::followColumns()
{
    // The open edit is dropped first, since its cell may disappear.
    cancelCellEdit();
    const int columns = fieldvalue::wholeNumber(m_columns->currentText());
    // A blank value, zero or anything over 99 leaves the grid unchanged. Typing "12" first gives 1
    // column, then 12.
    if (columns < 1 || columns > GridMaxColumns)
        return;
    m_grid->setColumnCount(columns);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnWidth(c, ColumnWidth);
}

void TableDialog::followRows()
{
    cancelCellEdit();
    const int rows = fieldvalue::wholeNumber(m_rows->currentText());
    if (rows < 1 || rows > GridMaxRows)
        return;
    // Shrinking drops the cells of the removed rows.
    m_grid->setRowCount(rows);
}

void TableDialog::followBorder()
{
    cancelCellEdit();
    // Lines show only for a border above 0.
    m_grid->setShowGrid(fieldvalue::leadingNumber(m_border->currentText()) > 0);
}

void TableDialog::pickSwatchColour(QPushButton *swatch, QString &colour)
{
    // The stored colour text is parsed back to preset the dialog.
    const QColor current = colour.isEmpty() ? SwatchStart : QColor(colour);
    const std::optional<QColor> chosen = pickColour(current);
    // Cancelling keeps the old colour and swatch.
    if (!chosen)
        return;
    // The text form goes into the options, while the swatch is painted from the chosen colour
    // itself.
    colour = fieldvalue::htmlColour(chosen->red(), chosen->green(), chosen->blue());
    paintSwatch(swatch, *chosen);
    markChanged();
}
