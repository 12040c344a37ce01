#pragma once

#include <QPlainTextDocumentLayout>

class QTextDocument;

/// The editor pane's document layout. A block gets its layout object when it
/// is first shown or measured, and not before: Qt's plain-text layout gives
/// every block of the page one whenever the text width is set (on taking a
/// document, on each resize), which on a page of a million lines costs some
/// 400 MB and a stall of a quarter of a second. The width that lines wrap at
/// is the pane's to set (setWrapWidth); without wrapping no width matters.
class PaneLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    /// A new empty document with this layout, ready for any pane (in the
    /// window's thread only).
    static QTextDocument *newDocument();

    explicit PaneLayout(QTextDocument *document);

    /// The width lines wrap at when the document's text option wraps;
    /// 0 when they do not. Lines already laid out are laid out again.
    void setWrapWidth(qreal width);
    qreal wrapWidth() const { return m_wrapWidth; }

    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOut(const QTextBlock &block) const;
    void sizeChanged() const;

    qreal m_wrapWidth = 0;
    int m_blockCount = 1;
    // The widest line laid out since the page was last laid out whole.
    mutable qreal m_widest = 0;
    mutable bool m_anyLaidOut = false;
    mutable bool m_telling = false;
};
