/*
 * Runs the form wizard over three tabs. The setup tab collects the FORM tag's URL, method and
 * encode type; the element tab shows only the fields formElementFields allows for the chosen type
 * and turns them into one FormElement; each added element becomes a row of the contents grid,
 * whose last column holds its HTML. options() gathers the setup and that column for generateForm,
 * which Insert Form and the form preview use. Insert Element ends with the single element instead,
 * and Quick with quickForm after a confirmation when anything changed.
 */
#include "wizards/formdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"
#include "command/tagcase.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {
constexpr WizardProfile FormProfile{.caption = "Form Wizard",
                                    .objectName = "Formwiz",
                                    .cancelQuestion = "Quit Form Wizard ?",
                                    .helpContext = 113,
                                    .normalise = false};
constexpr const char *InfoText =
    "This page is for constructing a single element to enter into the form content,  constuct your form element then "
    "click the add element button to add the current eliment into your form.";
constexpr const char *QuickQuestion = "Lose all changes";
constexpr const char *SureTitle = "Are you sure ?";
constexpr const char *FileScheme = "file:///";
// Grid column headings in the order addElement writes its cells; HTML, the last, is column
// HtmlColumn.
const char *const ContentHeadings[] = {"Item", "Type",     "Name",     "Default", "Length", "Align",
                                       "Size", "Rows",     "Visible",  "Multiple", "Wrap",  "HTML"};
constexpr int ContentColumns = 12;
constexpr int HtmlColumn = 11;

/// A number as the grid shows it: one leading blank.
QString gridNumber(int value) { return QLatin1Char(' ') + QString::number(value); }
}  // namespace

