#include "platform/commondialogs.h"

#include "platform/dialogrunner.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

namespace commondialogs {

QStringList nameFilters(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        // Qt reads the patterns from the last parentheses of the description.
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(u'(');
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}

std::optional<QColor> pickColour(DialogRunner &runner, QWidget *parent, const QColor &initial, const QString &title)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog, runner.isBatch());
    if (runner.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
    return chosen;
}

QString openFileName(DialogRunner &runner, QWidget *parent, const QString &title, const QString &folder,
                     const QString &pipeFilter)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, runner.isBatch());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(pipeFilter));
    if (runner.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

}  // namespace commondialogs
