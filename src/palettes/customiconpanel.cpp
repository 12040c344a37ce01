/*
 * Builds a group box with a grid of toolbaricons::CustomIconCount icon buttons, ten to a row. Each
 * click emits iconChosen with the zero-based index of the icon clicked.
 */
#include "palettes/customiconpanel.h"

#include "palettes/toolbaricons.h"

#include <QGridLayout>
#include <QToolButton>

namespace {
constexpr int Columns = 10;
constexpr int IconSize = 24;
}  // namespace

CustomIconPanel::CustomIconPanel(QWidget *parent) : QGroupBox(QString::fromLatin1(Caption), parent)
{
    setObjectName(QStringLiteral("fraIcons"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(2);
    for (int i = 0; i < toolbaricons::CustomIconCount; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgIcon%1").arg(i));
        b->setIcon(toolbaricons::customIcon(i));
        b->setIconSize(QSize(IconSize, IconSize));
        // The raised frame marks the icon under the pointer, and only that one.
        b->setAutoRaise(true);
        b->setAccessibleName(QStringLiteral("Icon %1").arg(i + 1));
        // Row and column come from the index; icon 23, for example, lands in row 2, column 3.
        grid->addWidget(b, i / Columns, i % Columns);
        // i is captured by value, so each button reports its own index.
        connect(b, &QToolButton::clicked, this, [this, i] { emit iconChosen(i); });
    }
}
