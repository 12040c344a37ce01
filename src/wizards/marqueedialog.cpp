/*
 * Builds the marquee wizard's dialog and reads it back as MarqueeOptions for generateMarquee().
 * The text box starts from the pane's selection with CRLF turned into LF, and options() turns LF
 * back into CRLF, so the result uses the pane's line breaks. Two colour groups each tie three
 * 0–255 sliders to a swatch that repaints on every change. Their starting colours, grey
 * 192,192,192 and black, are the values generateMarquee() leaves out. Done passes the generated
 * element to finishWith, and Preview shows it.
 */
#include "wizards/marqueedialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
constexpr WizardProfile MarqueeProfile{.caption = "Marquee Wizard",
                                       .objectName = "Scroll",
                                       .cancelQuestion = "Quit Marquee Wizard ?",
                                       .helpContext = 111,
                                       .normalise = false};

// Only the CRLF pair is replaced, so a lone carriage return stays in the text.
QString fromPane(const QString &text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString toPane(const QString &text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
}  // namespace

// The colour is simply the three slider values. set() moves the sliders, and their valueChanged
// signals then repaint the swatch once they are connected.
QColor MarqueeDialog::ColourSliders::colour() const { return QColor(red->value(), green->value(), blue->value()); }

void MarqueeDialog::ColourSliders::set(const QColor &colour) const
{
    red->setValue(colour.red());
    green->setValue(colour.green());
    blue->setValue(colour.blue());
}

// Fills the swatch's Window role, which the swatch draws because autoFillBackground is on.
void MarqueeDialog::paint(const ColourSliders &sliders)
{
    QPalette palette = sliders.swatch->palette();
    palette.setColor(QPalette::Window, sliders.colour());
    sliders.swatch->setPalette(palette);
}

// Creates the three sliders in a grid and stores each into sliders through targets, then adds the
// swatch beside them spanning all three rows. The repaint and colour-chooser lambdas keep a
// reference to sliders, so it must live as long as the dialog; both calls pass the member m_back
// or m_fore.
QGroupBox *MarqueeDialog::colourGroup(const QString &title, const QColor &start, const QString (&captions)[3],
                                      ColourSliders &sliders)
{
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    QSlider **targets[] = {&sliders.red, &sliders.green, &sliders.blue};
    for (int i = 0; i < 3; ++i) {
        auto *slider = new QSlider(Qt::Horizontal, box);
        slider->setRange(0, 255);
        slider->setSingleStep(5);
        slider->setPageStep(10);
        slider->setMinimumWidth(140);
        auto *label = new QLabel(captions[i], box);
        label->setBuddy(slider);
        grid->addWidget(label, i, 0);
        grid->addWidget(slider, i, 1);
        *targets[i] = slider;
    }
    sliders.swatch = new QFrame(box);
    sliders.swatch->setFixedSize(40, 54);
    sliders.swatch->setFrameShape(QFrame::Box);
    sliders.swatch->setAutoFillBackground(true);
    grid->addWidget(sliders.swatch, 0, 2, 3, 1);
    // The start colour is set before the sliders are connected, so paint() is called once by hand
    // to show it.
    sliders.set(start);
    paint(sliders);
    for (QSlider *slider : {sliders.red, sliders.green, sliders.blue}) {
        connect(slider, &QSlider::valueChanged, this, [&sliders] { paint(sliders); });
    }
    auto *row = new QHBoxLayout;
    grid->addLayout(row, 3, 0, 1, 3);
    // pickColour starts from the current colour. Only a chosen colour moves the sliders, which
    // then repaint the swatch through valueChanged.
    addButton(row, tr("Choose A Colour"), [this, &sliders] {
        if (const auto chosen = pickColour(sliders.colour()))
            sliders.set(*chosen);
    });
    return box;
}

MarqueeDialog::MarqueeDialog(ActionEnv &env, EditorPane *pane, QWidget *parent)
    : PageWizardDialog(env, MarqueeProfile, parent), m_pane(pane)
{
    auto *layout = new QVBoxLayout(this);
    auto *textRow = new QHBoxLayout;
    layout->addLayout(textRow);
    m_text = new QPlainTextEdit(this);
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(48);
    // Without a pane the text box starts empty.
    if (m_pane)
        m_text->setPlainText(fromPane(m_pane->selText()));
    auto *textLabel = new QLabel(tr("&Scroll Text :"), this);
    textLabel->setBuddy(m_text);
    textRow->addWidget(textLabel, 0, Qt::AlignTop);
    textRow->addWidget(m_text, 1);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // Places a label buddied to the field in the given column, the field in the next column, and
    // an optional unit label after that.
    auto addField = [&](const QString &caption, QWidget *field, int row, int column, const QString &unit = QString()) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, column + 2);
    };

    auto *alignRow = new QHBoxLayout;
    m_alignNone = new QRadioButton(tr("&None"), this);
    m_alignTop = new QRadioButton(tr("&Top"), this);
    m_alignMiddle = new QRadioButton(tr("&Middle"), this);
    m_alignBottom = new QRadioButton(tr("B&ottom"), this);
    m_alignNone->setChecked(true);
    auto *alignGroup = new QButtonGroup(this);
    for (QRadioButton *r : {m_alignNone, m_alignTop, m_alignMiddle, m_alignBottom}) {
        alignGroup->addButton(r);
        alignRow->addWidget(r);
    }
    auto *alignLabel = new QLabel(tr("Alignment :"), this);
    alignLabel->setBuddy(m_alignNone);
    grid->addWidget(alignLabel, 0, 0);
    grid->addLayout(alignRow, 0, 1, 1, 5);

    m_behavior = new QComboBox(this);
    m_behavior->addItems(marqueeBehaviors());
    // Starting at -1 leaves Behavior empty, which generateMarquee() turns into no behavior
    // attribute.
    m_behavior->setCurrentIndex(-1);
    addField(tr("Beh&avior :"), m_behavior, 1, 0);
    grid->addWidget(m_behavior, 1, 1, 1, 5);
    m_loop = new QComboBox(this);
    // Loop is editable, so a count that is not in the list can be typed. NoInsert keeps typed
    // values out of the item list. The cleared edit text means no loop attribute is written until
    // a value is chosen or typed.
    m_loop->setEditable(true);
    m_loop->setInsertPolicy(QComboBox::NoInsert);
    m_loop->addItems(marqueeLoops());
    m_loop->setCurrentIndex(-1);
    m_loop->clearEditText();
    addField(tr("&Loop :"), m_loop, 2, 0);

    auto *directionRow = new QHBoxLayout;
    m_left = new QRadioButton(tr("Le&ft"), this);
    m_right = new QRadioButton(tr("R&ight"), this);
    // Left is the default direction; generateMarquee() writes direction=left whenever Right is not
    // checked.
    m_left->setChecked(true);
    auto *directionGroup = new QButtonGroup(this);
    directionGroup->addButton(m_left);
    directionGroup->addButton(m_right);
    directionRow->addWidget(m_left);
    directionRow->addWidget(m_right);
    auto *directionLabel = new QLabel(tr("Direction :"), this);
    directionLabel->setBuddy(m_left);
    grid->addWidget(directionLabel, 2, 3);
    grid->addLayout(directionRow, 2, 4, 1, 2);

    m_step = new QLineEdit(this);
    m_delay = new QLineEdit(this);
    addField(tr("Sc&roll Step :"), m_step, 3, 0, tr("Pixels"));
    addField(tr("Dela&y for :"), m_delay, 3, 3, tr("milliseconds"));
    m_height = new QLineEdit(this);
    m_width = new QLineEdit(this);
    addField(tr("H&eight :"), m_height, 4, 0);
    addField(tr("&Width :"), m_width, 4, 3);
    auto *unitRow = new QHBoxLayout;
    // Pixels or Percent applies only to Height and Width; Percent adds a % after each of them.
    m_pixels = new QRadioButton(tr("Pi&xels"), this);
    m_percent = new QRadioButton(tr("Percent"), this);
    m_pixels->setChecked(true);
    auto *unitGroup = new QButtonGroup(this);
    unitGroup->addButton(m_pixels);
    unitGroup->addButton(m_percent);
    unitRow->addWidget(m_pixels);
    unitRow->addWidget(m_percent);
    grid->addLayout(unitRow, 5, 1, 1, 5);
    m_hspace = new QLineEdit(this);
    m_vspace = new QLineEdit(this);
    addField(tr("Hori&zontal Space :"), m_hspace, 6, 0);
    addField(tr("&Vertical Space :"), m_vspace, 6, 3);

    auto *colours = new QHBoxLayout;
    layout->addLayout(colours);
    // The two groups' captions differ only in their mnemonics, so the background's Green and Blue
    // and the text's Blue each get a different access letter.
    const QString backCaptions[3] = {tr("Red :"), tr("&Green :"), tr("&Blue :")};
    const QString foreCaptions[3] = {tr("Red :"), tr("Green :"), tr("Bl&ue :")};
    // The background starts grey at 192,192,192 and the text starts black, the same values
    // generateMarquee() treats as unset.
    colours->addWidget(colourGroup(tr("Background Colour"), QColor(192, 192, 192), backCaptions, m_back));
    colours->addWidget(colourGroup(tr("Text Colour"), QColor(0, 0, 0), foreCaptions, m_fore));


    watchTyping(m_loop);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addButton(buttons, tr("&Done"), [this] { finishWith(generateMarquee(options())); });
    addButton(buttons, tr("&Preview"), [this] { showPreview(generateMarquee(options())); });
    addHelpButton(buttons);
    addCancelButton(buttons);
    finishLoad();
}

