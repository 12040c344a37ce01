/*
 * Builds the colour and file-open dialogs and runs them through DialogRunner::run, which shows
 * them, scripts them or answers them.
 */
#include "platform/commondialogs.h"

#include "platform/dialogrunner.h"
#include "platform/filefilters.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

namespace commondialogs {

std::optional<QColor> pickColour(DialogRunner &runner, QWidget *parent, const QColor &initial, const QString &title)
{
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // Batch runs get the Qt-drawn dialog, whose child widgets can be found and filled; a native
    // dialog has no such widgets.
    dialog.setOption(QColorDialog::DontUseNativeDialog, runner.isBatch());
    if (runner.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    // selectedColor is set only by the dialog's own accept; otherwise the colour current at the
    // end is returned.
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
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);  // the descriptions as the filter text has them
    dialog.setNameFilters(filefilters::nameFilters(pipeFilter));
    // An accepted dialog with no selected file counts as cancelled.
    if (runner.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

}  // namespace commondialogs
