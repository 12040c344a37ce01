#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

// The layers of src/ run one way, every folder on a floor of its own: a file
// includes its own folder and the folders below it, never one beside it or
// above it. This test reads every include of every file and fails on one that
// reaches sideways or up.
class TestLayers : public QObject
{
    Q_OBJECT

private:
    struct Include {
        QString file;  // relative to src/
        QString target;
    };

    static QList<Include> includes()
    {
        const QString root = QStringLiteral(VORNIC_SOURCE) + u'/';
        static const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                             QRegularExpression::MultilineOption);
        QList<Include> found;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = line.globalMatch(text); m.hasNext();)
                found.append({path.mid(root.size()), m.next().captured(1)});
        }
        return found;
    }

    static QString folderOf(const QString &path) { return path.section(u'/', 0, 0); }

private slots:
    void sourcesAreFound() { QVERIFY(includes().size() > 50); }

    // Each folder's floor, from the ground up. pagecheck and findinfiles have
    // their floors before their folders exist.
    static const QHash<QString, int> &floors()
    {
        static const QHash<QString, int> floor = [] {
            const QStringList order = {
                QStringLiteral("storage"),   QStringLiteral("platform"),  QStringLiteral("command"),
                QStringLiteral("document"),  QStringLiteral("search"),    QStringLiteral("output"),
                QStringLiteral("options"),   QStringLiteral("dialogs"),   QStringLiteral("htmltools"),
                QStringLiteral("palettes"),  QStringLiteral("web"),       QStringLiteral("wizards"),
                QStringLiteral("pagecheck"), QStringLiteral("findinfiles"), QStringLiteral("shell"),
                QStringLiteral("app"),
            };
            QHash<QString, int> h;
            for (const QString &folder : order)
                h.insert(folder, int(h.size()));
            return h;
        }();
        return floor;
    }

    void everyFolderHasAFloor()
    {
        const QDir src(QStringLiteral(VORNIC_SOURCE));
        for (const QString &folder : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(floors().contains(folder), qPrintable(QStringLiteral("a folder with no floor: ") + folder));
    }

    void noFolderIncludesOneBesideOrAboveIt()
    {
        QStringList offenders;
        for (const Include &inc : includes()) {
            const QString from = folderOf(inc.file);
            QVERIFY2(floors().contains(from), qPrintable(QStringLiteral("a folder with no floor: ") + from));
            if (!inc.target.contains(u'/'))
                continue;
            const QString to = folderOf(inc.target);
            QVERIFY2(floors().contains(to), qPrintable(inc.file + QStringLiteral(" -> a folder with no floor: ") + inc.target));
            if (to != from && floors().value(to) >= floors().value(from))
                offenders << inc.file + QStringLiteral(" -> ") + inc.target;
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    // The command layer knows the files of the program and the platform only:
    // what a tool keeps for the whole run is a part it names itself.
    void theCommandLayerIncludesOnlyStorageAndPlatform()
    {
        QStringList offenders;
        for (const Include &inc : includes()) {
            if (folderOf(inc.file) != QLatin1String("command") || !inc.target.contains(u'/'))
                continue;
            const QString to = folderOf(inc.target);
            if (to != QLatin1String("command") && to != QLatin1String("platform") && to != QLatin1String("storage"))
                offenders << inc.file + QStringLiteral(" -> ") + inc.target;
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
