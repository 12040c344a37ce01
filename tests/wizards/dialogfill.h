#pragma once

// Fills a dialog the way a user (or an answers file) does: fields found by the
// caption of their label, buttons and boxes by their own caption.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace dialogfill {

inline QString plain(QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); }

/// The field whose label reads \a caption (mnemonic marks and edge blanks ignored).
inline QWidget *field(QWidget &dialog, const QString &caption)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (plain(label->text()) == plain(caption) && label->buddy() && label->buddy()->isVisibleTo(&dialog))
            return label->buddy();
    }
    return nullptr;
}

/// The button or box whose caption reads \a caption.
inline QAbstractButton *button(QWidget &dialog, const QString &caption)
{
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>()) {
        if (plain(b->text()) == plain(caption) && b->isVisibleTo(&dialog))
            return b;
    }
    return nullptr;
}

/// Types \a text into the field labelled \a caption; false when there is none.
inline bool type(QWidget &dialog, const QString &caption, const QString &text)
{
    QWidget *w = field(dialog, caption);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->selectAll();
        edit->insert(text);
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
            return true;
        }
        const int index = combo->findText(text);
        combo->setCurrentIndex(index);
        return index >= 0;
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        edit->setPlainText(text);
        return true;
    }
    return false;
}

/// Clicks the button or box captioned \a caption; false when there is none.
inline bool click(QWidget &dialog, const QString &caption)
{
    QAbstractButton *b = button(dialog, caption);
    if (!b)
        return false;
    b->click();
    return true;
}

}  // namespace dialogfill
