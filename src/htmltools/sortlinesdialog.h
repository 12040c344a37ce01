#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QRadioButton;

/// The "Sort Selected Lines" dialog: shows the lines of a text unsorted and
/// sorted; its result is the text to put back (sorted by Done, as it was when
/// closed otherwise), or nothing when cancelled.
class SortLinesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "*287283&&";
    static constexpr const char *Caption = "Sort Selected Lines";

    explicit SortLinesDialog(const QString &text, QWidget *parent = nullptr);

    /// The text to put back, or nothing after Cancel.
    const std::optional<QString> &result() const { return m_result; }

private:
    void finish();
    void cancelSort();

    QStringList m_sorted;
    std::optional<QString> m_result;
    QRadioButton *m_descending = nullptr;
};
