/*
 * Builds the Problems panel. A top row holds the summary label, the stale mark, Cancel and the
 * previous and next buttons, above a single-selection list bound to a ProblemsModel. The panel
 * acts on nothing itself: button clicks, row activation and right-clicks leave as signals, and the
 * row signals carry the row number. The three show methods each set the summary and differ only in
 * whether rows are kept and whether the stale mark appears.
 */
#include "pagecheck/problemspanel.h"

#include "pagecheck/problemsmodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

ProblemsPanel::ProblemsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProblemsPanel"));
    setWindowTitle(tr(Caption));
    // The model is parented to the panel, so it is deleted with it.
    m_model = new ProblemsModel(this);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    // Plain text, so a summary that contains '<' is never read as rich text.
    m_summary->setTextFormat(Qt::PlainText);
    m_stale = new QLabel(tr(StaleText), this);
    m_stale->setObjectName(QStringLiteral("lblStale"));
    QFont italic = m_stale->font();
    italic.setItalic(true);
    m_stale->setFont(italic);
    // Hidden until showStale; isStale reads this visibility.
    m_stale->hide();

    // Makes one auto-raised arrow button parented to the panel; its object name lets findChild
    // locate it.
    auto button = [this](const char *name, Qt::ArrowType arrow, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setArrowType(arrow);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        return b;
    };
    QToolButton *previous = button("cmdPrevious", Qt::UpArrow, tr("Previous problem (Alt+Up)"));
    QToolButton *next = button("cmdNext", Qt::DownArrow, tr("Next problem (Alt+Down)"));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setText(tr("Cancel"));
    // Shown only while a check runs, through setRunning.
    m_cancel->hide();
    connect(previous, &QToolButton::clicked, this, &ProblemsPanel::previousRequested);
    connect(next, &QToolButton::clicked, this, &ProblemsPanel::nextRequested);
    connect(m_cancel, &QToolButton::clicked, this, &ProblemsPanel::cancelRequested);

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("lstProblems"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the custom policy, the view emits customContextMenuRequested with the click position
    // instead of showing a menu itself.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = m_list->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(ProblemsModel::SeverityColumn, QHeaderView::Fixed);
    // The severity column is fixed at 28 pixels, line and column start at 60, and the message
    // column stretches over the rest.
    header->resizeSection(ProblemsModel::SeverityColumn, 28);
    header->resizeSection(ProblemsModel::LineColumn, 60);
    header->resizeSection(ProblemsModel::ColumnColumn, 60);
    // Only the row is passed on, so activating any column of a row has the same effect.
    connect(m_list, &QTreeView::activated, this, [this](const QModelIndex &index) { emit problemActivated(index.row()); });
    connect(m_list, &QTreeView::customContextMenuRequested, this, [this](const QPoint &pos) {
        // Right-clicks outside any row give an invalid index and open no menu.
        const QModelIndex index = m_list->indexAt(pos);
        if (index.isValid()) {
            // The clicked row becomes current first, so it is highlighted while its menu is open
            // and currentRow() returns it. The position is mapped from the viewport, whose
            // coordinates indexAt uses.
            m_list->setCurrentIndex(index);
            emit rowMenuRequested(index.row(), m_list->viewport()->mapToGlobal(pos));
        }
    });

    auto *top = new QHBoxLayout;
    top->setContentsMargins(4, 2, 4, 0);
    top->addWidget(m_summary);
    top->addWidget(m_stale);
    // The stretch pushes Cancel and the arrows to the right edge.
    top->addStretch(1);
    top->addWidget(m_cancel);
    top->addWidget(previous);
    top->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(m_list);
}

QString ProblemsPanel::summary() const { return m_summary->text(); }

// isHidden rather than isVisible, so the answer holds even while the panel itself is not on
// screen.
bool ProblemsPanel::isStale() const { return !m_stale->isHidden(); }

void ProblemsPanel::showProblems(std::vector<pagecheck::Problem> problems, const QString &summary)
{
    m_model->setProblems(std::move(problems));
    m_summary->setText(summary);
    m_stale->hide();
}

void ProblemsPanel::showText(const QString &text)
{
    m_model->setProblems({});
    m_summary->setText(text);
    m_stale->hide();
}

void ProblemsPanel::showStale(const QString &summary)
{
    // Clears the rows and leaves only the old summary with the mark beside it.
    m_model->setProblems({});
    m_summary->setText(summary);
    m_stale->show();
}

void ProblemsPanel::setRunning(bool running) { m_cancel->setVisible(running); }

int ProblemsPanel::currentRow() const
{
    const QModelIndex index = m_list->currentIndex();
    // -1 when no row is current, for instance after the model has been reset.
    return index.isValid() ? index.row() : -1;
}

void ProblemsPanel::setCurrentRow(int row)
{
    // The message column gives a valid index for any row in range. A row outside the model gives
    // an invalid index, and then nothing changes.
    const QModelIndex index = m_model->index(row, ProblemsModel::MessageColumn);
    if (!index.isValid())
        return;
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}
