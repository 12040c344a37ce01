/*
 * Runs the font wizard: a dialog whose size list, style boxes, face field and colour sliders feed
 * both a live example label and the FontOptions handed to generateFont. Every style toggle, slider
 * move and text edit calls refreshExample; the background colour has no widget, so setBackground
 * stores it and redraws by hand. The text field starts with the pane's selection, its CR LF breaks
 * turned to LF, and paneText turns them back for the answer. OK and Quick store a FontWrap and
 * accept; run builds the dialog, runs it and returns that wrap, which stays empty after Cancel.
 */
#include "wizards/fontdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "platform/dialogrunner.h"
#include "wizards/fieldvalue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile FontProfile{
    .caption = "Font Wizard", .objectName = "Fontwiz", .helpContext = 110, .normalise = false};
// Shown in the example label while the text field is empty.
constexpr const char *ExampleText = "Example";
// The face field's text for no chosen face; generateFont also leaves out FACE for this exact text.
constexpr const char *NormalFace = "Normal";
// Quick's fixed tags, used as written, with no tag case applied.
constexpr const char *QuickOpen = "<FONT>";
constexpr const char *QuickClose = "</FONT>";
}  // namespace

FontDialog::FontDialog(ActionEnv &env, EditorPane *pane, QWidget *parent)
    : PageWizardDialog(env, FontProfile, parent), m_pane(pane)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    auto *left = new QVBoxLayout;
    top->addLayout(left);
    auto *sizeBox = new QGroupBox(tr("Text Size"), this);
    auto *sizeLayout = new QHBoxLayout(sizeBox);
    m_size = new QComboBox(sizeBox);
    m_size->addItems(fontSizes());
    // "Norm" is one of the fontSizes entries and the one generateFont writes no SIZE for.
    m_size->setCurrentText(QStringLiteral("Norm"));
    auto *sizeLabel = new QLabel(tr("&Text Size :"), sizeBox);
    sizeLabel->setBuddy(m_size);
    sizeLayout->addWidget(sizeLabel);
    sizeLayout->addWidget(m_size, 1);
    left->addWidget(sizeBox);

    auto *styles = new QGroupBox(tr("Style"), this);
    auto *styleGrid = new QGridLayout(styles);
    int index = 0;
    // Lays boxes out five to a column in call order, so Bold to Strong fill column 0 and Blinking
    // to Small column 1; each toggle redraws the example.
    auto style = [&](const QString &caption) {
        auto *box = new QCheckBox(caption, styles);
        styleGrid->addWidget(box, index % 5, index / 5);
        ++index;
        connect(box, &QCheckBox::toggled, this, &FontDialog::refreshExample);
        return box;
    };
    m_bold = style(tr("Bo&ld"));
    m_italic = style(tr("It&alics"));
    m_underline = style(tr("Un&derlined"));
    m_emphasized = style(tr("Emphasi&zed"));
    m_strong = style(tr("Stro&ng"));
    m_blinking = style(tr("Blin&king"));
    m_superscript = style(tr("&Superscript"));
    m_subscript = style(tr("S&ubscript"));
    m_big = style(tr("B&ig"));
    m_small = style(tr("S&mall"));
    left->addWidget(styles);

    auto *faceBox = new QGroupBox(tr("Font Face"), this);
    auto *faceLayout = new QHBoxLayout(faceBox);
    m_face = new QLineEdit(QString::fromLatin1(NormalFace), faceBox);
    m_face->setReadOnly(true);
    faceLayout->addWidget(m_face, 1);
    addButton(faceLayout, tr("Change"), [this] { changeFace(); });
    left->addWidget(faceBox);

    auto *right = new QVBoxLayout;
    top->addLayout(right);
    auto *colourBox = new QGroupBox(tr("Text Colour"), this);
    auto *colourGrid = new QGridLayout(colourBox);
    // Each slider spans one colour component, 0 to 255, and redraws the swatch and example as it
    // moves.
    auto slider = [&](const QString &caption, int row) {
        auto *s = new QSlider(Qt::Horizontal, colourBox);
        s->setRange(0, 255);
        s->setSingleStep(5);
        s->setPageStep(10);
        s->setMinimumWidth(160);
        auto *label = new QLabel(caption, colourBox);
        label->setBuddy(s);
        colourGrid->addWidget(label, row, 0);
        colourGrid->addWidget(s, row, 1);
        connect(s, &QSlider::valueChanged, this, &FontDialog::refreshExample);
        return s;
    };
    m_red = slider(tr("&Red :"), 0);
    m_green = slider(tr("&Green :"), 1);
    m_blue = slider(tr("&Blue :"), 2);
    m_swatch = new QFrame(colourBox);
    m_swatch->setFixedSize(40, 60);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    colourGrid->addWidget(m_swatch, 0, 2, 3, 1);
    auto *colourButtons = new QHBoxLayout;
    colourGrid->addLayout(colourButtons, 3, 0, 1, 3);
    // Starts the picker from the example's current text colour; a chosen colour moves the sliders,
    // whose signals then redraw.
    addButton(colourButtons, tr("&Foreground Colour"), [this] {
        if (const auto chosen = pickColour(m_example->palette().color(QPalette::WindowText)))
            setTextColour(*chosen);
    });
    addButton(colourButtons, tr("Background Colour"), [this] {
        if (const auto chosen = pickColour(m_example->palette().color(QPalette::WindowText)))
            setBackground(*chosen);
    });
    right->addWidget(colourBox);

    auto *exampleBox = new QGroupBox(tr("Example"), this);
    auto *exampleLayout = new QVBoxLayout(exampleBox);
    m_example = new QLabel(exampleBox);
    m_example->setMinimumHeight(48);
    m_example->setAlignment(Qt::AlignCenter);
    m_example->setAutoFillBackground(true);
    exampleLayout->addWidget(m_example);
    right->addWidget(exampleBox, 1);

    auto *textBox = new QGroupBox(tr("Text"), this);
    auto *textLayout = new QHBoxLayout(textBox);
    m_text = new QPlainTextEdit(textBox);
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(64);
    auto *textLabel = new QLabel(tr("T&ext :"), textBox);
    textLabel->setBuddy(m_text);
    textLayout->addWidget(textLabel, 0, Qt::AlignTop);
    textLayout->addWidget(m_text, 1);
    layout->addWidget(textBox);
    // QPlainTextEdit works in LF breaks, so CR LF from the pane is turned into LF here and back in
    // paneText.
    if (m_pane)
        m_text->setPlainText(m_pane->selText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Connected after the text is filled; the first drawing comes from the refreshExample call at
    // the end.
    connect(m_text, &QPlainTextEdit::textChanged, this, &FontDialog::refreshExample);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Builds the parts from the current options, keeps the text with CR LF breaks, and empties the
    // pane's selection, when there is a pane, before accepting.
    addButton(buttons, tr("&OK"), [this] {
        const FontParts parts = generateFont(options());
        m_wrap = FontWrap{parts.opening, paneText(), parts.closing};
        if (m_pane)
            m_pane->setSelText(QString());
        accept();
    });
    // Shows the same parts and text OK would produce, without storing an answer or touching the
    // pane.
    addButton(buttons, tr("&Preview"), [this] {
        const FontParts parts = generateFont(options());
        showPreview(parts.opening, parts.closing, paneText());
    });
    // Ignores every option and leaves the pane's selection as it is.
    addButton(buttons, tr("&Quick"), [this] {
        m_wrap = FontWrap{QString::fromLatin1(QuickOpen), paneText(), QString::fromLatin1(QuickClose)};
        accept();
    });
    addHelpButton(buttons);
    addCancelButton(buttons);
    refreshExample();
    finishLoad();
}

