#pragma once

#include <QDialog>
#include <QList>

class QListWidget;

/// Before Replace All in files changes anything: the files with their
/// numbers of matches, each with a check box (all ticked), to confirm.
class ReplaceFilesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Replace in Files";
    static constexpr const char *Question = "Replace \"%1\" with \"%2\" in the files ticked below?";

    struct Entry {
        QString path;
        int matches = 0;
    };

    ReplaceFilesDialog(const QString &what, const QString &replacement, const QList<Entry> &files,
                       QWidget *parent = nullptr);

    /// The indexes of the files ticked.
    QList<int> ticked() const;
    /// Ticks or clears file \a index.
    void setTicked(int index, bool on);

private:
    QListWidget *m_list = nullptr;
};
