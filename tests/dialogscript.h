#pragma once

// Drives nested modal dialogs in tests: each dialog the runner opens takes the
// next step of the queue (none left: cancelled) and the names are recorded.

#include "platform/dialogrunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace testsupport {

class DialogScript
{
public:
    using Step = std::function<void(QDialog &)>;

    explicit DialogScript(DialogRunner &runner) : m_runner(runner)
    {
        runner.setScript([this](QDialog &dialog) {
            m_opened << dialog.objectName();
            dialog.setResult(QDialog::Rejected);
            if (m_steps.empty())
                return int(QDialog::Rejected);
            const Step step = m_steps.front();
            m_steps.pop_front();
            step(dialog);
            return dialog.result();
        });
    }
    ~DialogScript() { m_runner.clearScript(); }

    DialogScript &then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    const QStringList &opened() const { return m_opened; }
    bool allUsed() const { return m_steps.empty(); }

private:
    DialogRunner &m_runner;
    std::deque<Step> m_steps;
    QStringList m_opened;
};

/// Clicks the button named \a name inside \a dialog (it must exist).
inline void click(QWidget &dialog, const char *name)
{
    auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(name));
    Q_ASSERT_X(b, "click", name);
    b->click();
}

}  // namespace testsupport
