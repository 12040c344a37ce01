/*
 * Puts a web engine view behind the PageView interface. load stores the URL and sets the loading
 * flag. The flag stays set until the engine's loadFinished clears it and passes the result on.
 * title returns nothing while loading, and nothing when the engine falls back to the address.
 * installWebEnginePageView makes PageView::create build this class.
 */
#include "output/webengine/webpageview.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebPageView::WebPageView(QWidget *parent) : PageView(parent)
{
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("PageWeb"));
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
    m_view->load(url);
}

QString WebPageView::title() const
{
    if (m_loading)
        return {};
    // A page without a title reports its address instead; that is no title.
    const QString title = m_view->title().trimmed();
    const QUrl shown = m_view->url();
    // Checks the title against several spellings of the shown URL, including its bare file name.
    if (title == shown.toString() || title == shown.toDisplayString() || title == shown.toString(QUrl::RemoveScheme)
        || title == shown.toString(QUrl::RemoveScheme | QUrl::PreferLocalFile) || title == shown.fileName())
        return {};
    return title;
}

void installWebEnginePageView()
{
    PageView::setFactory([](QWidget *parent) -> PageView * { return new WebPageView(parent); });
}
