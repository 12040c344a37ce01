/*
 * Shows a Qt open-file dialog for one existing file, turning a "description|pattern|..." text into
 * Qt name filters. It returns the chosen path with native separators, or nothing on cancel.
 */
#include "command/filechooser.h"

#include "command/actionenv.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> chooseFileToOpen(ActionEnv &env, const QString &title, const QString &folder,
                                        const QString &filterText)
{
    QDir::setCurrent(folder);
    QFileDialog dialog(env.documents.dialogParent(), title, folder);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    // The native dialog is used only in interactive mode; in every other mode a Qt widget dialog
    // is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog, env.messages.mode() != Messages::Mode::Interactive);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    const QStringList parts = filterText.split(u'|');
    // Parts are read in pairs, and an odd last part is ignored: "Macros|*.qms;*.txt|All|*.*" gives
    // "Macros (*.qms *.txt)" and "All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        filters << parts[i] + " (" + pattern + ")";
    }
    dialog.setNameFilters(filters);
    if (env.dialogs.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
