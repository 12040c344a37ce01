/*
 * Shows the files that Replace All would change, each as its path and match count with a check box
 * that starts ticked, under a question naming the find and replacement texts. Replace accepts and
 * Cancel rejects. The caller then reads ticked(), whose indexes are positions in the list given to
 * the constructor, because the items are added in that order and the list is never sorted.
 */
#include "findinfiles/replacefilesdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ReplaceFilesDialog::ReplaceFilesDialog(const QString &what, const QString &replacement, const QList<Entry> &files,
                                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReplaceInFiles"));
    setWindowTitle(QString::fromLatin1(Caption));

    auto *question = new QLabel(QString::fromLatin1(Question).arg(what, replacement), this);
    // Plain text, so that find or replacement text which looks like markup is shown exactly as
    // typed.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstFiles"));
    m_list->setMinimumSize(520, 240);
    for (const Entry &e : files) {
        // For example, a file with 3 matches is listed as "path (3)".
        auto *item = new QListWidgetItem(tr("%1 (%2)").arg(e.path).arg(e.matches), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }

    auto *replace = new QPushButton(tr("&Replace"), this);
    replace->setObjectName(QStringLiteral("cmdReplace"));
    replace->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QList<int> ReplaceFilesDialog::ticked() const
{
    QList<int> out;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            out << i;
    return out;
}

void ReplaceFilesDialog::setTicked(int index, bool on)
{
    // An index outside the list yields no item and is ignored.
    if (QListWidgetItem *item = m_list->item(index))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
