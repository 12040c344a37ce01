/*
 * Builds and runs the colour pop-up: a frame of recent swatches, a grid of fixed swatches, and a
 * More button that opens a colour dialog. Hovering a swatch drops its border through hoverSwatch.
 * Mouse moves over the palette's background or the frame put the borders back. Every path that
 * picks a colour ends in insertColour, which writes the HTML text into the app state and the
 * current pane, then closes the pop-up, which deletes itself.
 */
#include "palettes/colourpalette.h"

#include "document/editorpane.h"
#include "palettes/colourswatch.h"
#include "palettes/outsideclick.h"
#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/colourvalue.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ColourPalette::ColourPalette(ActionEnv &env, colourchoice::RecentColours &recent, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_env(env), m_recent(recent)
{
    setObjectName(QStringLiteral("ColourPalette"));
    // close() therefore deletes the palette, so nothing may use it after insertColour or a
    // dismissal.
    setAttribute(Qt::WA_DeleteOnClose);
    outsideclick::prepare(this);
    // Tracking delivers moves with no button pressed, so borders can be restored as the pointer
    // leaves a swatch.
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);

    auto *frame = new QGroupBox(QString::fromLatin1(RecentCaption), this);
    frame->setMouseTracking(true);
    // Moves over the frame also reach eventFilter, so leaving a recent swatch for the frame
    // restores its border.
    frame->installEventFilter(this);
    auto *recentRow = new QHBoxLayout(frame);
    recentRow->setContentsMargins(4, 2, 4, 4);
    recentRow->setSpacing(2);
    for (int i = 0; i < colourchoice::RecentCount; ++i) {
        auto *swatch = new ColourSwatch(frame);
        swatch->setObjectName(QStringLiteral("RecentColour%1").arg(i));
        recentRow->addWidget(swatch);
        m_recentSwatches << swatch;
        connect(swatch, &ColourSwatch::hovered, this, [this, swatch] { hoverSwatch(swatch); });
        // The slot's colour is read at click time, so the swatch inserts whatever the row holds
        // then.
        connect(swatch, &ColourSwatch::clicked, this,
                [this, i] { insertColour(m_recent.colours[size_t(i)]); });
    }
    layout->addWidget(frame);

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    const auto &fixed = colourchoice::fixedSwatches();
    for (int i = 0; i < colourchoice::FixedCount; ++i) {
        auto *swatch = new ColourSwatch(this);
        swatch->setObjectName(QStringLiteral("FixedColour%1").arg(i));
        swatch->setColour(colourvalue::toQColor(fixed[size_t(i)]));
        // With five columns, index 7 lands at row 1, column 2.
        grid->addWidget(swatch, i / colourchoice::FixedColumns, i % colourchoice::FixedColumns, Qt::AlignCenter);
        m_fixed << swatch;
        connect(swatch, &ColourSwatch::hovered, this, [this, swatch] { hoverSwatch(swatch); });
        connect(swatch, &ColourSwatch::clicked, this, [this, i] { chooseFixed(i); });
    }
    layout->addLayout(grid);

    m_more = new QPushButton(QString::fromLatin1(MoreCaption), this);
    m_more->setMouseTracking(true);
    m_more->installEventFilter(this);
    connect(m_more, &QPushButton::clicked, this, &ColourPalette::chooseMore);
    layout->addWidget(m_more);

    showRecent();
}

void ColourPalette::showRecent()
{
    for (int i = 0; i < m_recentSwatches.size(); ++i)
        m_recentSwatches[i]->setColour(colourvalue::toQColor(m_recent.colours[size_t(i)]));
}

void ColourPalette::hoverSwatch(ColourSwatch *swatch)
{
    // Fixed and recent swatches each track their own hovered swatch; the reference picks which of
    // the two to update.
    ColourSwatch *&hovered = m_fixed.contains(swatch) ? m_hoverFixed : m_hoverRecent;
    if (hovered == swatch)
        return;
    if (hovered)
        hovered->setBorder(true);
    swatch->setBorder(false);
    hovered = swatch;
}

void ColourPalette::restoreBorders()
{
    // Gives both hovered swatches their borders back and forgets them, for example when the
    // pointer is between swatches.
    for (ColourSwatch **hovered : {&m_hoverFixed, &m_hoverRecent})
        if (*hovered) {
            (*hovered)->setBorder(true);
            *hovered = nullptr;
        }
}

void ColourPalette::chooseFixed(int index)
{
    const ColourValue colour = colourchoice::fixedSwatches()[size_t(index)];
    // The recent row is repainted only when the colour was new to it.
    if (m_recent.remember(colour))
        showRecent();
    insertColour(colour);
}

void ColourPalette::chooseMore()
{
    // The dialog is modal; the pop-up steps aside first so the dialog gets the input.
    hide();
    QColorDialog dialog(m_env.documents.dialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling the dialog, or getting an invalid colour, dismisses the palette without inserting
    // anything.
    if (m_env.dialogs.run(dialog) != QDialog::Accepted || !dialog.currentColor().isValid()) {
        close();
        return;
    }
    const ColourValue colour = colourvalue::fromQColor(dialog.currentColor());
    // The recent row is not repainted here, because insertColour closes the palette next.
    m_recent.remember(colour);
    insertColour(colour);
}

void ColourPalette::insertColour(ColourValue colour)
{
    // Only the first choice counts; any later call does nothing.
    if (m_done)
        return;
    m_done = true;
    AppState &state = m_env.state;
    // The text is kept in wizardResult even when no pane is open.
    state.wizardResult = colourchoice::htmlColourText(colour);
    if (EditorPane *pane = m_env.documents.currentPane()) {
        pane->setSelText(state.wizardResult);
        pane->setFocus();
    }
    close();
}

void ColourPalette::mouseMoveEvent(QMouseEvent *event)
{
    restoreBorders();
    event->accept();
}

void ColourPalette::mousePressEvent(QMouseEvent *event)
{
    // As a pop-up, the palette receives presses outside its own area. Such a press closes it and
    // is passed on.
    if (!rect().contains(event->position().toPoint()))
        outsideclick::closeAndPassOn(this, *event);  // a click anywhere else
}

bool ColourPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        restoreBorders();
    return QWidget::eventFilter(watched, event);
}

bool ColourPalette::event(QEvent *event)
{
    // Only a visible palette closes here. While chooseMore has it hidden for the dialog, losing
    // activation must not delete it.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        close();
    return QWidget::event(event);
}

void ColourPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor base = palette().color(QPalette::Window);
    p.fillRect(rect(), base);
    // Light top and left edges with dark bottom and right edges give a raised frame.
    p.setPen(base.lighter(140));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(base.darker(200));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}
