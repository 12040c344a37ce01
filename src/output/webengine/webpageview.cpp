#include "output/webengine/webpageview.h"

#include "platform/userstore.h"

#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

/// Whether \a file lies in \a folder or below it.
bool isInside(const QString &file, const QString &folder)
{
    const QString f = QDir::cleanPath(file);
    const QString d = QDir::cleanPath(folder);
    return !d.isEmpty() && f.startsWith(d.endsWith(u'/') ? d : d + u'/');
}

/// Keeps a previewed page's script away from the other local files: a local page
/// loads its images, style sheets, scripts and fonts from anywhere, shows frames
/// only from its own folder, and reads no local file from script.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!info.requestUrl().isLocalFile())
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            return;
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeObject: {
            // The frames of a frameset page sit beside it.
            const QUrl page = info.firstPartyUrl();
            if (page.isLocalFile()
                && isInside(info.requestUrl().toLocalFile(), QFileInfo(page.toLocalFile()).absolutePath()))
                return;
            break;
        }
        default:
            break;
        }
        info.block(true);
    }
};

}  // namespace

WebPageView::WebPageView(QWidget *parent) : PageView(parent)
{
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("PageWeb"));
    // A local page needs its local images and style sheets: turning local file
    // access off would stop those too. What its script may read is left to the
    // guard, which sees every request of the page.
    QWebEngineSettings *settings = m_view->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->page()->setUrlRequestInterceptor(new LocalFileGuard(m_view->page()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_loading = false;
        emit loadFinished(ok);
    });
}

void WebPageView::load(const QUrl &url)
{
    m_url = url;
    m_loading = true;
    m_view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, PageView::scriptsAllowed(UserStore()));
    m_view->load(url);
}

QString WebPageView::title() const
{
    if (m_loading)
        return {};
    // A page without a title reports its address instead; that is no title.
    const QString title = m_view->title().trimmed();
    const QUrl shown = m_view->url();
    if (title == shown.toString() || title == shown.toDisplayString() || title == shown.toString(QUrl::RemoveScheme)
        || title == shown.toString(QUrl::RemoveScheme | QUrl::PreferLocalFile) || title == shown.fileName())
        return {};
    return title;
}

void installWebEnginePageView()
{
    PageView::setFactory([](QWidget *parent) -> PageView * { return new WebPageView(parent); });
}
