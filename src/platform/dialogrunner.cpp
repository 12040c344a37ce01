#include "platform/dialogrunner.h"

#include "platform/answersengine.h"

#include <QGuiApplication>
#include <QScreen>

int DialogRunner::run(QDialog &dialog)
{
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
    dialog.adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog.move(area.center() - dialog.rect().center());
    }
    return dialog.exec();
}
