#include "output/textpageview.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr const char *NotShownPage =
    "<html><body><p>This page can only be shown by a web browser: <a href=\"%1\">%1</a></p></body></html>";
}  // namespace

TextPageView::TextPageView(QWidget *parent) : PageView(parent)
{
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("PageText"));
    // Local pages follow their links here; anything on the web goes to the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    setFocusProxy(m_browser);
}

void TextPageView::load(const QUrl &url)
{
    m_url = url;
    m_loading = true;
    bool ok = true;
    if (url.isLocalFile()) {
        ok = QFileInfo(url.toLocalFile()).isFile();
        m_browser->clearHistory();
        m_browser->setSource(url, QTextDocument::HtmlResource);
    } else {
        // QTextBrowser reads local files only.
        ok = false;
        m_browser->setHtml(QString::fromLatin1(NotShownPage).arg(url.toString().toHtmlEscaped()));
    }
    // Finishes after the caller has returned, as a real page load does.
    QTimer::singleShot(0, this, [this, ok] {
        m_loading = false;
        emit loadFinished(ok);
    });
}

QString TextPageView::title() const
{
    return m_loading ? QString() : m_browser->documentTitle().trimmed();
}
