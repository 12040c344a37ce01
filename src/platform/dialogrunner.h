#pragma once

#include <QDialog>
#include <functional>

class AnswersEngine;

/// Runs modal dialogs. Batch runs cancel every dialog without showing it, or
/// answer it from the answers file when one is installed; tests install a
/// script that fills in and ends the dialog instead.
class DialogRunner
{
public:
    using Script = std::function<int(QDialog &)>;

    void setBatch(bool batch) { m_batch = batch; }
    bool isBatch() const { return m_batch; }

    /// Installs a script run instead of exec() for the next dialogs (until
    /// cleared). The script returns the dialog's result code.
    void setScript(Script script) { m_script = std::move(script); }
    void clearScript() { m_script = nullptr; }

    /// Answers every dialog from an answers file (batch runs); nullptr removes it.
    void setAnswers(AnswersEngine *answers) { m_answers = answers; }

    /// Shows \a dialog modally, centred on the screen and sized for all it
    /// shows (see fitToContents); returns its result code. A script or an
    /// answers file that shows the dialog sees it sized and placed the same way.
    int run(QDialog &dialog);

private:
    bool m_batch = false;
    Script m_script;
    AnswersEngine *m_answers = nullptr;
};
