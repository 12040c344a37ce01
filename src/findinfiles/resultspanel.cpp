/*
 * Shows a Find in Files run: a status line, a progress bar over the files to search, a Stop
 * button, and a list view of the ResultsModel painted by a custom delegate. The caller drives it
 * in order: begin with the find text, setFileCount once the number of files is known, setProgress
 * as files finish, and end with the summary. A Stop click is passed on as stopClicked. Activating
 * a row emits activated with the file index and the hit index, which is -1 for a file's header
 * row.
 */
#include "findinfiles/resultspanel.h"

#include "findinfiles/resultsmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
constexpr const char *Searching = "Searching for \"%1\": %2 in %3";
constexpr int HitIndent = 16;
constexpr int ShownRows = 14;
// Of a long line, the text shown before the match is cut to about this many characters.
constexpr int LeadCharacters = 40;

/// Paints a file's row in bold and a match's row as its line number and the
/// line with the match marked.
class ResultDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // A file's header row is painted the standard way, only in bold, showing its "path
        // (count)" display text.
        if (index.data(ResultsModel::IsFileRole).toBool()) {
            opt.font.setBold(true);
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        // The background and selection as the style draws them, then the text by hand.
        opt.text.clear();
        // The text is cleared, so the style draws only the background, selection and focus. The
        // text is then drawn by hand over it.
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette &pal = opt.palette;
        const QFontMetrics fm(opt.font);
        QRect r = opt.rect.adjusted(HitIndent, 0, -2, 0);
        painter->save();
        painter->setFont(opt.font);

        const QString number = QString::number(index.data(ResultsModel::LineRole).toInt()) + u':';
        // The number column is as wide as six digits and a colon, so line numbers right-align in a
        // fixed column and every excerpt starts at the same x.
        const int numberWidth = fm.horizontalAdvance(QStringLiteral("000000:"));
        // Unselected line numbers use the placeholder colour so that they stand back from the
        // line's text.
        painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::PlaceholderText));
        painter->drawText(QRect(r.left(), r.top(), numberWidth, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                          number);
        r.setLeft(r.left() + numberWidth + fm.horizontalAdvance(u' '));

        QString text = index.data(ResultsModel::ExcerptRole).toString();
        int start = index.data(ResultsModel::MatchStartRole).toInt();
        const int length = index.data(ResultsModel::MatchLengthRole).toInt();
        // Leading blanks say nothing; a long lead before the match is cut short.
        qsizetype skip = 0;
        // Leading blanks are skipped, but never past the start of the match.
        while (skip < start && text[skip].isSpace())
            ++skip;
        QString prefix;
        // The lead is cut only when more than LeadCharacters remain before the match and that lead
        // is wider than a third of the space. Then only the last 40 characters before the match
        // are kept, behind an ellipsis. For example, with 4 blanks and a match at 100, skip
        // becomes 60 and the match now starts at 100-60+1 = 41.
        if (start - skip > LeadCharacters && fm.horizontalAdvance(text.mid(skip, start - skip)) > r.width() / 3) {
            skip = start - LeadCharacters;
            prefix = QStringLiteral("\u2026");
        }
        text = prefix + text.mid(skip);
        // The match start is moved into the new text, adding 1 when the ellipsis was put in front.
        start = int(start - skip + prefix.size());

        const QString before = text.left(start);
        const QString match = text.mid(start, length);
        const QString after = text.mid(start + length);
        const QColor normal = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
        int x = r.left();
        QFont bold = opt.font;
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        auto draw = [&](const QString &piece, bool marked) {
            // Pieces past the right edge are dropped. Each piece is elided to the space left, so a
            // long match can push the text after it out of view.
            if (piece.isEmpty() || x >= r.right())
                return;
            // The match is drawn bold: measured in the bold font, so the text after it starts where it ends.
            const QFontMetrics &metrics = marked ? boldMetrics : fm;
            const QRect box(x, r.top(), r.right() - x, r.height());
            const QString shown = metrics.elidedText(piece, Qt::ElideRight, box.width());
            const int w = metrics.horizontalAdvance(shown);
            if (marked) {
                // The match highlight and its black text are fixed colours, drawn the same whether
                // the row is selected or not.
                painter->fillRect(QRect(x, r.top() + 1, w, r.height() - 2), QColor(255, 220, 80));
                painter->setPen(Qt::black);
                painter->setFont(bold);
            } else {
                painter->setPen(normal);
                painter->setFont(opt.font);
            }
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
            // x advances by the width of the text actually drawn, the elided text when cut, so the
            // next piece follows straight on.
            x += w;
        };
        draw(before, false);
        draw(match, true);
        draw(after, false);
        painter->restore();
    }
};
}  // namespace

