#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class DialogRunner;
class QWidget;

/// The platform's colour and file-open dialogs, run through the dialog runner
/// so that tests and answers files can fill them in.
namespace commondialogs {

/// The colour dialog with \a initial preselected: the chosen colour, or nothing when cancelled.
std::optional<QColor> pickColour(DialogRunner &runner, QWidget *parent, const QColor &initial,
                                 const QString &title = QString());

/// The file-open dialog with an empty file name: the chosen full path in native
/// form, or an empty text when cancelled.
QString openFileName(DialogRunner &runner, QWidget *parent, const QString &title, const QString &folder,
                     const QString &pipeFilter);

}  // namespace commondialogs
