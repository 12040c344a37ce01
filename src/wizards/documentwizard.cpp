/*
 * Builds the document wizard with two tabs. The colour tab edits the page's five colours:
 * background first, then text, link, visited link and active link. The second tab edits the title
 * and meta text. The constructor loads the stored schemes from schemes.dat, reads the current page
 * from the editor pane into the fields and into m_colours, and selects colour 0. m_editing names
 * the colour the three sliders edit, storeSliders writes them back into m_colours, and every
 * change of colour, scheme or reset goes through selectColour. OK rewrites the whole page text
 * from facts() and ends the dialog with that text.
 */
#include "wizards/documentwizard.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "storage/documentfile.h"
#include "document/editorpane.h"
#include "platform/commondialogs.h"
#include "platform/messages.h"
#include "dialogs/urlpickerbuttons.h"
#include "dialogs/wizardservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// Indexed by m_editing, 0 to 4.
const char *const EditingCaptions[] = {"Editing Background Colour", "Editing Document Text Colour",
                                       "Editing Standard Link Colour", "Editing Visited Link Colour",
                                       "Editing Active Link Colour"};
// Sample i shows colour i + 1, since colour 0 is the background.
const char *const SampleTexts[] = {"Document Text", "Standard Link", "Visited Link", "Active Link"};

QColor toQColor(const PageColour &c) { return QColor(c.red, c.green, c.blue); }

// The widget's palette is copied, one role is changed, and the palette is set back, so its other
// roles stay as they were.
void paint(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}
}  // namespace

