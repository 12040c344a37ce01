#pragma once

#include <QDialog>

/// The "Code Preview": shows a wizard's HTML read-only (its first
/// MaxCharacters characters); the wizard builds its HTML again from its fields
/// when OK follows.
class CodePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Code Preview";
    static constexpr int MaxCharacters = 60000;

    /// \a html, \a middle and \a closing one after the other; the opening and
    /// closing parts in the preferred tag case (\a uppercaseTags), the middle as it is.
    static QString previewText(const QString &html, const QString &middle, const QString &closing, bool uppercaseTags);

    explicit CodePreviewDialog(const QString &html, QWidget *parent = nullptr);

    QString shownText() const { return m_text; }

private:
    QString m_text;
};
