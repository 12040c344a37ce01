/*
 * Builds a row of up to three small buttons that fill a target QLineEdit: the URL wizard, the
 * stored-URL chooser and a file browser. Each dialog writes to the field only when it returns a
 * value, so cancelling leaves the field unchanged. Browse uses a configurable title and filter,
 * and passes the chosen path through an optional transform, or by default through localPathToUrl
 * in encoded form. Buttons that were not requested stay null, and button() returns null for them.
 */
#include "dialogs/urlpickerbuttons.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "document/locallink.h"
#include "platform/commondialogs.h"
#include "dialogs/urlchooserdialog.h"
#include "dialogs/urlwizard.h"
#include "dialogs/wizardservices.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

UrlPickerButtons::UrlPickerButtons(ActionEnv &env, QLineEdit *target, int kinds, QWidget *parent)
    : QWidget(parent), m_env(env), m_target(target),
      m_browseTitle(QString::fromLatin1(wizardservices::WebDocumentTitle)),
      m_browseFilter(QString::fromLatin1(wizardservices::WebDocumentFilter))
{
    auto *row = new QHBoxLayout(this);
    // No margins, so the row lines up with the field beside it.
    row->setContentsMargins(0, 0, 0, 0);
    auto make = [&](const char *caption, const char *name) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Enter in the dialog then reaches its default button instead of one of these.
        b->setAutoDefault(false);
        // Small buttons: as wide as their caption needs.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(b);
        return b;
    };
    if (kinds & UrlWizardButton) {
        m_urlWizard = make("URL", "cmdUrlWizard");
        connect(m_urlWizard, &QPushButton::clicked, this, [this] {
            // window() makes the top-level dialog the parent of the nested dialog.
            if (const auto url = UrlWizard::ask(m_env, window()))
                m_target->setText(*url);
        });
    }
    if (kinds & StoredUrlButton) {
        m_stored = make("S", "cmdStoredUrl");
        connect(m_stored, &QPushButton::clicked, this, [this] {
            if (const auto url = UrlChooserDialog::pick(m_env, window()))
                m_target->setText(*url);
        });
    }
    if (kinds & BrowseButton) {
        m_browse = make("...", "cmdBrowse");
        connect(m_browse, &QPushButton::clicked, this, &UrlPickerButtons::browse);
    }
}

QPushButton *UrlPickerButtons::button(Kind kind) const
{
    switch (kind) {
    case UrlWizardButton:
        return m_urlWizard;
    case StoredUrlButton:
        return m_stored;
    case BrowseButton:
        return m_browse;
    }
    // Reached for an int that matches no Kind value.
    return nullptr;
}

void UrlPickerButtons::setBrowse(const QString &title, const QString &pipeFilter)
{
    m_browseTitle = title;
    m_browseFilter = pipeFilter;
}

void UrlPickerButtons::setPathTransform(std::function<QString(const QString &)> transform)
{
    m_transform = std::move(transform);
}

void UrlPickerButtons::browse()
{
    const QString path = commondialogs::openFileName(m_env.dialogs, window(), m_browseTitle,
                                                     m_env.state.settings.htmlHome, m_browseFilter);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // A transform set through setPathTransform replaces the conversion. An empty std::function
    // falls back to localPathToUrl.
    m_target->setText(m_transform ? m_transform(path) : localPathToUrl(path, m_env.state.settings, LocalLinkForm::Encoded));
}
