#pragma once

#include "output/pageview.h"

class QTextBrowser;

/// The viewer used where Qt WebEngine is not available: QTextBrowser, which
/// renders simple HTML with its images from local files.
class TextPageView : public PageView
{
    Q_OBJECT
public:
    explicit TextPageView(QWidget *parent = nullptr);

    void load(const QUrl &url) override;
    QString title() const override;
    bool isLoading() const override { return m_loading; }
    QUrl url() const override { return m_url; }

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
    QUrl m_url;
    bool m_loading = false;
};
