/*
 * Keeps a recovery journal for each modified document and offers orphaned journals back at
 * start-up. A Keeper, owned by the dialog parent, sweeps every two seconds: it drops journals of
 * documents that closed or are no longer modified, and rewrites a journal only when its document's
 * revision or read stamp changed since the last write. Journal names start with the process id, so
 * orphans can tell a live editor's files from a dead one's by probing that id. encode and decode
 * share one stream layout, the header telling which fields follow.
 */
#include "document/journal.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "storage/documentfile.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/messages.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace journal {

namespace {
constexpr int IntervalMs = 2000;

bool processAlive(qint64 pid)
{
    // Signal 0 only probes the process; EPERM means it exists under another user, so it still
    // counts as alive.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool enabled(ActionEnv &env, bool force)
{
    // force skips the batch and interactive checks, so tests can keep and recover journals.
    return force || (!env.documents.isBatch() && env.messages.mode() == Messages::Mode::Interactive);
}

/// The journals of one editor process: written off the typing path by a timer.
class Keeper : public QObject
{
public:
    Keeper(ActionEnv &env, QObject *parent) : QObject(parent), m_env(env)
    {
        m_timer.setInterval(IntervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { sweep(); });
        m_timer.start();
    }
    // A clean shut-down asked about every document already: nothing to recover.
    ~Keeper() override
    {
        for (const Kept &k : std::as_const(m_kept))
            QFile::remove(k.file);
    }

private:
    struct Kept {
        QPointer<DocumentWindow> doc;
        QString file;
        // Updated only after a write succeeds, so a failed write is tried again on the next sweep.
        int revision = -1;
        FileStamp read;  // the file state written with that revision
    };

    void sweep()
    {
        const QList<DocumentWindow *> docs = m_env.documents.openDocuments();
        for (auto it = m_kept.begin(); it != m_kept.end();) {
            // A document that was destroyed, is no longer listed, or is no longer modified loses
            // its journal here.
            if (!it->doc || !docs.contains(it->doc.data()) || !it->doc->isModified()) {
                QFile::remove(it->file);
                it = m_kept.erase(it);
            } else {
                ++it;
            }
        }
        for (DocumentWindow *doc : docs) {
            if (!doc->isModified())
                continue;
            const int revision = doc->currentPane()->document()->revision();
            const FileStamp read = doc->diskState().read;
            auto it = std::find_if(m_kept.begin(), m_kept.end(), [doc](const Kept &k) { return k.doc == doc; });
            // Same revision and same read stamp mean the journal already holds this text; the disk
            // is not touched.
            if (it != m_kept.end() && it->revision == revision && it->read == read)
                continue;
            if (it == m_kept.end()) {
                const QString dir = folder();
                // Without a usable folder the sweep stops and tries again on the next tick.
                if (dir.isEmpty())
                    return;
                it = m_kept.insert(m_kept.end(),
                                   {doc, dir + QStringLiteral("/%1-%2").arg(::getpid()).arg(doc->index()) + Suffix, -1, {}});
            }
            // The read stamp goes in too, so a recovered document knows which state of its file it
            // was based on.
            const Entry e{doc->filePath(), doc->format(), doc->fileText(), {}, read};
            if (documentfile::writeAtomically(it->file, encode(e), nullptr,
                                              {QFileDevice::ReadOwner | QFileDevice::WriteOwner})) {
                it->revision = revision;
                it->read = read;
            }
        }
    }

    ActionEnv &m_env;
    QTimer m_timer;
    QList<Kept> m_kept;
};
}  // namespace

QString folder()
{
    const QString parent = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString dir = parent + QStringLiteral("/journal");
    const QByteArray native = QFile::encodeName(dir);
    // The texts of unsaved documents: the folder is the user's alone, whatever
    // mode an earlier editor or the umask gave it.
    if (!QDir().mkpath(parent) || (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST))
        return QString();
    struct stat st {};
    // lstat does not follow a link, so a symlink or a non-folder at this path gives no folder at
    // all.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    // Any other mode, e.g. 0755, is tightened to 0700; a failed chmod gives no folder.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return QString();
    return dir;
}

QByteArray encode(const Entry &entry)
{
    // The header comes first; the stream appends the fields after it.
    QByteArray bytes(Magic);
    QDataStream out(&bytes, QIODevice::Append);
    out.setVersion(QDataStream::Qt_6_4);
    out << entry.name << int(entry.format.encoding) << entry.format.bom << int(entry.format.lineEnd) << entry.text;
    const FileStamp &s = entry.read;
    out << s.known << s.exists << s.size << s.modifiedNs << s.inode;
    return bytes;
}

bool decode(const QByteArray &bytes, Entry &entry)
{
    // The three headers are of one length.
    static_assert(sizeof(Magic) == sizeof(MagicV2) && sizeof(Magic) == sizeof(MagicV1));
    const bool v1 = bytes.startsWith(MagicV1);
    const bool v3 = bytes.startsWith(Magic);
    if (!v1 && !v3 && !bytes.startsWith(MagicV2))
        return false;
    // All headers share one length, so one offset skips any of them; the minus one leaves out the
    // array's terminating zero.
    QDataStream in(bytes.sliced(qsizetype(sizeof(Magic) - 1)));
    in.setVersion(QDataStream::Qt_6_4);
    int encoding = 0;
    int lineEnd = 0;
    in >> entry.name >> encoding >> entry.format.bom;
    // The old flag maps onto the LineEnd values: true to Lf, false to CrLf.
    if (v1) {
        bool lfOnly = false;
        in >> lfOnly;
        lineEnd = int(lfOnly ? LineEnd::Lf : LineEnd::CrLf);
    } else {
        in >> lineEnd;
    }
    in >> entry.text;
    // Journals without the stamp leave it unknown, which offerRecovery replaces by the file's
    // current stamp.
    entry.read = {};
    if (v3) {
        FileStamp &s = entry.read;
        in >> s.known >> s.exists >> s.size >> s.modifiedNs >> s.inode;
    }
    // The stream status catches truncated input and the range checks reject numbers outside the
    // enums, so a damaged journal is skipped instead of cast.
    if (in.status() != QDataStream::Ok || encoding < 0 || encoding > int(TextEncoding::Windows1252) || lineEnd < 0
        || lineEnd > int(LineEnd::Fdd1))
        return false;
    entry.format.encoding = TextEncoding(encoding);
    entry.format.lineEnd = LineEnd(lineEnd);
    return true;
}

QList<Entry> orphans(const QString &dir)
{
    QList<Entry> found;
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        bool ok = false;
        // A name whose part before the first hyphen is not a number is left alone, as is the
        // journal of a running editor.
        const qint64 pid = name.section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || processAlive(pid))
            continue;
        const QString path = dir + u'/' + name;
        QFile f(path);
        if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
            continue;
        Entry e;
        if (decode(f.readAll(), e)) {
            // Kept so that offerRecovery can delete the journal once the question is answered.
            e.file = path;
            found << e;
        }
    }
    return found;
}