// A checked Top, Middle or Bottom sets the alignment. With None checked, o.alignment keeps its
// MarqueeOptions default.
MarqueeOptions MarqueeDialog::options() const
{
    MarqueeOptions o;
    // The text goes back to CRLF line breaks, so "a\nb" becomes "a\r\nb".
    o.text = toPane(m_text->toPlainText());
    if (m_alignTop->isChecked())
        o.alignment = MarqueeOptions::Alignment::Top;
    else if (m_alignMiddle->isChecked())
        o.alignment = MarqueeOptions::Alignment::Middle;
    else if (m_alignBottom->isChecked())
        o.alignment = MarqueeOptions::Alignment::Bottom;
    o.behavior = m_behavior->currentText();
    // For the editable loop combo, currentText() is whatever is in its edit box, whether typed or
    // picked.
    o.loop = m_loop->currentText();
    o.right = m_right->isChecked();
    o.scrollStep = m_step->text();
    o.delay = m_delay->text();
    o.height = m_height->text();
    o.width = m_width->text();
    o.percent = m_percent->isChecked();
    o.hspace = m_hspace->text();
    o.vspace = m_vspace->text();
    o.textColour = m_fore.colour();
    o.backColour = m_back.colour();
    o.uppercaseTags = uppercaseTags();
    return o;
}

