/*
 * Builds the start-up dialog: four tool buttons in a two-column grid, each with a painted picture
 * and label, a check box that saves the show-at-start-up setting as soon as it is clicked, a
 * disabled Help button and Cancel. A choice button records its choice and accepts; Cancel records
 * None, sets cancelled and rejects. Closing by the close box leaves the choice None and cancelled
 * false. The caller reads choice() and cancelled() after the dialog has run.
 */
#include "shell/startupscreen.h"

#include "platform/fixeddialog.h"
#include "shell/application.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Side in pixels of each painted picture and of the icon size set on the buttons.
constexpr int PictureSize = 64;

/// The four pictures: a new page, an open folder, a house and a script scroll.
QIcon choicePicture(StartupScreen::Choice choice)
{
    QPixmap pixmap(PictureSize, PictureSize);
    // A transparent fill leaves only the drawn shapes visible on the button face.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 70), 2));
    switch (choice) {
    case StartupScreen::NewWebPage: {
        QPainterPath page;
        page.moveTo(14, 6);
        page.lineTo(40, 6);
        page.lineTo(52, 18);
        page.lineTo(52, 58);
        page.lineTo(14, 58);
        page.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawLine(40, 6, 40, 18);
        p.drawLine(40, 18, 52, 18);
        p.setPen(QPen(QColor(30, 90, 200), 2));
        // Four text lines, at y = 26, 34, 42 and 50.
        for (int y = 26; y <= 50; y += 8)
            p.drawLine(20, y, 46, y);
        p.setBrush(QColor(250, 200, 40));
        p.setPen(Qt::NoPen);
        // A yellow disc with a white plus over the lower right corner of the page.
        p.drawEllipse(QPointF(50, 50), 9, 9);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(50, 44, 50, 56);
        p.drawLine(44, 50, 56, 50);
        break;
    }
    case StartupScreen::OpenWebPage:
        p.setBrush(QColor(240, 190, 70));
        p.drawRect(6, 16, 50, 38);
        p.drawRect(6, 10, 20, 8);
        p.setBrush(QColor(255, 220, 110));
        // The lighter front flap is slanted to show the folder open.
        p.drawPolygon(QPolygonF({QPointF(12, 26), QPointF(60, 26), QPointF(54, 54), QPointF(6, 54)}));
        break;
    case StartupScreen::HomePageWizard:
        p.setBrush(QColor(200, 60, 50));
        p.drawPolygon(QPolygonF({QPointF(32, 6), QPointF(60, 30), QPointF(4, 30)}));
        p.setBrush(QColor(245, 235, 210));
        p.drawRect(12, 30, 40, 28);
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(27, 40, 10, 18);
        p.setBrush(QColor(120, 180, 240));
        p.drawRect(16, 36, 8, 8);
        p.drawRect(40, 36, 8, 8);
        break;
    case StartupScreen::RunMacro:
        p.setBrush(QColor(245, 235, 200));
        p.drawRoundedRect(10, 8, 44, 48, 6, 6);
        p.setPen(QPen(QColor(20, 120, 60), 3));
        p.drawLine(18, 20, 26, 26);
        p.drawLine(26, 26, 18, 32);
        p.setPen(QPen(QColor(40, 40, 70), 2));
        p.drawLine(30, 34, 46, 34);
        p.drawLine(18, 44, 46, 44);
        break;
    // None gives an empty, transparent picture.
    case StartupScreen::None:
        break;
    }
    return QIcon(pixmap);
}

}  // namespace

StartupScreen::StartupScreen(Application &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("Startup"));
    setWindowTitle(QString::fromLatin1(Caption));

    // The order of this table sets each button's place in the grid.
    const struct {
        Choice choice;
        const char *label;
    } choices[] = {{NewWebPage, "New Web Page"},
                   {OpenWebPage, "Open A Web Page"},
                   {HomePageWizard, "Home Page Wizard"},
                   {RunMacro, "Run A Macro"}};

    auto *grid = new QGridLayout;
    int position = 0;
    for (const auto &c : choices) {
        // One button carries the picture and the label, so all three select the choice.
        auto *button = new QToolButton(this);
        // Object names Choice1 to Choice4 follow the enum values.
        button->setObjectName(QStringLiteral("Choice%1").arg(int(c.choice)));
        button->setText(QString::fromLatin1(c.label));
        button->setIcon(choicePicture(c.choice));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(170, 120);
        button->setAutoRaise(false);
        QFont f = button->font();
        f.setPointSizeF(f.pointSizeF() * 1.15);
        f.setBold(true);
        button->setFont(f);
        const Choice choice = c.choice;
        // The choice is captured by value, so each button keeps its own.
        connect(button, &QToolButton::clicked, this, [this, choice] { choose(choice); });
        // Positions 0 to 3 fill (row, column) as (0,0), (0,1), (1,0), (1,1).
        grid->addWidget(button, position / 2, position % 2);
        ++position;
    }

    m_showAgain = new QCheckBox(QString::fromLatin1(CheckBoxCaption), this);
    // The box starts from the current setting; setChecked does not emit clicked, so nothing is
    // saved here.
    m_showAgain->setChecked(m_app.state().settings.showStartupRequest);
    connect(m_showAgain, &QCheckBox::clicked, this, [this](bool checked) {
        m_app.letEventsRun();
        m_app.state().settings.showStartupRequest = checked;
        // Saved at once, whichever way the dialog later closes.
        m_app.saveSettings();
    });

    auto *cancel = new QPushButton(tr("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &StartupScreen::cancel);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setEnabled(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_showAgain);
    bottom->addStretch(1);
    bottom->addWidget(help);
    bottom->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    makeFixedDialog(this);
}

void StartupScreen::choose(Choice choice)
{
    m_choice = choice;
    // Accepting ends the dialog's run with the recorded choice.
    accept();
}

void StartupScreen::cancel()
{
    m_choice = None;
    // Only this path sets cancelled; run reads it to leave the cancel marker in wizardResult.
    m_cancelled = true;
    reject();
}
