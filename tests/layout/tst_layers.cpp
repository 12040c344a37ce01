#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

// The layers of src/ run one way: platform, then document and command, then
// the tools (htmltools, palettes, wizards, web), then shell, then app. This
// test reads every include of every file and fails on one that reaches into
// shell/ from below it, or into any higher layer from platform/.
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
