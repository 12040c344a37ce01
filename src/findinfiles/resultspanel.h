#pragma once

#include <QWidget>

/// "1 match", "2 matches"; "1 file", "2 files": a count with the word that fits it.
QString matchCount(qint64 count);
QString fileCount(qint64 count);

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class ResultsModel;

/// The content of the "Search Results" panel: what the run has found so
/// far, file by file, with the progress of the run and its Stop button.
class ResultsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *Title = "Search Results";

    explicit ResultsPanel(ResultsModel *model, QWidget *parent = nullptr);

    /// A new run over \a what.
    void begin(const QString &what);
    /// The folder is listed: \a files to search.
    void setFileCount(int files);
    /// \a done of the files searched, \a matches found in \a matchedFiles files.
    void setProgress(int done, qsizetype matches, int matchedFiles);
    /// The run has ended; \a summary says what it found.
    void end(const QString &summary);
    void setStatus(const QString &text);

    QListView *view() const { return m_view; }
    /// Room for a dozen rows when the panel is first shown.
    QSize sizeHint() const override;
    QString statusText() const;

signals:
    /// A row was double-clicked or Enter pressed on it: the file, and its match (-1: the file's row).
    void activated(int file, int hit);
    void stopClicked();

private:
    ResultsModel *m_model;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    QListView *m_view = nullptr;
    QString m_what;
};
