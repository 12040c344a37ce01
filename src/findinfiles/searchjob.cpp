/*
 * Runs one Find in Files search on a thread pool and hands the results back in listing order. The
 * listing runs on the pool, then that thread and up to maxThreadCount-1 others take file indexes
 * from m_next and store each result in its slot of m_results under m_mutex. deliver() runs queued
 * in the job's own thread, takes the finished results from m_delivered onward in order, updates
 * the tally and emits the signals.
 */
#include "findinfiles/searchjob.h"

#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>

SearchJob::SearchJob(SearchRequest request, QObject *parent) : QObject(parent), m_request(std::move(request))
{
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

SearchJob::~SearchJob()
{
    // Workers check m_stop before each file, so waiting ends once the files already in hand are
    // searched.
    m_stop = true;
    m_pool.waitForDone();
}

void SearchJob::start() { m_pool.start([this] { listAndSearch(); }); }

void SearchJob::stop() { m_stop = true; }

void SearchJob::runToEnd()
{
    // With the pool idle every result is stored and m_workersDone is set, so this direct call
    // sends all remaining signals; queued calls that arrive later find m_finished and return.
    m_pool.waitForDone();
    deliver();
}

void SearchJob::listAndSearch()
{
    const QStringList files =
        m_stop ? QStringList() : filesearch::listFiles(m_request.folder, m_request.patterns, m_request.subFolders);
    // An empty listing gives zero workers; m_workersDone is then set here so the first deliver()
    // ends the run.
    const int workers = int(std::min<qsizetype>(m_pool.maxThreadCount(), files.size()));
    {
        QMutexLocker lock(&m_mutex);
        m_files = files;
        m_results.resize(size_t(files.size()));
        m_listed = true;
        m_workersDone = workers == 0;
    }
    m_running = workers;
    QMetaObject::invokeMethod(this, &SearchJob::deliver, Qt::QueuedConnection);
    for (int i = 1; i < workers; ++i)
        m_pool.start([this] { searchFrom(); });
    if (workers > 0)
        searchFrom();
}

void SearchJob::searchFrom()
{
    // A compiled pattern of its own in each thread.
    const std::optional<textsearch::Matcher> matcher = textsearch::Matcher::compile(m_request.options);
    for (;;) {
        const int i = m_next++;
        if (!matcher || i >= m_files.size() || m_stop)
            break;
        const QString &path = m_files.at(i);
        const auto open = m_request.openTexts.constFind(filesearch::pathKey(path));
        filesearch::FileResult result =
            open != m_request.openTexts.constEnd()
                ? filesearch::searchPaneText(path, *open, *matcher, m_request.excerptLimit)
                : filesearch::searchFile(path, *matcher, m_request.excerptLimit);
        bool queue = false;
        {
            QMutexLocker lock(&m_mutex);
            m_results[size_t(i)] = std::move(result);
            // Only the file at m_delivered can let delivery go on: with m_delivered 3, finishing
            // file 5 posts nothing, and finishing file 3 posts one deliver that also takes 4 and 5
            // if they are ready.
            queue = !m_deliveryQueued && i == m_delivered;
            m_deliveryQueued |= queue;
        }
        if (queue)
            QMetaObject::invokeMethod(this, &SearchJob::deliver, Qt::QueuedConnection);
    }
    // The last worker posts a final deliver so finished() is sent even when no new result would
    // post one.
    if (--m_running == 0) {
        {
            QMutexLocker lock(&m_mutex);
            m_workersDone = true;
        }
        QMetaObject::invokeMethod(this, &SearchJob::deliver, Qt::QueuedConnection);
    }
}

void SearchJob::deliver()
{
    bool done = false;
    std::vector<filesearch::FileResult> ready;
    {
        QMutexLocker lock(&m_mutex);
        m_deliveryQueued = false;
        if (!m_listed || m_finished)
            return;
        for (size_t i = size_t(m_delivered); i < m_results.size() && m_results[i]; ++i) {
            ready.push_back(std::move(*m_results[i]));
            m_results[i].reset();
        }
        m_delivered += int(ready.size());
        // Stopped workers leave the files after the last one taken unsearched.
        done = m_workersDone && (m_delivered == int(m_results.size()) || m_stop);
    }
    if (!m_announced) {
        m_announced = true;
        m_tally.files = int(m_files.size());
        emit listed(m_tally.files);
    }
    for (const filesearch::FileResult &r : ready) {
        ++m_tally.done;
        switch (r.status) {
        case filesearch::FileStatus::Searched:
            m_tally.hits += r.hits.size();
            m_tally.matched += r.hits.isEmpty() ? 0 : 1;
            break;
        case filesearch::FileStatus::Binary:
            ++m_tally.binary;
            break;
        case filesearch::FileStatus::TooLarge:
            ++m_tally.tooLarge;
            break;
        case filesearch::FileStatus::Unreadable:
            ++m_tally.unreadable;
            break;
        }
        emit fileDone(r);
    }
    if (done && !m_finished) {
        m_finished = true;
        emit finished();
    }
}
