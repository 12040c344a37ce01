/*
 * A tool dialog that mixes a colour on three 0-255 scroll bars and gives it back as HTML colour
 * text. Each bar's valueChanged calls showColour, which repaints the swatch, the number labels and
 * the code field and offers the text as the result; Done and the close box both finish with that
 * text. editSelectedColour reads a colour from an editor pane's selection, shows the dialog
 * through run(), records the outcome in the app state and writes the new colour over the
 * selection.
 */
#include "htmltools/colourcodedialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/editorpane.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Page step of the bars: a click in a bar's trough moves its value by this much.
constexpr int LargeChange = 15;

WizardProfile colourCodeProfile()
{
    WizardProfile profile;
    profile.caption = ColourCodeDialog::Caption;
    profile.objectName = "frmColourCode";
    profile.helpContext = wizardservices::ColourCodeHelp;
    profile.normalise = false;
    return profile;
}
}  // namespace

ColourCodeDialog::ColourCodeDialog(ActionEnv &env, const wizardservices::ColourParts &initial, QWidget *parent)
    : WizardDialog(env, colourCodeProfile(), parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    auto *sliders = new QGridLayout;
    // Builds one row of the grid: caption, bar and number label in columns 0 to 2; the caption's
    // buddy makes its & shortcut move focus to the bar.
    auto slider = [&](const QString &caption, const char *name, int row, QLabel *&valueLabel) {
        auto *bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(0, 255);
        bar->setPageStep(LargeChange);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setMinimumWidth(200);
        auto *label = new QLabel(caption, this);
        label->setBuddy(bar);
        valueLabel = new QLabel(QStringLiteral("0"), this);
        // Wide enough for four digits, so the row keeps its width as the value goes from one digit
        // to three.
        valueLabel->setMinimumWidth(valueLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        sliders->addWidget(label, row, 0);
        sliders->addWidget(bar, row, 1);
        sliders->addWidget(valueLabel, row, 2);
        connect(bar, &QScrollBar::valueChanged, this, &ColourCodeDialog::showColour);
        return bar;
    };
    m_red = slider(tr("&Red :"), "hsbRed", 0, m_redValue);
    m_green = slider(tr("&Green :"), "hsbGreen", 1, m_greenValue);
    m_blue = slider(tr("&Blue :"), "hsbBlue", 2, m_blueValue);
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("picSwatch"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setMinimumSize(64, 64);
    sliders->addWidget(m_swatch, 0, 3, 3, 1);

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("txtCode"));
    m_code->setReadOnly(true);
    m_code->setAlignment(Qt::AlignCenter);
    QFont bold = m_code->font();
    bold.setBold(true);
    m_code->setFont(bold);
    auto *codeLabel = new QLabel(tr("Colour C&ode :"), this);
    codeLabel->setBuddy(m_code);
    QPushButton *choose = makeButton(tr("Choose a Colour"), "cmdChoose");

    QPushButton *doneButton = makeButton(tr("&Done"), "cmdDone", true);
    doneButton->setDefault(true);
    QPushButton *help = makeHelpButton();
    QPushButton *cancel = makeCancelButton(true);

    auto *codeColumn = new QVBoxLayout;
    codeColumn->addWidget(codeLabel);
    codeColumn->addWidget(m_code);
    auto *middle = new QHBoxLayout;
    middle->addLayout(codeColumn, 1);
    middle->addWidget(choose, 0, Qt::AlignBottom);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(help);
    buttons->addWidget(cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(sliders);
    main->addLayout(middle);
    main->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(choose, &QPushButton::clicked, this, &ColourCodeDialog::chooseColour);
    connect(doneButton, &QPushButton::clicked, this,
            [this] { finishWith(wizardservices::htmlColourText(parts())); });

    showColour();
    m_red->setValue(initial.red);
    m_green->setValue(initial.green);
    m_blue->setValue(initial.blue);
    // A bar set to the value it already holds sends no valueChanged, so the view is refreshed once
    // more after all three are set.
    showColour();
    finishLoad();
}

wizardservices::ColourParts ColourCodeDialog::parts() const
{
    return {m_red->value(), m_green->value(), m_blue->value()};
}

void ColourCodeDialog::showColour()
{
    const wizardservices::ColourParts c = parts();
    // With auto fill on, the palette's Window colour is what fills the swatch.
    QPalette p = m_swatch->palette();
    p.setColor(QPalette::Window, QColor(c.red, c.green, c.blue));
    m_swatch->setPalette(p);
    m_redValue->setText(QString::number(c.red));
    m_greenValue->setText(QString::number(c.green));
    m_blueValue->setText(QString::number(c.blue));
    const QString text = wizardservices::htmlColourText(c);
    m_code->setText(text);
    offerResult(text);
}

void ColourCodeDialog::chooseColour()
{
    const wizardservices::ColourParts c = parts();
    const auto chosen = commondialogs::pickColour(env().dialogs, this, QColor(c.red, c.green, c.blue));
    if (!chosen)
        return;
    // The picked components pass through joinColour and then splitColour before they reach the
    // bars; each bar that changes calls showColour.
    const wizardservices::ColourParts split = wizardservices::splitColour(
        wizardservices::joinColour({chosen->red(), chosen->green(), chosen->blue()}));
    m_red->setValue(split.red);
    m_green->setValue(split.green);
    m_blue->setValue(split.blue);
}

void ColourCodeDialog::closeEvent(QCloseEvent *event)
{
    // The close box keeps the colour shown, as "&Done" does.
    event->accept();
    finishWith(wizardservices::htmlColourText(parts()));
}

std::optional<QString> ColourCodeDialog::run(ActionEnv &env, const wizardservices::ColourParts &initial)
{
    ColourCodeDialog dialog(env, initial, env.documents.dialogParent());
    env.dialogs.run(dialog);
    // An empty optional is taken by editSelectedColour as nothing to write back.
    return dialog.result();
}

void ColourCodeDialog::editSelectedColour(ActionEnv &env)
{
    EditorPane *pane = env.documents.focusedPane();
    if (!pane)
        pane = env.documents.currentPane();
    if (!pane)
        return;
    bool hadHash = false;
    const auto colour = wizardservices::readColourText(pane->selText(), &hadHash);
    // A selection that does not read as a colour gets a message, and no dialog is shown.
    if (!colour) {
        env.messages.show(QString::fromLatin1(NoColourSelected));
        return;
    }
    const std::optional<QString> result = run(env, *colour);
    // The state always records an outcome: the dialog's text, or the NoResult marker when there is
    // none.
    env.state.wizardResult = result.value_or(wizardservices::marker(wizardservices::NoResult));
    env.documents.setBusy(false);
    if (!result)
        return;
    // When the selection had no leading hash, as readColourText reported, the result is written
    // without its first character.
    pane->setSelText(hadHash ? *result : result->mid(1));
}
