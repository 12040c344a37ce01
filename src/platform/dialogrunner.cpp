#include "platform/dialogrunner.h"

#include "platform/answersengine.h"
#include "platform/fixeddialog.h"

#include <QEvent>
#include <QScreen>

namespace {
/// Sizes and centres a dialog as it shows, once: a dialog may lay itself out
/// anew only then (the print dialog shows its options then), so a size taken
/// before would cut what it adds.
class ShowPlacer : public QObject
{
public:
    explicit ShowPlacer(QDialog &dialog) : QObject(&dialog), m_dialog(dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show && !event->spontaneous()) {
            fitToContents(&m_dialog);
            if (const QScreen *screen = m_dialog.screen())
                m_dialog.move(screen->availableGeometry().center() - m_dialog.rect().center());
            m_dialog.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QDialog &m_dialog;
};
}  // namespace

int DialogRunner::run(QDialog &dialog)
{
    new ShowPlacer(dialog);
    if (m_script) {
        const int result = m_script(dialog);
        dialog.setResult(result);
        return result;
    }
    if (m_answers)
        return m_answers->runDialog(dialog);
    if (m_batch) {
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.exec();
}
