/*
 * Builds a fixed-size dialog that shows the given text's lines as effects::splitLines yields them
 * beside the order effects::sortedLines gives, and holds the text to put back. The result starts
 * as the unchanged text, so closing the window other than by the two buttons keeps it; Done
 * replaces it with effects::joinSorted of the sorted lines in the chosen direction, and Cancel
 * empties it.
 */
#include "htmltools/sortlinesdialog.h"

#include "htmltools/effects.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "platform/fixeddialog.h"
#include "platform/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr const char *ConvertLabel = "When Done convert Sorted list into : ";

// Makes one of the two line lists with a fixed background; the text colour is set to black too, so
// the lines stay readable on that background whatever the palette's own text colour is.
QListWidget *lineList(const QString &name, const QStringList &lines, const QColor &background, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(lines);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, Qt::black);
    list->setPalette(p);
    list->setMinimumSize(220, 200);
    return list;
}
}  // namespace

SortLinesDialog::SortLinesDialog(const QString &text, QWidget *parent) : QDialog(parent), m_result(text)
{
    setObjectName(QStringLiteral("frmSort"));
    setWindowTitle(QString::fromLatin1(Caption));

    // The sorted list is computed once here; the direction buttons never change what it shows and
    // only reach joinSorted when Done is pressed.
    const QStringList lines = effects::splitLines(text);
    m_sorted = effects::sortedLines(lines);

    auto *unsortedFrame = new QGroupBox(tr("Unsorted"), this);
    auto *unsortedLayout = new QVBoxLayout(unsortedFrame);
    unsortedLayout->addWidget(lineList(QStringLiteral("lstUnsorted"), lines, Qt::yellow, unsortedFrame));
    auto *sortedFrame = new QGroupBox(tr("Sorted"), this);
    auto *sortedLayout = new QVBoxLayout(sortedFrame);
    sortedLayout->addWidget(lineList(QStringLiteral("lstSorted"), m_sorted, Qt::cyan, sortedFrame));

    auto *ascending = new QRadioButton(tr("Ascending"), this);
    ascending->setObjectName(QStringLiteral("optAscending"));
    ascending->setChecked(true);
    m_descending = new QRadioButton(tr("Descending"), this);
    m_descending->setObjectName(QStringLiteral("optDescending"));

    QFont bold = font();
    bold.setBold(true);
    auto *doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName(QStringLiteral("cmdDone"));
    doneButton->setFont(bold);
    doneButton->setDefault(true);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    // Help has nothing connected to it and stays disabled.
    help->setEnabled(false);
    auto *cancelButton = new QPushButton(tr("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setFont(bold);
    // Done is the default button and Cancel cannot become default by taking focus, so Return in
    // the dialog finishes the sort.
    cancelButton->setAutoDefault(false);

    auto *lists = new QHBoxLayout;
    lists->addWidget(unsortedFrame);
    lists->addWidget(sortedFrame);
    auto *options = new QHBoxLayout;
    options->addWidget(new QLabel(tr(ConvertLabel), this));
    options->addWidget(ascending);
    options->addWidget(m_descending);
    options->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(help);
    buttons->addWidget(cancelButton);
    auto *main = new QVBoxLayout(this);
    main->addLayout(lists);
    main->addLayout(options);
    main->addLayout(buttons);
    makeFixedDialog(this);

    connect(doneButton, &QPushButton::clicked, this, &SortLinesDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &SortLinesDialog::cancelSort);
}

void SortLinesDialog::finish()
{
    m_result = effects::joinSorted(m_sorted, m_descending->isChecked());
    accept();
}

void SortLinesDialog::cancelSort()
{
    // An empty optional is how callers tell Cancel apart from a close that keeps the original
    // text.
    m_result.reset();
    reject();
}
