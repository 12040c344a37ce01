/*
 * Builds the read-only Code Preview dialog over a wizard's HTML and supplies the text that the
 * preview puts together. previewText changes tag case only in the opening and closing parts. The
 * dialog keeps the text cut to MaxCharacters as shownText, and the pane shows a copy of it with CR
 * LF turned into LF.
 */
#include "dialogs/codepreviewdialog.h"

#include "command/tagcase.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString CodePreviewDialog::previewText(const QString &html, const QString &middle, const QString &closing,
                                       bool uppercaseTags)
{
    // The middle keeps its case even inside tags; html and closing are scanned apart, so a tag
    // split across parts is cased only within its own part.
    return tagcase::normalise(html, uppercaseTags) + middle + tagcase::normalise(closing, uppercaseTags);
}

// left() cuts by UTF-16 units, and a shorter text is kept whole.
CodePreviewDialog::CodePreviewDialog(const QString &html, QWidget *parent) : QDialog(parent), m_text(html.left(MaxCharacters))
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pane's CR LF breaks shown as lines.
    text->setPlainText(QString(m_text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    text->setMinimumSize(480, 260);

    auto *close = new QPushButton(tr("&CLOSE"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Close is the default button, so Enter accepts the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto *main = new QVBoxLayout(this);
    main->addWidget(text);
    main->addLayout(buttons);
}