FormDialog::FormDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, FormProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages, 1);

    // Form Setup.
    m_setupPage = new QWidget(m_pages);
    auto *setupLayout = new QVBoxLayout(m_setupPage);
    auto *setupFrame = new QGroupBox(tr("Form Setup"), m_setupPage);
    setupLayout->addWidget(setupFrame);
    auto *setupFrameLayout = new QVBoxLayout(setupFrame);
    auto *container = new QGroupBox(tr("Form Container"), setupFrame);
    setupFrameLayout->addWidget(container);
    auto *setupGrid = new QGridLayout(container);
    m_url = new QLineEdit(container);
    m_url->setMinimumWidth(260);
    auto *urlLabel = new QLabel(tr("Form &URL :"), container);
    urlLabel->setBuddy(m_url);
    setupGrid->addWidget(urlLabel, 0, 0);
    setupGrid->addWidget(m_url, 0, 1);
    auto *urlButtons = new QHBoxLayout;
    setupGrid->addLayout(urlButtons, 0, 2);
    // "..." makes a file link of its own: "file:///" and the full path as it is.
    addButton(urlButtons, QStringLiteral("..."), [this] {
        const QString path = pickFilePath(QString::fromLatin1(wizardservices::WebDocumentTitle), state().documentFolder,
                                          QString::fromLatin1(wizardservices::WebDocumentFilter));
        // An empty path means the picker was cancelled, and the URL stays as it was.
        if (!path.isEmpty())
            m_url->setText(QString::fromLatin1(FileScheme) + path);
    })->setMaximumWidth(32);
    urlButtons->addWidget(new UrlPickerButtons(env, m_url, UrlPickerButtons::StoredUrlButton, container));
    m_post = new QRadioButton(tr("&POST"), container);
    m_get = new QRadioButton(tr("&GET"), container);
    // The group makes POST and GET exclusive; neither starts checked, so the method stays None
    // until one is picked.
    auto *method = new QButtonGroup(this);
    method->addButton(m_post);
    method->addButton(m_get);
    auto *methodRow = new QHBoxLayout;
    methodRow->addWidget(m_post);
    methodRow->addWidget(m_get);
    methodRow->addStretch();
    auto *methodLabel = new QLabel(tr("Method :"), container);
    methodLabel->setBuddy(m_post);
    setupGrid->addWidget(methodLabel, 1, 0);
    setupGrid->addLayout(methodRow, 1, 1);
    m_encodeType = new QComboBox(container);
    // Editable with NoInsert: typed text is used as is but never added to the list; index -1 and a
    // cleared edit start it empty.
    m_encodeType->setEditable(true);
    m_encodeType->setInsertPolicy(QComboBox::NoInsert);
    m_encodeType->addItems(formEncodeTypes());
    m_encodeType->setCurrentIndex(-1);
    m_encodeType->clearEditText();
    auto *encodeLabel = new QLabel(tr("&Encode Type :"), container);
    encodeLabel->setBuddy(m_encodeType);
    setupGrid->addWidget(encodeLabel, 2, 0);
    setupGrid->addWidget(m_encodeType, 2, 1);
    auto *toElements = new QHBoxLayout;
    setupFrameLayout->addLayout(toElements);
    toElements->addStretch();
    // This and the other tab buttons only switch the current tab; nothing is copied between pages.
    addButton(toElements, tr("Enter Form Elements >>>>"), [this] { m_pages->setCurrentWidget(m_elementPage); });
    setupLayout->addStretch();

    // Form Elements.
    m_elementPage = new QWidget(m_pages);
    auto *elementLayout = new QGridLayout(m_elementPage);
    auto *selectable = new QGroupBox(tr("Selectable Elements"), m_elementPage);
    auto *selectableLayout = new QVBoxLayout(selectable);
    // Casts 1 to FormElementTypeCount to the enum, one button per type, each choosing its type.
    for (int i = 1; i <= FormElementTypeCount; ++i) {
        const auto type = FormElementType(i);
        addButton(selectableLayout, formElementCaption(type), [this, type] { chooseType(type); });
    }
    selectableLayout->addStretch();
    elementLayout->addWidget(selectable, 0, 0, 2, 1);

    auto *current = new QGroupBox(tr("Current Element"), m_elementPage);
    auto *currentLayout = new QVBoxLayout(current);
    m_title = new QLabel(current);
    QFont titleFont = m_title->font();
    // The element caption shows bold at 1.6 times the normal point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    currentLayout->addWidget(m_title);
    auto *fields = new QGridLayout;
    currentLayout->addLayout(fields);
    int row = 0;
    // Records each label with its field under the field's flag so chooseType can show or hide the
    // pair together; rows follow call order.
    auto addField = [&](unsigned flag, QLabel *label, QWidget *field) {
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        ++row;
        m_fieldWidgets.append({flag, {label, field}});
    };
    m_name = new QLineEdit(current);
    m_value = new QLineEdit(current);
    m_maxLength = new QLineEdit(current);
    m_alignment = new QComboBox(current);
    m_alignment->setEditable(true);
    m_alignment->setInsertPolicy(QComboBox::NoInsert);
    m_alignment->addItems(formAlignments());
    m_size = new QLineEdit(current);
    m_rows = new QLineEdit(current);
    m_visibleRows = new QLineEdit(current);
    m_multiple = new QCheckBox(tr("M&ultiple Selection"), current);
    m_wrap = new QComboBox(current);
    m_wrap->setEditable(true);
    m_wrap->setInsertPolicy(QComboBox::NoInsert);
    m_wrap->addItems(formWrapValues());
    m_valueLabel = new QLabel(current);
    m_sizeLabel = new QLabel(current);
    addField(FieldName, new QLabel(tr("&Name"), current), m_name);
    addField(FieldValue, m_valueLabel, m_value);
    addField(FieldMaxLength, new QLabel(tr("&Max Length"), current), m_maxLength);
    addField(FieldAlignment, new QLabel(tr("&Alignment"), current), m_alignment);
    addField(FieldSize, m_sizeLabel, m_size);
    addField(FieldRows, new QLabel(tr("&Rows"), current), m_rows);
    addField(FieldVisibleRows, new QLabel(tr("Vi&sible Rows"), current), m_visibleRows);
    // The checkbox carries its own caption, so it takes column 1 with no label and is recorded
    // alone.
    fields->addWidget(m_multiple, row++, 1);
    m_fieldWidgets.append({FieldMultiple, {m_multiple}});
    addField(FieldWrap, new QLabel(tr("Text &Wrap"), current), m_wrap);
    fields->setRowStretch(row, 1);
    auto *addRow = new QHBoxLayout;
    currentLayout->addLayout(addRow);
    addRow->addStretch();
    addButton(addRow, tr("Add Element into form contents >>>>"), [this] { addElement(); });
    elementLayout->addWidget(current, 0, 1);

    auto *info = new QGroupBox(tr("Info"), m_elementPage);
    auto *infoLayout = new QVBoxLayout(info);
    auto *infoText = new QLabel(QString::fromLatin1(InfoText), info);
    infoText->setWordWrap(true);
    infoLayout->addWidget(infoText);
    auto *infoButtons = new QHBoxLayout;
    infoLayout->addLayout(infoButtons);
    // The preview shows the element as generated; only Insert Element passes it through the tag
    // case.
    addButton(infoButtons, tr("Preview This Element"), [this] { showPreview(generateFormElement(element())); });
    addButton(infoButtons, tr("Insert Element"),
              [this] { finishWith(tagcase::normalise(generateFormElement(element()), uppercaseTags())); });
    elementLayout->addWidget(info, 1, 1);
    auto *back = new QHBoxLayout;
    elementLayout->addLayout(back, 2, 0, 1, 2);
    addButton(back, tr("<<< Return To Form Setup"), [this] { m_pages->setCurrentWidget(m_setupPage); });
    back->addStretch();

    // Form Contents.
    m_contentsPage = new QWidget(m_pages);
    auto *contentsLayout = new QVBoxLayout(m_contentsPage);
    auto *contentsFrame = new QGroupBox(tr("Form Elements"), m_contentsPage);
    contentsLayout->addWidget(contentsFrame, 1);
    auto *contentsFrameLayout = new QVBoxLayout(contentsFrame);
    // Starts with one empty row, which addElement fills before adding any.
    m_contents = new QTableWidget(1, ContentColumns, contentsFrame);
    QStringList headings;
    for (const char *heading : ContentHeadings)
        headings << QString::fromLatin1(heading);
    m_contents->setHorizontalHeaderLabels(headings);
    m_contents->verticalHeader()->hide();
    // Read-only: rows change only through addElement.
    m_contents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contentsFrameLayout->addWidget(m_contents);
    auto *another = new QHBoxLayout;
    contentsLayout->addLayout(another);
    addButton(another, tr("<<<< Add another form Element"), [this] { m_pages->setCurrentWidget(m_elementPage); });
    another->addStretch();

    m_pages->addTab(m_setupPage, tr("Form Setup"));
    m_pages->addTab(m_elementPage, tr("Form Elements"));
    m_pages->addTab(m_contentsPage, tr("Form Contents"));
    // Opens on the element tab, though setup is the first tab.
    m_pages->setCurrentWidget(m_elementPage);


    for (QComboBox *combo : {m_encodeType, m_alignment, m_wrap})
        watchTyping(combo);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Insert Form and the form preview both build the whole form from options(), including every
    // added element.
    addButton(buttons, tr("&Insert Form"), [this] { finishWith(generateForm(options())); });
    addButton(buttons, tr("Preview Form HTML"), [this] { showPreview(generateForm(options())); });
    addButton(buttons, tr("&Quick"), [this] { quick(); });
    addHelpButton(buttons);
    addCancelButton(buttons);

    // Sets fields, labels and visibility for the text box before finishLoad.
    chooseType(FormElementType::TextBox);
    finishLoad();
}

