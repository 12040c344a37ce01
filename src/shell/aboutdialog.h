#pragma once

#include <QDialog>

/// The small informational dialogs: About, Credits and Contacting Us.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { About, Credits, Contact };

    explicit AboutDialog(Kind kind, QWidget *parent = nullptr);

    /// The text the dialog shows (its label).
    QString text() const { return m_text; }

private:
    QString m_text;
};
