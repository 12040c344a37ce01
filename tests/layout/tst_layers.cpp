#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

// The layers of src/ run one way: platform, then document and command, then
// the tools (htmltools, palettes, wizards, web), then the page check, then
// shell, then app. This test reads every include of every file and fails on
// one that reaches into a higher layer.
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

    void nothingBelowTheShellIncludesIt()
    {
        QStringList offenders;
        for (const Include &inc : includes()) {
            const QString from = folderOf(inc.file);
            if (from != QLatin1String("shell") && from != QLatin1String("app")
                && inc.target.startsWith(QLatin1String("shell/")))
                offenders << inc.file + QStringLiteral(" -> ") + inc.target;
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    // Each folder's floor; a file includes its own floor and those below it.
    void noFolderIncludesOneAboveIt()
    {
        const QHash<QString, int> floor = {
            {QStringLiteral("platform"), 0},  {QStringLiteral("document"), 1}, {QStringLiteral("command"), 1},
            {QStringLiteral("htmltools"), 2}, {QStringLiteral("palettes"), 2}, {QStringLiteral("wizards"), 2},
            {QStringLiteral("web"), 2},       {QStringLiteral("shell"), 4},    {QStringLiteral("app"), 5},
            // The page check works on documents and may use the tools; the shell places its panel.
            {QStringLiteral("pagecheck"), 3},
        };
        QStringList offenders;
        for (const Include &inc : includes()) {
            const QString from = folderOf(inc.file);
            QVERIFY2(floor.contains(from), qPrintable(QStringLiteral("a folder with no floor: ") + from));
            if (!inc.target.contains(u'/'))
                continue;
            const QString to = folderOf(inc.target);
            if (floor.contains(to) && floor.value(to) > floor.value(from))
                offenders << inc.file + QStringLiteral(" -> ") + inc.target;
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    void platformIncludesOnlyPlatform()
    {
        QStringList offenders;
        for (const Include &inc : includes())
            if (folderOf(inc.file) == QLatin1String("platform") && inc.target.contains(u'/')
                && !inc.target.startsWith(QLatin1String("platform/")))
                offenders << inc.file + QStringLiteral(" -> ") + inc.target;
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