QString matchCount(qint64 count)
{
    // Singular only for exactly 1: "1 match", but "0 matches" and "2 matches".
    return QString::number(count) + (count == 1 ? QStringLiteral(" match") : QStringLiteral(" matches"));
}

QString fileCount(qint64 count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

ResultsPanel::ResultsPanel(ResultsModel *model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("SearchResultsPanel"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgFiles"));
    m_progress->setFormat(tr("%v / %m files"));
    // A 0..0 range makes the bar a busy indicator until setFileCount gives it a real range.
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(220);
    m_stop = new QPushButton(tr("&Stop"), this);
    m_stop->setObjectName(QStringLiteral("cmdStop"));
    m_stop->setEnabled(false);

    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("lstResults"));
    m_view->setModel(model);
    m_view->setUniformItemSizes(true);
    m_view->setItemDelegate(new ResultDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *top = new QHBoxLayout;
    top->addWidget(m_status, 1);
    top->addWidget(m_progress);
    top->addWidget(m_stop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);

    connect(m_stop, &QPushButton::clicked, this, &ResultsPanel::stopClicked);
    connect(m_view, &QListView::activated, this, [this](const QModelIndex &index) {
        const ResultsModel::Place place = m_model->placeOf(index.row());
        if (place.file >= 0)
            emit activated(place.file, place.hit);
    });
}

QSize ResultsPanel::sizeHint() const
{
    // The height fits ShownRows lines of the list's font plus one button height for the top row.
    // The width is left to the layout.
    return {QWidget::sizeHint().width(), ShownRows * m_view->fontMetrics().height() + m_stop->sizeHint().height()};
}

void ResultsPanel::begin(const QString &what)
{
    m_what = what;
    m_progress->setFormat(tr("%v / %m files"));
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_stop->setEnabled(true);
    // Resets the status to zero matches in zero files. The bar's value is not touched, since its
    // maximum is still 0.
    setProgress(0, 0, 0);
}

void ResultsPanel::setFileCount(int files)
{
    m_progress->setFormat(files == 0 ? tr("no files") : tr("%v / %m files"));
    // With zero files the range is still 0..1, so the bar stops being a busy indicator and reads
    // "no files".
    m_progress->setRange(0, std::max(files, 1));
}

void ResultsPanel::setProgress(int done, qsizetype matches, int matchedFiles)
{
    // While the bar is a busy indicator (maximum 0) no value is set. Otherwise the value is kept
    // within the maximum.
    if (m_progress->maximum() > 0)
        m_progress->setValue(std::min(done, m_progress->maximum()));
    m_status->setText(QString::fromLatin1(Searching).arg(m_what, matchCount(matches), fileCount(matchedFiles)));
}

void ResultsPanel::end(const QString &summary)
{
    m_stop->setEnabled(false);
    // The bar is still busy only if setFileCount never ran. A 0..1 range stops the animation and
    // leaves the value at 0.
    if (m_progress->maximum() == 0)  // nothing was listed
        m_progress->setRange(0, 1);
    m_status->setText(summary);
}

void ResultsPanel::setStatus(const QString &text) { m_status->setText(text); }

QString ResultsPanel::statusText() const { return m_status->text(); }
