/*
 * Builds the modal tips window: a shadowed heading, a framed panel with the tip number and text, a
 * check box for the start-up setting, and four buttons. The constructor shows a first random tip
 * at once. Next Tip picks again through the replaceable random source. Close writes the check box
 * back into the settings, runs the save-setup command and accepts. showTips() parents the window
 * on the documents' dialog parent and hands it to the environment's dialog runner.
 */
#include "palettes/tipsdialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/keywords.h"
#include "palettes/tips.h"
#include "platform/dialogrunner.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

// Offset of the shadow copy in twips; every use converts it to pixels with the widget's horizontal
// logical DPI.
constexpr int ShadowTwips = 30;
constexpr int HeadingPointSize = 24;

/// The heading drawn twice: black, and cyan over it offset by 30 twips.
class ShadowHeading : public QWidget
{
public:
    explicit ShadowHeading(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        QFont f = font();
        f.setPointSize(HeadingPointSize);
        f.setBold(true);
        setFont(f);
    }
    QSize sizeHint() const override
    {
        // Leaves room for the shadow offset on both axes, plus the small margins paintEvent draws
        // at, so the offset copy is not clipped.
        const int shadow = twips::toPixels(ShadowTwips, logicalDpiX());
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(m_text) + shadow + 4, fm.height() + shadow + 2};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int shadow = twips::toPixels(ShadowTwips, logicalDpiX());
        QPainter p(this);
        // The baseline sits one pixel below the ascent. The black copy is drawn first, shifted
        // right and down by the shadow, so the cyan copy painted after it lies on top.
        const int base = QFontMetrics(font()).ascent() + 1;
        p.setPen(Qt::black);
        p.drawText(2 + shadow, base + shadow, m_text);
        p.setPen(QColor(0, 255, 255));
        p.drawText(2, base, m_text);
    }

private:
    QString m_text;
};

}  // namespace

TipsDialog::TipsDialog(ActionEnv &env, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_env(env), m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QString::fromLatin1(Caption));

    auto *heading = new ShadowHeading(QString::fromLatin1(Heading), this);
    auto *sub = new QLabel(QString::fromLatin1(SubHeading), this);

    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Box);
    auto *didYouKnow = new QLabel(QString::fromLatin1(DidYouKnow), panel);
    QFont bold = didYouKnow->font();
    bold.setBold(true);
    didYouKnow->setFont(bold);
    m_numberLabel = new QLabel(panel);
    m_numberLabel->setObjectName(QStringLiteral("lblTipNumber"));
    m_tipLabel = new QLabel(panel);
    m_tipLabel->setObjectName(QStringLiteral("lblTip"));
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics fm(font());
    // Fixes the tip area at about 55 average characters wide and at least four lines high, so
    // every tip wraps at the same width.
    m_tipLabel->setFixedWidth(fm.averageCharWidth() * 55);
    m_tipLabel->setMinimumHeight(fm.lineSpacing() * 4);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *top = new QHBoxLayout;
    top->addWidget(didYouKnow);
    top->addStretch();
    top->addWidget(m_numberLabel);
    panelLayout->addLayout(top);
    panelLayout->addWidget(m_tipLabel, 1);

    m_dontShow = new QCheckBox(QString::fromLatin1(DontShow), this);
    // The box states the opposite of the setting: checked means tips are not shown at start-up.
    m_dontShow->setChecked(!env.state.settings.showTipsAtStartup);

    auto *help = new QPushButton(tr("&Help"), this);
    auto *next = new QPushButton(tr("Next &Tip"), this);
    auto *credits = new QPushButton(tr("Credi&ts"), this);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setFont(bold);
    close->setDefault(true);
    connect(help, &QPushButton::clicked, this, [this] { m_env.documents.showHelpTopic(HelpContext); });
    connect(next, &QPushButton::clicked, this, &TipsDialog::showTip);
    connect(credits, &QPushButton::clicked, this, [this] { m_env.run(QString::fromLatin1(kw::Credits)); });
    connect(close, &QPushButton::clicked, this, &TipsDialog::closeAndStore);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {help, next, credits, close})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(sub, 0, Qt::AlignHCenter);
    layout->addWidget(panel, 1);
    layout->addWidget(m_dontShow);
    layout->addLayout(buttons);
    // SetFixedSize makes the window take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Fills the labels before the first show using the default global source, because
    // setRandomSource can only be called once construction is over.
    showTip();
}

void TipsDialog::showTip()
{
    // m_number keeps the tip on show, so tipNumber() agrees with both labels.
    m_number = tips::pick(m_random());
    m_numberLabel->setText(tips::label(m_number));
    m_tipLabel->setText(tips::text(m_number));
}

void TipsDialog::closeAndStore()
{
    // Inverts the box back into the setting before the save command runs, so the saved settings
    // include this choice.
    m_env.state.settings.showTipsAtStartup = !m_dontShow->isChecked();
    m_env.run(QString::fromLatin1(kw::Savesetup));
    accept();
}

void showTips(ActionEnv &env)
{
    // Built on the stack, so the window is destroyed as soon as the dialog runner returns.
    TipsDialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}