// Each blocker stays alive in the vector until return, so the clears and preset below emit no
// change signals; unique_ptr keeps every blocker in place as the vector grows.
void FormDialog::chooseType(FormElementType type)
{
    // Choosing a type is no edit of its own: the fields are emptied quietly.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject *field : std::initializer_list<QObject *>{m_name, m_value, m_maxLength, m_size, m_rows, m_visibleRows,
                                                           m_alignment, m_wrap, m_multiple})
        quiet.push_back(std::make_unique<QSignalBlocker>(field));
    m_type = type;
    // Line edits are cleared and combos reset to no choice with empty edit text, matching their
    // starting state.
    for (QLineEdit *edit : {m_name, m_value, m_maxLength, m_size, m_rows, m_visibleRows})
        edit->clear();
    for (QComboBox *combo : {m_alignment, m_wrap}) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    m_multiple->setChecked(false);
    // The preset goes in after the clear, so a type's preset value is all the value field holds.
    m_value->setText(formElementPreset(type));
    // Submit and reset buttons label the value as their title, and Image labels the size field as
    // a URL.
    const bool button = type == FormElementType::SubmitButton || type == FormElementType::ResetButton;
    m_valueLabel->setText(button ? tr("&Button Title") : tr("Default &Value"));
    m_sizeLabel->setText(type == FormElementType::Image ? tr("UR&L") : tr("Si&ze/Columns"));
    m_title->setText(formElementCaption(type));
    // A pair is visible when its flag's bit is set in the type's field mask, hidden otherwise.
    const unsigned shown = formElementFields(type);
    for (const auto &[flag, widgets] : m_fieldWidgets) {
        for (QWidget *w : widgets)
            w->setVisible(shown & flag);
    }
}

