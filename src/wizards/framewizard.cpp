/*
 * Dialog of the frame wizard: a title field, twelve layout thumbnails, and five rows each holding
 * a destination URL, picker buttons and a scroll mode. Clicking a thumbnail calls selectLayout,
 * which checks that button and shows only as many rows as framegenerator::frameRowsOf gives for
 * the layout. On OK, options collects the fields and finishWith receives the page built by
 * framegenerator::generateFrame. The thumbnails are drawn from framegenerator::framePlaces, so
 * each one shows the arrangement the generated page uses.
 */
#include "wizards/framewizard.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "dialogs/urllist.h"
#include "dialogs/urlpickerbuttons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Size in device-independent pixels of every layout picture, also used as the tool buttons' icon
// size.
constexpr QSize ThumbnailSize(44, 34);

/// The picture of a layout: its frames as panes with their row numbers.
QIcon layoutPicture(int layout, const QPalette &palette)
{
    QIcon icon;
    // Draws at 1x and 2x with a matching device pixel ratio, so the icon has a sharp version for
    // high-density screens.
    for (qreal scale : {1.0, 2.0}) {
        QPixmap pixmap(ThumbnailSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The page is inset by 1.5 on each side, leaving 41 by 31, so the 1-pixel outlines of
        // frames at the edge stay inside the pixmap.
        const QRectF page(1.5, 1.5, ThumbnailSize.width() - 3, ThumbnailSize.height() - 3);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        for (const framegenerator::FramePlace &place : framegenerator::framePlaces(layout)) {
            // Fractions are scaled to the inset page. Example: layout 9, row 2 at {0, 0, .25, 1}
            // becomes x 1.5, y 1.5, width 10.25, height 31.
            const QRectF r(page.x() + place.rect.x() * page.width(), page.y() + place.rect.y() * page.height(),
                           place.rect.width() * page.width(), place.rect.height() * page.height());
            p.setPen(QPen(palette.color(QPalette::Dark), 1));
            // Frame row 1 gets a fill of its own, different from the other rows.
            p.setBrush(place.frame == 1 ? QColor(214, 228, 246) : QColor(240, 240, 240));
            p.drawRect(r);
            p.setPen(palette.color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, QString::number(place.frame));
        }
        // The painter is ended before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
}  // namespace

FrameWizard::FrameWizard(ActionEnv &env, QWidget *parent)
    : WizardDialog(env,
                   {.caption = Caption,
                    .objectName = "Frame",
                    .cancelQuestion = CancelQuestion,
                    .normalise = false},
                   parent)
{
    auto *titleLabel = new QLabel(tr("Page &Title : "), this);
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("Text1"));
    titleLabel->setBuddy(m_title);

    auto *styles = new QGroupBox(tr("Stored Styles"), this);
    auto *styleRow = new QHBoxLayout(styles);
    styleRow->setSpacing(4);
    m_layouts = new QButtonGroup(this);
    m_layouts->setExclusive(true);
    // Buttons are created in thumbnailOrder, and each button's id in the group is its layout
    // number, so idClicked passes the layout straight to selectLayout.
    for (int layout : framegenerator::thumbnailOrder()) {
        auto *b = new QToolButton(styles);
        const QString name = tr("Layout %1").arg(layout);
        b->setText(name);
        b->setToolTip(name);
        b->setAccessibleName(name);
        b->setObjectName(QStringLiteral("Layout%1").arg(layout));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIcon(layoutPicture(layout, palette()));
        b->setIconSize(ThumbnailSize);
        b->setFocusPolicy(Qt::StrongFocus);
        // Choosing a layout is not an edit the cancel question protects.
        b->setProperty(WizardDialog::NoChangeProperty, true);
        m_layouts->addButton(b, layout);
        styleRow->addWidget(b);
    }
    connect(m_layouts, &QButtonGroup::idClicked, this, &FrameWizard::selectLayout);

    auto *rows = new QGridLayout;
    auto *urlHeading = new QLabel(tr("Destination URL"), this);
    auto *scrollHeading = new QLabel(tr("Scroll"), this);
    QFont bold = urlHeading->font();
    bold.setBold(true);
    urlHeading->setFont(bold);
    scrollHeading->setFont(bold);
    rows->addWidget(urlHeading, 0, 1);
    rows->addWidget(scrollHeading, 0, 3);
    QStringList urls;
    // Every non-empty stored URL is offered in each frame row's URL list.
    for (const UrlEntry &e : env.state.part<UrlList>().entries)
        if (!e.url.isEmpty())
            urls << e.url;
    for (int i = 0; i < 5; ++i) {
        const size_t k = size_t(i);
        m_rowLabels[k] = new QLabel(tr("Frame #&%1 :").arg(i + 1), this);
        m_urls[k] = new QComboBox(this);
        m_urls[k]->setEditable(true);
        m_urls[k]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        m_urls[k]->addItems(urls);
        // Nothing is preselected, so each field starts empty even when the list has entries.
        m_urls[k]->setCurrentIndex(-1);
        m_urls[k]->setMinimumContentsLength(28);
        m_rowLabels[k]->setBuddy(m_urls[k]);
        // The picker buttons write into the combo's own line edit.
        m_pickers[k] = new UrlPickerButtons(env, m_urls[k]->lineEdit(),
                                            UrlPickerButtons::UrlWizardButton | UrlPickerButtons::BrowseButton, this);
        m_scrolls[k] = new QComboBox(this);
        m_scrolls[k]->setEditable(true);
        // Scroll combos are named Combo6 to Combo10, after the URL combos' Combo1 to Combo5.
        m_scrolls[k]->setObjectName(QStringLiteral("Combo%1").arg(i + 6));
        m_scrolls[k]->addItems({QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")});
        m_scrolls[k]->setCurrentIndex(-1);
        m_scrolls[k]->setAccessibleName(tr("Scroll #%1").arg(i + 1));
        // Like the layout buttons, the scroll modes and the title are marked as not counting as
        // edits.
        m_scrolls[k]->setProperty(WizardDialog::NoChangeProperty, true);
        rows->addWidget(m_rowLabels[k], i + 1, 0);
        rows->addWidget(m_urls[k], i + 1, 1);
        rows->addWidget(m_pickers[k], i + 1, 2);
        rows->addWidget(m_scrolls[k], i + 1, 3);
    }
    rows->setColumnStretch(1, 1);
    m_title->setProperty(WizardDialog::NoChangeProperty, true);

    QPushButton *ok = makeButton(tr("&OK"), "cmdOK", true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { finishWith(framegenerator::generateFrame(options())); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(makeCancelButton());
    buttons->addWidget(makeHelpButton());

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(m_title, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(titleRow);
    main->addWidget(styles);
    main->addLayout(rows);
    main->addStretch();
    main->addLayout(buttons);
    // A fixed size makes the dialog shrink and grow as selectLayout hides and shows rows.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after the rows exist. It checks the default layout's button and shows that layout's two
    // rows before finishLoad.
    selectLayout(FrameOptions::DefaultLayout);
    finishLoad();
}

void FrameWizard::selectLayout(int layout)
{
    // Clamped to 1 to 12, so the button lookup and frameRowsOf always get a stored layout.
    m_layout = qBound(1, layout, FrameOptions::LayoutCount);
    if (QAbstractButton *b = m_layouts->button(m_layout))
        b->setChecked(true);
    const int shown = framegenerator::frameRowsOf(m_layout);
    for (int i = 0; i < 5; ++i) {
        const size_t k = size_t(i);
        const bool visible = i < shown;
        // Rows past the layout's count are hidden but keep their contents.
        for (QWidget *w : std::initializer_list<QWidget *>{m_rowLabels[k], m_urls[k], m_pickers[k], m_scrolls[k]})
            w->setVisible(visible);
    }
}

FrameOptions FrameWizard::options() const
{
    FrameOptions o;
    o.title = m_title->text();
    o.layout = m_layout;
    // All five rows are copied even when hidden; generateFrame writes only the rows named in the
    // layout's body.
    for (size_t k = 0; k < 5; ++k) {
        o.urls[k] = m_urls[k]->currentText();
        o.scrolls[k] = m_scrolls[k]->currentText();
    }
    // The tag case comes from the application settings, not from a field of the dialog.
    o.uppercaseTags = env().state.settings.uppercaseTags;
    return o;
}
