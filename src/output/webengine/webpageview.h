#pragma once

#include "output/pageview.h"

class QWebEngineView;

/// The quick view's viewer on Qt WebEngine. Kept in its own library, so that
/// only the program (and the tests that ask for it) link WebEngine.
class WebPageView : public PageView
{
    Q_OBJECT
public:
    explicit WebPageView(QWidget *parent = nullptr);

    void load(const QUrl &url) override;
    QString title() const override;
    bool isLoading() const override { return m_loading; }
    QUrl url() const override { return m_url; }

    QWebEngineView *view() const { return m_view; }

private:
    QWebEngineView *m_view = nullptr;
    QUrl m_url;
    bool m_loading = false;
};

/// Makes every new quick-view viewer a WebPageView.
void installWebEnginePageView();