void install(ActionEnv &env, bool force)
{
    QWidget *context = env.documents.dialogParent();
    // The keeper lives as long as the dialog parent; without one, or when disabled, no journals
    // are kept.
    if (context && enabled(env, force))
        new Keeper(env, context);
}

void offerRecovery(ActionEnv &env, bool force)
{
    if (!enabled(env, force))
        return;
    const QString dir = folder();
    const QList<Entry> entries = dir.isEmpty() ? QList<Entry>() : orphans(dir);
    if (entries.isEmpty())
        return;
    QString text = QString::fromLatin1(RecoverText);
    for (const Entry &e : entries)
        text += QStringLiteral("\r\n") + (e.name.isEmpty() ? QStringLiteral("(untitled)") : e.name);
    text += QString::fromLatin1(RecoverQuestion);
    const bool recover = env.messages.show(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
                      == QMessageBox::Yes;
    for (const Entry &e : entries) {
        if (recover) {
            DocumentWindow *doc = env.documents.newDocument();
            if (!e.name.isEmpty()) {
                doc->setFilePath(e.name);
                // Based on the file as it was then: a change since is asked about
                // on activation and before Save replaces it, as for any document.
                // (A journal of an older editor holds no state: the file as it is now.)
                doc->diskState().read = doc->diskState().noticed = e.read.known ? e.read : stampFile(e.name);
            }
            // The pane takes the lines; the file's own line ends are kept beside it.
            lineends::Split split = lineends::split(e.text);
            DocumentFormat format = e.format;
            // Mixed line ends, or a text that is not already in the pane's form, make the dominant
            // line end the document's format.
            if (!split.record.uniform() || split.paneText != e.text)
                format.lineEnd = split.dominant;
            doc->setFormat(format);
            doc->lineEnds() = std::move(split.record);
            {
                ScopedFlag quiet(env.state.colouringBusy);
                doc->currentPane()->setText(split.paneText);
            }
            // Marked modified so the recovered text counts as unsaved.
            doc->markModified();
        }
        // Removed whether or not the user recovered, so one journal is never offered twice.
        QFile::remove(e.file);
    }
}

}  // namespace journal
