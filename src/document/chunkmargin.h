#pragma once

#include <QWidget>

class EditorPane;

/// The margin left of an editor pane's text: a small hook where a chunk goes
/// on from the chunk above, and the file's line numbers when they are on (a
/// line shown in chunks numbered once, the caret's line standing out). Shown
/// while the pane has chunks or line numbers.
class ChunkMargin : public QWidget
{
public:
    explicit ChunkMargin(EditorPane *pane);
    QSize sizeHint() const override { return {marginWidth(), 0}; }

    void setLineNumbers(bool on);
    bool lineNumbers() const { return m_lineNumbers; }

    /// Shows or hides the margin as the pane's chunks and line numbers ask,
    /// widening it for more digits.
    void refresh();
    /// Before a new text (the pane's document still empty or about to be
    /// replaced): the margin comes or goes now, as the new text asks.
    /// \a digits is the length of the new text's last line number when
    /// known (0 when not).
    void prepareForText(bool chunked, int digits);
    /// Follows the pane's size.
    void place();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int marginWidth() const;
    int numbersWidth() const;
    void showMargin(bool show);

    EditorPane *m_pane;
    bool m_lineNumbers = false;
    int m_numberDigits = 0;  // the digits the margin has room for
};