namespace documentwizard {

// Replaces all text in one edit block, so the replacement is a single undo step. CR LF pairs
// become plain line feeds first: "a\r\nb" is inserted as "a\nb".
void replaceWholeText(EditorPane &pane, const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor cursor(pane.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(plain);
    cursor.endEditBlock();
}

}  // namespace documentwizard

DocumentWizard::DocumentWizard(ActionEnv &env, EditorPane *pane, QWidget *parent)
    : WizardDialog(env,
                   {.caption = Caption,
                    .objectName = "docwiz",
                    .cancelQuestion = CancelQuestion,
                    .helpContext = HelpContext,
                    .normalise = false},
                   parent),
      m_pane(pane)
{
    // The busy pointer covers all of construction, including reading the schemes file and the
    // page.
    BusyPointer busy(env.documents);
    m_loading = true;
    m_tabs = new QTabWidget(this);

    // The colour page.
    auto *colourPage = new QWidget(m_tabs);
    auto *colourLayout = new QGridLayout(colourPage);

    auto *backgroundRow = new QHBoxLayout;
    auto *backgroundLabel = new QLabel(tr("B&ackground :"), colourPage);
    m_background = new QLineEdit(colourPage);
    m_background->setObjectName(QStringLiteral("Text2"));
    backgroundLabel->setBuddy(m_background);
    auto *pickers = new UrlPickerButtons(env, m_background,
                                         UrlPickerButtons::StoredUrlButton | UrlPickerButtons::UrlWizardButton
                                             | UrlPickerButtons::BrowseButton,
                                         colourPage);
    pickers->setBrowse(QString::fromLatin1(wizardservices::PictureTitle), QString::fromLatin1(wizardservices::PictureFilter));
    m_fixed = new QCheckBox(tr("&Fixed"), colourPage);
    m_fixed->setObjectName(QStringLiteral("Check1"));
    m_fixed->setProperty(WizardDialog::NoChangeProperty, true);
    backgroundRow->addWidget(backgroundLabel);
    backgroundRow->addWidget(m_background, 1);
    backgroundRow->addWidget(pickers);
    backgroundRow->addWidget(m_fixed);
    colourLayout->addLayout(backgroundRow, 0, 0, 1, 2);

    // The preview: the box is the background, the samples are the other four colours.
    m_preview = new QFrame(colourPage);
    m_preview->setObjectName(QStringLiteral("picPreview"));
    m_preview->setAutoFillBackground(true);
    // Strong focus lets the preview box take keyboard focus, so Space or Return on it reaches
    // eventFilter and selects the background.
    m_preview->setFocusPolicy(Qt::StrongFocus);
    m_preview->setAccessibleName(tr("Background Colour"));
    m_preview->setToolTip(tr("Background Colour"));
    m_preview->setMinimumSize(170, 150);
    // The filter on the preview box, the samples and the scheme label routes their clicks and keys
    // to eventFilter.
    m_preview->installEventFilter(this);
    auto *previewLayout = new QVBoxLayout(m_preview);
    for (int i = 0; i < 4; ++i) {
        auto *sample = new QLabel(tr(SampleTexts[i]), m_preview);
        sample->setObjectName(QStringLiteral("lblSample%1").arg(i + 1));
        sample->setCursor(Qt::PointingHandCursor);
        sample->installEventFilter(this);
        m_samples[size_t(i)] = sample;
        previewLayout->addWidget(sample);
    }
    colourLayout->addWidget(m_preview, 1, 0, 2, 1);

    // The colour editor.
    auto *editor = new QGroupBox(colourPage);
    auto *editorLayout = new QGridLayout(editor);
    m_editingCaption = new QLabel(editor);
    QFont captionFont = m_editingCaption->font();
    captionFont.setBold(true);
    m_editingCaption->setFont(captionFont);
    editorLayout->addWidget(m_editingCaption, 0, 0, 1, 3);
    const QString sliderLabels[] = {tr("&Red :"), tr("&Green :"), tr("B&lue :")};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(sliderLabels[i], editor);
        auto *slider = new QSlider(Qt::Horizontal, editor);
        // Each slider covers one 0 to 255 component, and a page step moves it by 15.
        slider->setRange(0, 255);
        slider->setPageStep(15);
        slider->setObjectName(QStringLiteral("HScroll%1").arg(i + 1));
        label->setBuddy(slider);
        connect(slider, &QSlider::valueChanged, this, &DocumentWizard::sliderMoved);
        m_sliders[size_t(i)] = slider;
        editorLayout->addWidget(label, i + 1, 0);
        editorLayout->addWidget(slider, i + 1, 1);
    }
    m_swatch = new QFrame(editor);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setMinimumSize(48, 48);
    editorLayout->addWidget(m_swatch, 1, 2, 3, 1);
    m_readout = new QLabel(editor);
    m_readout->setObjectName(QStringLiteral("lblReadout"));
    editorLayout->addWidget(m_readout, 4, 1);
    m_hex = new QCheckBox(tr("He&x"), editor);
    m_hex->setObjectName(QStringLiteral("Check3"));
    m_hex->setProperty(WizardDialog::NoChangeProperty, true);
    connect(m_hex, &QCheckBox::toggled, this, &DocumentWizard::showReadout);
    editorLayout->addWidget(m_hex, 4, 2);
    m_bold = new QCheckBox(tr("&Bold Text"), editor);
    m_bold->setObjectName(QStringLiteral("Check2"));
    m_bold->setChecked(true);
    m_bold->setProperty(WizardDialog::NoChangeProperty, true);
    // Bold is applied at once here; showColours also reads the box, so later redraws keep the
    // choice.
    connect(m_bold, &QCheckBox::toggled, this, [this](bool bold) {
        for (QLabel *l : m_samples) {
            QFont f = l->font();
            f.setBold(bold);
            l->setFont(f);
        }
    });
    editorLayout->addWidget(m_bold, 5, 2);
    QPushButton *choose = makeButton(tr("&Choose a Colour"), "cmdChoose");
    connect(choose, &QPushButton::clicked, this, &DocumentWizard::chooseColour);
    editorLayout->addWidget(choose, 5, 0, 1, 2);
    colourLayout->addWidget(editor, 1, 1);

    auto *schemes = new QGroupBox(colourPage);
    auto *schemeLayout = new QGridLayout(schemes);
    auto *schemeLabel = new QLabel(tr("&Stored Colour Schemes :"), schemes);
    m_schemeList = new QComboBox(schemes);
    m_schemeList->setObjectName(QStringLiteral("Combo6"));
    schemeLabel->setBuddy(m_schemeList);
    schemeLabel->installEventFilter(this);
    schemeLayout->addWidget(schemeLabel, 0, 0);
    schemeLayout->addWidget(m_schemeList, 0, 1, 1, 2);
    QPushButton *save = makeButton(tr("Sa&ve Current Colour Scheme"), "cmdSaveScheme");
    QPushButton *normalButton = makeButton(tr("&Normal"), "cmdNormal");
    QPushButton *restoreButton = makeButton(tr("R&estore"), "cmdRestore");
    connect(save, &QPushButton::clicked, this, &DocumentWizard::saveScheme);
    connect(normalButton, &QPushButton::clicked, this, &DocumentWizard::normal);
    connect(restoreButton, &QPushButton::clicked, this, &DocumentWizard::restore);
    schemeLayout->addWidget(save, 1, 0);
    schemeLayout->addWidget(normalButton, 1, 1);
    schemeLayout->addWidget(restoreButton, 1, 2);
    colourLayout->addWidget(schemes, 2, 1);
    m_tabs->addTab(colourPage, tr("Colour Scheme And Background"));