// A snapshot of the widgets for generateFont; background is whatever setBackground last stored,
// empty when no background was chosen.
FontOptions FontDialog::options() const
{
    FontOptions o;
    o.size = m_size->currentText();
    o.bold = m_bold->isChecked();
    o.italic = m_italic->isChecked();
    o.underline = m_underline->isChecked();
    o.emphasized = m_emphasized->isChecked();
    o.strong = m_strong->isChecked();
    o.blinking = m_blinking->isChecked();
    o.superscript = m_superscript->isChecked();
    o.subscript = m_subscript->isChecked();
    o.big = m_big->isChecked();
    o.small = m_small->isChecked();
    o.face = m_face->text();
    o.red = m_red->value();
    o.green = m_green->value();
    o.blue = m_blue->value();
    o.background = m_background;
    o.uppercaseTags = uppercaseTags();
    return o;
}

// Each setValue that changes a slider emits valueChanged and so redraws the example.
void FontDialog::setTextColour(const QColor &colour)
{
    m_red->setValue(colour.red());
    m_green->setValue(colour.green());
    m_blue->setValue(colour.blue());
}

// Kept as "#RRGGBB" text; no widget signal carries it, so the example is redrawn here.
void FontDialog::setBackground(const QColor &colour)
{
    m_background = fieldvalue::htmlColour(colour.red(), colour.green(), colour.blue());
    markChanged();
    refreshExample();
}

// Puts back the pane's breaks: "a\nb" becomes "a\r\nb".
QString FontDialog::paneText() const
{
    return m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Mirrors the options it can show: Bold or Strong make the example bold, Italics or Emphasized
// italic, Underlined underlined; the other styles, size and face are not shown.
void FontDialog::refreshExample()
{
    const QColor colour(m_red->value(), m_green->value(), m_blue->value());
    QPalette swatch = m_swatch->palette();
    swatch.setColor(QPalette::Window, colour);
    m_swatch->setPalette(swatch);
    QPalette example = m_example->palette();
    example.setColor(QPalette::WindowText, colour);
    // Without a chosen background the label keeps its palette's window colour.
    if (!m_background.isEmpty())
        example.setColor(QPalette::Window, QColor(m_background));
    m_example->setPalette(example);
    QFont font = m_example->font();
    font.setBold(m_bold->isChecked() || m_strong->isChecked());
    font.setItalic(m_italic->isChecked() || m_emphasized->isChecked());
    font.setUnderline(m_underline->isChecked());
    m_example->setFont(font);
    const QString text = m_text->toPlainText();
    m_example->setText(text.isEmpty() ? QString::fromLatin1(ExampleText) : text);
}

void FontDialog::changeFace()
{
    // Opens on the dialog's own font while the face is "Normal", otherwise on a font of the stored
    // family name.
    QFontDialog dialog(m_face->text() == QLatin1String(NormalFace) ? font() : QFont(m_face->text()), this);
    // A cancelled font dialog leaves the face as it was.
    if (env().dialogs.run(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    m_face->setText(chosen.family());
    // A bold or italic choice only ticks the matching box; a plain choice never clears one. Only
    // the family is kept, not the point size.
    if (chosen.bold())
        m_bold->setChecked(true);
    if (chosen.italic())
        m_italic->setChecked(true);
    markChanged();
}

// The dialog's own result is not used: the answer is whatever OK or Quick stored, nothing
// otherwise.
std::optional<FontWrap> FontDialog::run(ActionEnv &env, EditorPane *pane)
{
    FontDialog dialog(env, pane, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.wrap();
}
