/*
 * Builds the image wizard's two-tab dialog and turns its fields into an image tag. The constructor
 * lays out two tabs and calls addUrlRow for each URL line. The Image tab holds the picture URL and
 * ALT text. The Advanced tab holds the kind, low-res source, link, sizes and list choices.
 * options() copies every field into an ImageOptions value and build() passes that to
 * generateImage; OK hands the result to finishWith and Preview to showPreview, while Quick skips
 * the fields and finishes with the fixed skeleton tag.
 */
#include "wizards/imagedialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile ImageProfile{.caption = "Image Wizard",
                                     .objectName = "imagewiz",
                                     .cancelQuestion = "Quit Image Wizard ?",
                                     .helpContext = 112,
                                     .normalise = false};
constexpr const char *InfoText = "Use the Advanced tab to give more complicated  attributes to your new picture. ";

}  // namespace

ImageDialog::ImageDialog(ActionEnv &env, QWidget *parent) : PageWizardDialog(env, ImageProfile, parent)
{
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    // The filter and folders are read once here; the Browse lambdas in addUrlRow keep copies of
    // them, so a settings change made while the dialog is open is not picked up.
    const QString pictures = QString::fromLatin1(wizardservices::PictureFilter);
    const QString artHome = state().settings.artHome;
    const QString htmlHome = state().settings.htmlHome;

    auto *imagePage = new QWidget(m_tabs);
    auto *imageLayout = new QVBoxLayout(imagePage);
    auto *info = new QGroupBox(tr("Info"), imagePage);
    auto *infoLayout = new QVBoxLayout(info);
    auto *infoText = new QLabel(QString::fromLatin1(InfoText), info);
    infoText->setWordWrap(true);
    infoLayout->addWidget(infoText);
    imageLayout->addWidget(info);
    auto *imageGrid = new QGridLayout;
    imageLayout->addLayout(imageGrid);
    // Each URL row takes two grid rows, its caption at row and its edit line at row+1. This one
    // fills rows 0 and 1, so the ALT caption and field follow at rows 2 and 3.
    m_url = addUrlRow(imageGrid, 0, tr("I&mage URL (SRC) :"), tr("&Browse"), QString::fromLatin1(wizardservices::PictureTitle), artHome,
                      pictures);
    m_alt = new QLineEdit(imagePage);
    auto *altLabel = new QLabel(tr("Alternative &text for text only browsers (ALT) :"), imagePage);
    altLabel->setBuddy(m_alt);
    imageGrid->addWidget(altLabel, 2, 0, 1, 2);
    imageGrid->addWidget(m_alt, 3, 0, 1, 2);
    imageLayout->addStretch();

    auto *advanced = new QWidget(m_tabs);
    auto *grid = new QGridLayout(advanced);
    m_image = new QRadioButton(tr("Ima&ge"), advanced);
    m_figure = new QRadioButton(tr("&Figure"), advanced);
    m_image->setChecked(true);
    // The group, not the shared parent, makes the two radio buttons exclusive; with Image checked,
    // a fresh dialog yields IMG rather than FIG.
    auto *kind = new QButtonGroup(this);
    kind->addButton(m_image);
    kind->addButton(m_figure);
    m_imageMap = new QCheckBox(tr("&Image Map"), advanced);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_image);
    kindRow->addWidget(m_figure);
    kindRow->addWidget(m_imageMap);
    kindRow->addStretch();
    grid->addLayout(kindRow, 0, 0, 1, 4);
    // LOWSRC fills rows 1 and 2 and HREF fills rows 3 and 4, which is why the size fields start at
    // row 5.
    m_lowSrc = addUrlRow(grid, 1, tr("&Low Res Image URL (LOWSRC) :"), QStringLiteral("..."),
                         QString::fromLatin1(wizardservices::PictureTitle), artHome, pictures);
    m_link = addUrlRow(grid, 3, tr("Link &Destination URL (HREF) :"), QStringLiteral("..."),
                       QString::fromLatin1(wizardservices::WebDocumentTitle), htmlHome, wizardservices::defaultExtensionFilter(state().settings.defaultExtension));

    // Puts the caption in column and the field in column+1, so columns 0 and 2 give two pairs per
    // row across the four columns that the URL rows span.
    auto addField = [&](const QString &caption, QWidget *field, int row, int column) {
        auto *label = new QLabel(caption, advanced);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    m_width = new QLineEdit(advanced);
    m_height = new QLineEdit(advanced);
    m_hspace = new QLineEdit(advanced);
    m_vspace = new QLineEdit(advanced);
    addField(tr("&Width :"), m_width, 5, 0);
    addField(tr("H&eight :"), m_height, 5, 2);
    addField(tr("H &Space :"), m_hspace, 6, 0);
    addField(tr("&V Space :"), m_vspace, 6, 2);
    // Editable so any width can be typed, while NoInsert keeps typed values out of the list. The
    // starting "2" equals the generator's default border, so no BORDER attribute is written until
    // it changes.
    m_border = new QComboBox(advanced);
    m_border->setEditable(true);
    m_border->setInsertPolicy(QComboBox::NoInsert);
    m_border->addItems(imageBorders());
    m_border->setCurrentText(QStringLiteral("2"));
    m_alignment = new QComboBox(advanced);
    m_alignment->addItems(imageAlignments());
    m_clear = new QComboBox(advanced);
    m_clear->addItems(imageClears());
    m_units = new QComboBox(advanced);
    m_units->addItems(imageUnits());
    addField(tr("Bo&rder Width :"), m_border, 7, 0);
    addField(tr("Alig&nment :"), m_alignment, 7, 2);
    addField(tr("Cle&ar :"), m_clear, 8, 0);
    addField(tr("&Units :"), m_units, 8, 2);
    grid->setRowStretch(9, 1);

    m_tabs->addTab(imagePage, tr("Image"));
    m_tabs->addTab(advanced, tr("Advanced"));
    // The Advanced tab is the one shown when the dialog opens.
    m_tabs->setCurrentWidget(advanced);


    watchTyping(m_border);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // OK and Preview both go through build(), so either can turn a typed 0 border into None; Quick
    // ignores every field.
    addButton(buttons, tr("&OK"), [this] { finishWith(build()); });
    addButton(buttons, tr("&Preview"), [this] { showPreview(build()); });
    addButton(buttons, tr("&Quick"), [this] { finishWith(quickImage()); });
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

QLineEdit *ImageDialog::addUrlRow(QGridLayout *grid, int row, const QString &caption, const QString &browseCaption,
                                  const QString &title, const QString &folder, const QString &filter)
{
    // Widgets are placed on the widget that owns the grid. For a sub-layout this is its parent
    // layout's widget, the tab page. The dialog is used if the grid has no widget yet.
    QWidget *page = grid->parentWidget() ? grid->parentWidget() : this;
    auto *edit = new QLineEdit(page);
    edit->setMinimumWidth(280);
    auto *label = new QLabel(caption, page);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0, 1, 4);
    auto *line = new QHBoxLayout;
    line->addWidget(edit, 1);
    auto *stored = new UrlPickerButtons(env(), edit, UrlPickerButtons::StoredUrlButton, page);
    // The picture's own row (the first of the Image tab) calls its chooser "Stored".
    if (row == 0)
        stored->button(UrlPickerButtons::StoredUrlButton)->setText(tr("Stored"));
    line->addWidget(stored);
    line->addWidget(new UrlPickerButtons(env(), edit, UrlPickerButtons::UrlWizardButton, page));
    // The lambda holds its own copies of the title, folder and filter; an empty pick leaves the
    // field as it was.
    addButton(line, browseCaption, [this, edit, title, folder, filter] {
        const QString link = pickFileLink(title, folder, filter);
        if (!link.isEmpty())
            edit->setText(link);
    });
    grid->addLayout(line, row + 1, 0, 1, 4);
    return edit;
}

ImageOptions ImageDialog::options() const
{
    ImageOptions o;
    o.url = m_url->text();
    o.alt = m_alt->text();
    o.figure = m_figure->isChecked();
    o.imageMap = m_imageMap->isChecked();
    o.lowSrc = m_lowSrc->text();
    o.link = m_link->text();
    o.width = m_width->text();
    o.height = m_height->text();
    o.hspace = m_hspace->text();
    o.vspace = m_vspace->text();
    // Uses currentText, so a border typed into the editable box counts as well as one chosen from
    // the list.
    o.border = m_border->currentText();
    o.alignment = m_alignment->currentText();
    o.clear = m_clear->currentText();
    o.units = m_units->currentText();
    o.uppercaseTags = uppercaseTags();
    return o;
}

// generateImage already writes None as BORDER=0, so switching a typed 0 to None afterwards changes
// only the box, not the tag. Example: typing 0 gives BORDER=0, the box then shows None, and the
// next build gives BORDER=0 again.
QString ImageDialog::build()
{
    const QString html = generateImage(options());
    if (m_border->currentText() == QLatin1String("0"))
        m_border->setCurrentText(QStringLiteral("None"));
    return html;
}