    // The title and meta page.
    auto *titlePage = new QWidget(m_tabs);
    auto *titleLayout = new QVBoxLayout(titlePage);
    auto *titleFrame = new QGroupBox(tr("Title"), titlePage);
    auto *titleFrameLayout = new QHBoxLayout(titleFrame);
    auto *titleLabel = new QLabel(tr("&Title :"), titleFrame);
    m_title = new QLineEdit(titleFrame);
    m_title->setObjectName(QStringLiteral("Text1"));
    titleLabel->setBuddy(m_title);
    titleFrameLayout->addWidget(titleLabel);
    titleFrameLayout->addWidget(m_title, 1);
    auto *metaFrame = new QGroupBox(tr("Meta"), titlePage);
    auto *metaLayout = new QVBoxLayout(metaFrame);
    auto *metaLabel = new QLabel(tr("&Meta :"), metaFrame);
    m_meta = new QPlainTextEdit(metaFrame);
    m_meta->setObjectName(QStringLiteral("Text4"));
    m_meta->setTabChangesFocus(true);
    metaLabel->setBuddy(m_meta);
    QPushButton *metaWizard = makeButton(tr("Meta &Wizard"), "cmdMetaWizard");
    metaWizard->setEnabled(false);
    metaLayout->addWidget(metaLabel);
    metaLayout->addWidget(m_meta);
    metaLayout->addWidget(metaWizard, 0, Qt::AlignLeft);
    titleLayout->addWidget(titleFrame);
    titleLayout->addWidget(metaFrame, 1);
    m_tabs->addTab(titlePage, tr("Title And Meta"));

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DocumentWizard::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(makeCancelButton());
    buttons->addWidget(makeHelpButton());

    auto *main = new QVBoxLayout(this);
    main->addWidget(m_tabs);
    main->addLayout(buttons);

    loadSchemes();
    // The defaults go in first, so without a pane, where readPage does nothing, the colours are
    // the defaults.
    m_colours = documentwizardtext::defaultColours();
    readPage();
    // With -1, the first storeSliders in selectColour writes nothing. Otherwise the untouched
    // sliders, all at 0, would overwrite the background with 0,0,0.
    m_editing = -1;
    selectColour(0);
    m_loading = false;
    finishLoad();
}

void DocumentWizard::loadSchemes()
{
    // The file name is appended directly to programFolder.
    const QString path = env().state.programFolder + QString::fromLatin1(colourschemes::FileName);
    bool complete = false;
    QString text;
    const bool opened = documentfile::readData(path, &text);
    // When the file cannot be read, m_schemes keeps what it already holds and complete stays
    // false. The message is then shown and the file is rewritten from that list.
    if (opened)
        m_schemes = colourschemes::read(text, &complete);
    if (!opened)
        env().messages.show(QString::fromLatin1(SchemesMissing), QMessageBox::Ok, QMessageBox::Critical,
                            QString::fromLatin1(SchemesMissingTitle));
    if (!complete) {
        // What could not be read is kept aside for the user before the file is written anew.
        if (opened)
            documentfile::keepDamagedCopy(path);
        documentfile::writeAtomically(path, colourschemes::write(m_schemes).toUtf8(), nullptr);
    }
    const QSignalBlocker blocker(m_schemeList);
    m_schemeList->clear();
    // Item 0 is the user-defined entry, so box index i holds m_schemes[i - 1].
    m_schemeList->addItem(tr(UserDefined));
    for (const ColourScheme &s : m_schemes)
        m_schemeList->addItem(s.name);
    m_schemeList->setCurrentIndex(0);
    // UniqueConnection stops a repeated call from connecting the handler twice. activated fires
    // only on a user's choice, not on the setCurrentIndex above.
    connect(m_schemeList, &QComboBox::activated, this, &DocumentWizard::schemeChosen, Qt::UniqueConnection);
}

