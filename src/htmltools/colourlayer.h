#pragma once

#include "htmltools/colourpaints.h"

#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QTextCharFormat>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextBlock;

/// How a character looks: an optional colour and the bold, italic and
/// underline styles (colourscan::StyleFlag bits).
struct ColourLook {
    bool hasColour = false;
    QRgb colour = 0;
    quint8 style = 0;
    bool operator==(const ColourLook &o) const = default;
};

/// The colours of an editor pane's characters. They belong to the characters,
/// as in a rich-text control: text typed or pasted takes the look of the
/// character before it, deleted text takes its look along, and nothing is
/// recoloured by itself. The looks only change how the pane shows its text:
/// they live in the block layouts' additional formats, never in the document,
/// so they add nothing to undo and do not mark the document changed.
///
/// Looks are kept per block as runs and given to a block's layout when the
/// block is shown (or edited), so colouring a large document costs one pass
/// over its runs, not one layout per block.
class ColourLayer : public QObject
{
    Q_OBJECT
public:
    /// The layer of \a pane, created on first use.
    static ColourLayer *of(QPlainTextEdit *pane);
    /// The layer of \a pane if it has one.
    static ColourLayer *existing(const QPlainTextEdit *pane);

    using PaintSource = LookPaintSource;

    /// Applies the paints of \a next to the looks. \a rawText, when given,
    /// is the document's current raw text (saves reading the block lengths
    /// from the document on first use).
    void paint(const PaintSource &next, QStringView rawText = {});
    void paint(const std::vector<LookPaint> &paints, QStringView rawText = {});

    /// Number of runs of equal looks (for diagnostics and tests).
    qsizetype runCount() const;

    /// Gives the blocks on screen (and the caret's) their formats now.
    void applyVisible();

    /// Forgets every look: the text shows plain, as after setting it anew.
    void forget();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Run {
        int start;
        quint16 look;
    };
    struct Block {
        int length = 0;
        bool applied = true;  // the layout's formats match the runs
        std::vector<Run> runs;  // empty: every character has the default look
    };

    explicit ColourLayer(QPlainTextEdit *pane);
    void activate(QStringView rawText);
    void resync();
    void onContentsChange(int position, int removed, int added);
    quint16 lookId(const ColourLook &look);
    quint16 changed(quint16 look, const LookPaint &paint);
    static quint16 lookIn(const Block &block, int offset);
    static void appendSlice(std::vector<Run> &out, const std::vector<Run> &runs, int from, int to, int shift);
    static void pushRun(std::vector<Run> &out, int start, quint16 look);
    void sweep(Block &block, const std::vector<LookPaint> &local);
    void applyBlock(const QTextBlock &textBlock, Block &block);

    QPointer<QPlainTextEdit> m_pane;
    bool m_active = false;
    qint64 m_totalLength = 0;
    std::vector<Block> m_blocks;  // mirrors the document's blocks while active
    std::vector<ColourLook> m_looks;  // id 0 is the default look
    std::vector<QTextCharFormat> m_formats;
    std::vector<Run> m_scratch;
};
