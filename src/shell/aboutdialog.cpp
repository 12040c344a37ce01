/*
 * Builds one of three small information dialogs: About, Credits or Contact. The kind sets its
 * object name, its window title and the HTML stored in m_text, filled from productinfo values, the
 * version text and the support address. An icon on the left and the word-wrapped rich-text label
 * form a row above a single OK button.
 */
#include "shell/aboutdialog.h"

#include "shell/application.h"
#include "platform/productinfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>


AboutDialog::AboutDialog(Kind kind, QWidget *parent) : QDialog(parent)
{
    const QString name = QString::fromLatin1(productinfo::ProductName);
    const QString version = productinfo::currentVersionText();
    QString title;
    // Each branch sets the object name, the title and m_text; every %n placeholder is replaced
    // wherever it occurs, so %3 fills both the link target and its shown text.
    switch (kind) {
    case Kind::About:
        setObjectName(QStringLiteral("frmAbout"));
        title = tr("About %1").arg(name);
        m_text = QStringLiteral("<h2>%1</h2><p>Version %2</p><p>An editor for writing web pages as HTML source.</p>"
                                "<p><a href=\"%3\">%3</a></p>")
                     .arg(name, version, QString::fromLatin1(productinfo::HomePageAddress));
        break;
    case Kind::Credits:
        setObjectName(QStringLiteral("frmCredits"));
        title = tr("Credits");
        m_text = QStringLiteral("<h2>%1</h2><p>Version %2</p><p>%3</p>")
                     .arg(name, version, QString::fromLatin1(productinfo::CreditLine));
        break;
    case Kind::Contact:
        setObjectName(QStringLiteral("frmContact"));
        title = tr("Contacting Us!");
        // The Contact text shows no version, only the support address and the home page.
        m_text = QStringLiteral("<h2>%1</h2><p>Questions, bug reports and ideas are welcome at "
                                "<a href=\"mailto:%2\">%2</a>.</p><p>News and updates: <a href=\"%3\">%3</a></p>")
                     .arg(name, QString::fromLatin1(Application::SupportEmail),
                          QString::fromLatin1(productinfo::HomePageAddress));
        break;
    }
    setWindowTitle(title);

    auto *picture = new QLabel(this);
    // The icon resource is drawn at 72 by 72 pixels and kept at the top of the row.
    picture->setPixmap(QIcon(QString::fromLatin1(productinfo::IconResource)).pixmap(72, 72));
    picture->setAlignment(Qt::AlignTop);
    auto *label = new QLabel(m_text, this);
    label->setObjectName(QStringLiteral("lblText"));
    label->setWordWrap(true);
    // Rich text makes the headings and links in m_text render as HTML rather than as plain tags.
    label->setTextFormat(Qt::RichText);
    // The home page and the support address are shown as links, so they open as links.
    label->setOpenExternalLinks(true);
    // A minimum width keeps the wrapped text from folding into a narrow column.
    label->setMinimumWidth(320);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the only button, and it closes the dialog as accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    // A stretch factor of 1 gives any extra width to the text and not to the picture.
    row->addWidget(label, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