void DocumentWizard::readPage()
{
    // With no pane, the fields keep their built values and m_colours is left alone.
    if (!m_pane)
        return;
    const DocumentFacts facts = documentwizardtext::readDocument(m_pane->text());
    m_title->setText(facts.title);
    // Meta lines arrive with CR LF and the text edit gets plain line feeds; facts() converts them
    // back.
    m_meta->setPlainText(QString(facts.meta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_background->setText(facts.background);
    m_fixed->setChecked(facts.fixed);
    m_colours = facts.colours;
}

void DocumentWizard::showColours()
{
    paint(m_preview, QPalette::Window, toQColor(m_colours[0]));
    for (size_t i = 0; i < m_samples.size(); ++i) {
        paint(m_samples[i], QPalette::WindowText, toQColor(m_colours[i + 1]));
        QFont f = m_samples[i]->font();
        // Only the sample being edited is underlined. m_editing 2 underlines sample 1, Standard
        // Link; while the background is edited (0), none is.
        f.setUnderline(int(i) + 1 == m_editing);
        f.setBold(m_bold->isChecked());
        m_samples[i]->setFont(f);
    }
    // The box has a border only while the background is being edited.
    m_preview->setFrameShape(m_editing == 0 ? QFrame::Box : QFrame::NoFrame);
    m_preview->setLineWidth(2);
}

void DocumentWizard::storeSliders()
{
    // -1 means no colour is being edited, as set just before a fresh load.
    if (m_editing < 0)
        return;
    m_colours[size_t(m_editing)] = {m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value()};
}

void DocumentWizard::selectColour(int index)
{
    // The sliders are stored into the old colour before m_editing changes, so moving to another
    // colour keeps the edit.
    storeSliders();
    // Out-of-range indices are clamped into 0 to 4.
    m_editing = qBound(0, index, 4);
    m_editingCaption->setText(tr(EditingCaptions[m_editing]));
    const PageColour &c = m_colours[size_t(m_editing)];
    {
        // Loading the sliders is not an edit.
        const QSignalBlocker r(m_sliders[0]), g(m_sliders[1]), b(m_sliders[2]);
        // Without the blockers, each setValue would run sliderMoved and store a mix. Going from a
        // white background to black text, setting red first would store 0,255,255 as the text
        // colour.
        m_sliders[0]->setValue(c.red);
        m_sliders[1]->setValue(c.green);
        m_sliders[2]->setValue(c.blue);
    }
    paint(m_swatch, QPalette::Window, toQColor(c));
    showColours();
    showReadout();
}

void DocumentWizard::sliderMoved()
{
    storeSliders();
    // qMax keeps the index valid if a slider moves while m_editing is -1.
    paint(m_swatch, QPalette::Window, toQColor(m_colours[size_t(qMax(0, m_editing))]));
    showColours();
    showReadout();
}

void DocumentWizard::showReadout()
{
    QStringList parts;
    // Hex shows upper-case digits without padding; decimal adds a leading space. Sliders at 255, 0
    // and 10 read "FF,0,A" or " 255, 0, 10".
    for (QSlider *s : m_sliders)
        parts << (m_hex->isChecked() ? QString::number(s->value(), 16).toUpper() : u' ' + QString::number(s->value()));
    m_readout->setText(parts.join(u','));
}

void DocumentWizard::chooseColour()
{
    const PageColour &c = m_colours[size_t(m_editing)];
    const std::optional<QColor> chosen = commondialogs::pickColour(env().dialogs, this, toQColor(c));
    if (!chosen)
        return;
    // These setValue calls are not blocked, so each runs sliderMoved, which stores the colour and
    // repaints.
    m_sliders[0]->setValue(chosen->red());
    m_sliders[1]->setValue(chosen->green());
    m_sliders[2]->setValue(chosen->blue());
    markChanged();
}

void DocumentWizard::normal()
{
    // The dialog is marked changed before the question, whatever the answer.
    markChanged();
    if (env().messages.show(tr("Change Colour Scheme To Normal ?"), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(SureTitle))
        != QMessageBox::Yes)
        return;
    m_colours = documentwizardtext::defaultColours();
    // -1 stops selectColour from writing the old slider values over the fresh defaults.
    m_editing = -1;
    selectColour(0);
}

void DocumentWizard::restore()
{
    if (env().messages.show(tr("Restore To Current Document Colour Scheme ?"), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Question, QString::fromLatin1(SureTitle))
        != QMessageBox::Yes)
        return;
    // The document's colours again; what the user typed stays.
    const QString title = m_title->text();
    const QString background = m_background->text();
    const QString meta = m_meta->toPlainText();
    // The defaults go in first, so with no pane Restore gives the default colours. The Fixed box
    // still takes the page's value from readPage.
    m_colours = documentwizardtext::defaultColours();
    readPage();
    m_title->setText(title);
    m_background->setText(background);
    m_meta->setPlainText(meta);
    m_editing = -1;
    selectColour(0);
    markChanged();
}

void DocumentWizard::schemeChosen(int index)
{
    // Index 0, the user-defined entry, changes nothing; index 3 applies m_schemes[2].
    if (index <= 0 || index > m_schemes.size())
        return;
    m_colours = m_schemes[index - 1].colours;
    m_editing = -1;
    selectColour(0);
    markChanged();
}

void DocumentWizard::saveScheme()
{
    const QString name = env().messages.input(tr("Enter a small description"), tr("Save Scheme As ?"), QString());
    // An empty name stops the save before the limit check.
    if (name.isEmpty())
        return;
    if (m_schemes.size() >= colourschemes::MaxSchemes) {
        env().messages.show(tr("No more than %1 colour schemes can be stored.").arg(colourschemes::MaxSchemes));
        return;
    }
    // The slider values are stored first, so the saved scheme includes the latest edit.
    storeSliders();
    m_schemes << ColourScheme{name, m_colours};
    {
        const QSignalBlocker blocker(m_schemeList);
        m_schemeList->addItem(name);
    }
    QString error;
    // The whole list is written again each time. A failed write is reported with its error text,
    // while the new scheme stays in the list and in the box.
    if (!documentfile::writeAtomically(env().state.programFolder + QString::fromLatin1(colourschemes::FileName),
                                       colourschemes::write(m_schemes).toUtf8(), &error))
        env().messages.show(tr("The colour schemes could not be saved: %1").arg(error));
}

bool DocumentWizard::eventFilter(QObject *watched, QEvent *event)
{
    const bool click = event->type() == QEvent::MouseButtonPress;
    // Space and Return count as keys here; the samples respond only to clicks.
    const bool key = event->type() == QEvent::KeyPress
                     && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
                         || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return);
    if (click || key) {
        // The preview box responds to both and selects the background, consuming the event.
        if (watched == m_preview) {
            selectColour(0);
            return true;
        }
        for (size_t i = 0; i < m_samples.size(); ++i)
            if (watched == m_samples[i] && click) {
                selectColour(int(i) + 1);
                return true;
            }
        // A click on another watched label, such as the scheme label, only sets the caption to the
        // background one; m_editing is not changed.
        if (click && qobject_cast<QLabel *>(watched) && watched != m_editingCaption)
            m_editingCaption->setText(tr(EditingCaptions[0]));
    }
    // Events not handled here go on to WizardDialog's filter.
    return WizardDialog::eventFilter(watched, event);
}

DocumentFacts DocumentWizard::facts() const
{
    DocumentFacts f;
    f.title = m_title->text();
    // Line feeds go back to CR LF for the page text.
    f.meta = m_meta->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    f.background = m_background->text();
    f.fixed = m_fixed->isChecked();
    f.colours = m_colours;
    return f;
}

void DocumentWizard::accept()
{
    // The last slider position is stored before anything reads m_colours.
    storeSliders();
    // Without a pane the dialog just closes: nothing is rewritten and finishWith is not called.
    if (!m_pane) {
        QDialog::accept();
        return;
    }
    // A page longer than LongPage must be confirmed; Cancel keeps the dialog open with nothing
    // changed.
    if (m_pane->textLength() > LongPage
        && env().messages.show(QString::fromLatin1(LongPageQuestion), QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Question, QString::fromLatin1(SureTitle))
               != QMessageBox::Ok)
        return;
    BusyPointer busy(env().documents);
    // The new text comes from the current page text and facts(), with tags in the case the
    // uppercaseTags setting asks for.
    const QString page =
        documentwizardtext::rewriteDocument(m_pane->text(), facts(), env().state.settings.uppercaseTags);
    documentwizard::replaceWholeText(*m_pane, page);
    // The busy pointer ends once the text is replaced, before finishWith.
    busy.end();
    finishWith(page);
}