// Hidden fields give empty strings whatever they hold, and multiple is true only when shown and
// ticked, so the element carries just what its type uses.
FormElement FormDialog::element() const
{
    FormElement e;
    e.type = m_type;
    const unsigned shown = formElementFields(m_type);
    auto text = [shown](unsigned flag, const QString &value) { return (shown & flag) ? value : QString(); };
    e.name = text(FieldName, m_name->text());
    e.value = text(FieldValue, m_value->text());
    e.maxLength = text(FieldMaxLength, m_maxLength->text());
    e.alignment = text(FieldAlignment, m_alignment->currentText());
    e.size = text(FieldSize, m_size->text());
    e.rows = text(FieldRows, m_rows->text());
    e.visibleRows = text(FieldVisibleRows, m_visibleRows->text());
    e.multiple = (shown & FieldMultiple) && m_multiple->isChecked();
    e.wrap = text(FieldWrap, m_wrap->currentText());
    return e;
}

FormOptions FormDialog::options() const
{
    FormOptions o;
    o.url = m_url->text();
    // POST wins over GET; with neither ticked the method is None.
    o.method = m_post->isChecked()  ? FormOptions::Method::Post
               : m_get->isChecked() ? FormOptions::Method::Get
                                    : FormOptions::Method::None;
    o.encodeType = m_encodeType->currentText();
    // Reads the HTML column row by row; a row with no HTML item, such as the untouched first row,
    // adds nothing, so a fresh dialog gives no elements.
    for (int r = 0; r < m_contents->rowCount(); ++r) {
        if (const QTableWidgetItem *item = m_contents->item(r, HtmlColumn))
            o.elements << item->text();
    }
    o.uppercaseTags = uppercaseTags();
    return o;
}

// Marks the dialog changed, writes the element as a grid row with its HTML in the last column, and
// switches to the contents tab.
void FormDialog::addElement()
{
    const FormElement e = element();
    const QString html = generateFormElement(e);
    markChanged();
    int row = m_contents->rowCount();
    // The first add reuses the empty starting row (row 0, item " 1"); every later add appends,
    // e.g. the second becomes row 1 with item " 2".
    if (row == 1 && !m_contents->item(0, HtmlColumn))
        row = 0;
    else
        m_contents->insertRow(row);
    // Multiple is shown as " 1" or " 0" through gridNumber's leading blank.
    const QString cells[ContentColumns] = {gridNumber(row + 1), formElementCaption(e.type), e.name,      e.value,
                                           e.maxLength,         e.alignment,                e.size,      e.rows,
                                           e.visibleRows,       gridNumber(e.multiple ? 1 : 0), e.wrap, html};
    for (int c = 0; c < ContentColumns; ++c)
        m_contents->setItem(row, c, new QTableWidgetItem(cells[c]));
    // Widths are set again on every add: 47 for the item column and columns 4 to 10, 100 for type,
    // name and default, 667 for the HTML.
    m_contents->setColumnWidth(0, 47);
    for (int c = 1; c <= 3; ++c)
        m_contents->setColumnWidth(c, 100);
    for (int c = 4; c <= 10; ++c)
        m_contents->setColumnWidth(c, 47);
    m_contents->setColumnWidth(HtmlColumn, 667);
    m_pages->setCurrentWidget(m_contentsPage);
}

// Asks first only when the dialog has changes; any answer but Yes returns without a result.
void FormDialog::quick()
{
    if (isChanged()
        && env().messages.show(QString::fromLatin1(QuickQuestion), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Question, QString::fromLatin1(SureTitle))
               != QMessageBox::Yes)
        return;
    finishWith(quickForm(uppercaseTags()));
}
