#pragma once

// Whether a shown window shows all it holds: no label and no drop-down list
// whose text is cut.

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace testsupport {

/// The first text \a window shows cut, with what holds it; empty when none is.
inline QString cutText(QWidget &window)
{
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&window) && !label->wordWrap() && !label->text().isEmpty()
            && label->width() < label->minimumSizeHint().width())
            return QStringLiteral("the label \"%1\"").arg(label->text());
    }
    for (QComboBox *box : window.findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(&window) || box->isEditable() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        option.currentText = box->currentText();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        if (field.width() < box->fontMetrics().horizontalAdvance(box->currentText()))
            return QStringLiteral("the list showing \"%1\"").arg(box->currentText());
    }
    return {};
}

}  // namespace testsupport
