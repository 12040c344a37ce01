#pragma once

#include "findinfiles/filesearch.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

/// What one Find in Files run searches.
struct SearchRequest {
    textsearch::SearchOptions options;
    QString folder;
    QStringList patterns;
    bool subFolders = true;
    /// The line texts of the open documents by pathKey(): searched in place of their files.
    QHash<QString, QString> openTexts;
    int excerptLimit = filesearch::DefaultExcerptLimit;
};

/// Counts of a run so far.
struct SearchTally {
    int files = 0;      // to search (known once the folder is listed)
    int done = 0;       // searched or skipped so far
    int matched = 0;    // files with a match
    qsizetype hits = 0;
    int binary = 0;
    int tooLarge = 0;
    int unreadable = 0;
};

/// One Find in Files run: lists the folder and searches its files in worker
/// threads, while the thread that started it goes on. Results come back in
/// that thread, file by file in the order of the listing. The options must
/// compile (textsearch::Matcher::compile).
class SearchJob : public QObject
{
    Q_OBJECT
public:
    explicit SearchJob(SearchRequest request, QObject *parent = nullptr);
    /// Stops the workers and waits for them.
    ~SearchJob() override;

    void start();
    /// Asks the workers to stop; the files being searched are finished and reported.
    void stop();
    /// Runs to the end (or until stopped) before returning; the signals are
    /// sent before it returns.
    void runToEnd();

    bool isFinished() const { return m_finished; }
    bool wasStopped() const { return m_stop.load(); }
    const SearchTally &tally() const { return m_tally; }
    const SearchRequest &request() const { return m_request; }

signals:
    /// The folder is listed: \a files files to search.
    void listed(int files);
    /// One file searched (or skipped), in listing order.
    void fileDone(const filesearch::FileResult &result);
    /// No more results will come.
    void finished();

private:
    void listAndSearch();
    void searchFrom();
    void deliver();

    SearchRequest m_request;
    QThreadPool m_pool;
    QStringList m_files;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_running{0};  // workers still searching
    QMutex m_mutex;
    std::vector<std::optional<filesearch::FileResult>> m_results;  // under m_mutex
    bool m_listed = false;                                          // under m_mutex
    bool m_workersDone = false;                                     // under m_mutex
    int m_delivered = 0;
    bool m_announced = false;  // listed() sent
    bool m_deliveryQueued = false;  // under m_mutex
    bool m_finished = false;
    SearchTally m_tally;
};
