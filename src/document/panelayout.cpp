#include "document/panelayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <climits>

namespace {
// Wider than any pane: the plain-text edit lays a document out again when its
// viewport is wider than the text width its main view gave the layout, and
// this layout needs no text width of Qt's.
constexpr int UnboundedWidth = 10000000;
}  // namespace

QTextDocument *PaneLayout::newDocument()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto *doc = new QTextDocument;
    doc->setDocumentLayout(new PaneLayout(doc));
    // The first plain-text edit to show a document becomes its main view: it
    // gives the layout its viewport's width as the text width, and lays the
    // whole document out again whenever that changes, as does any edit wider
    // than the text width. A hidden edit, wider than any pane and living as
    // long as the process, takes that part while the document is still empty
    // and leaves it at once: the panes never have the page laid out whole.
    static QPlainTextEdit *firstView = nullptr;
    if (!firstView) {
        firstView = new QPlainTextEdit;
        firstView->setAttribute(Qt::WA_DontShowOnScreen);
    }
    firstView->viewport()->resize(UnboundedWidth, 1);
    firstView->setDocument(doc);
    firstView->setDocument(nullptr);
    return doc;
}

PaneLayout::PaneLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

void PaneLayout::setWrapWidth(qreal width)
{
    if (width == m_wrapWidth)
        return;
    m_wrapWidth = width;
    QTextDocument *doc = document();
    if (doc->defaultTextOption().wrapMode() == QTextOption::NoWrap)
        return;  // no line depends on the width
    if (m_anyLaidOut) {
        // The lines laid out so far wrap elsewhere now.
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            b.clearLayout();
            b.setLineCount(b.isVisible() ? 1 : 0);
        }
        m_anyLaidOut = false;
    }
    m_widest = 0;  // measured anew as lines are laid out
    sizeChanged();
    emit update();
}

QSizeF PaneLayout::documentSize() const { return QSizeF(m_widest, document()->lineCount()); }

QRectF PaneLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(0, 0, std::max(m_wrapWidth, m_widest), qreal(INT_MAX));
}

QRectF PaneLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0)
        layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void PaneLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    const int blocks = doc->blockCount();
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    bool sizeMayChange = false;
    if (from == 0 && charsRemoved + charsAdded >= doc->characterCount()) {
        // The whole text is new, or laid out anew (new text options): the
        // widest line is measured anew as lines are laid out.
        m_widest = 0;
        m_anyLaidOut = false;
        sizeMayChange = true;
    }

    if (first == last && blocks == m_blockCount) {
        // A change inside one block: that block is laid out again, and only
        // it is repainted unless its height changed.
        if (first.isValid() && first.length()) {
            const qreal before = blockBoundingRect(first).height();
            layOut(first);
            if (blockBoundingRect(first).height() == before) {
                emit updateBlock(first);
                return;
            }
        }
    } else {
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            b.clearLayout();
            if (b.isVisible() ? b.lineCount() == 0 : b.lineCount() > 0) {
                sizeMayChange = true;
                b.setLineCount(b.isVisible() ? 1 : 0);
            }
            if (b == last)
                break;
        }
    }

    if (blocks != m_blockCount || sizeMayChange) {
        const int lastNumber = last.blockNumber();
        const int added = blocks - m_blockCount;
        m_blockCount = blocks;
        sizeChanged();
        if (added == 1 && lastNumber == blocks - 1) {
            // A line added at the end: only the blocks changed need painting.
            for (QTextBlock b = first; b.isValid(); b = b.next()) {
                emit updateBlock(b);
                if (b == last)
                    break;
            }
            return;
        }
    }
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}

void PaneLayout::layOut(const QTextBlock &block) const
{
    QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *tl = block.layout();
    const QTextOption option = doc->defaultTextOption();
    tl->setTextOption(option);
    qreal extra = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extra = QFontMetricsF(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    const bool wraps = option.wrapMode() != QTextOption::NoWrap && m_wrapWidth > 0;
    const qreal available = (wraps ? m_wrapWidth : qreal(INT_MAX)) - 2 * margin - extra;

    qreal height = 0;
    qreal widest = 0;
    tl->beginLayout();
    for (;;) {
        QTextLine line = tl->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    tl->endLayout();
    m_anyLaidOut = true;

    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? tl->lineCount() : 0);
    bool changed = doc->lineCount() != linesBefore;
    if (widest > m_widest) {
        m_widest = widest;
        changed = true;
    }
    if (changed)
        sizeChanged();
}

void PaneLayout::sizeChanged() const
{
    // The edit measures blocks while it answers this, which may lay out more:
    // those changes are in the size it reads then.
    if (m_telling)
        return;
    m_telling = true;
    emit const_cast<PaneLayout *>(this)->documentSizeChanged(documentSize());
    m_telling = false;
}
