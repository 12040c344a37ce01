#pragma once

#include <QUrl>
#include <QWidget>

/// The HTML viewer of the quick view: loads a URL, tells the loaded page's
/// title and when loading has finished. Built on Qt WebEngine when the build
/// has it, on QTextBrowser otherwise.
class PageView : public QWidget
{
    Q_OBJECT
public:
    using Factory = PageView *(*)(QWidget *parent);

    using QWidget::QWidget;

    /// Starts loading \a url; loadFinished follows (also on failure).
    virtual void load(const QUrl &url) = 0;
    /// The loaded page's title; empty when the page has none.
    virtual QString title() const = 0;
    /// True from load() until loadFinished.
    virtual bool isLoading() const = 0;
    /// The URL last loaded.
    virtual QUrl url() const = 0;

    /// A new viewer of the kind the program runs with.
    static PageView *create(QWidget *parent = nullptr);
    /// Makes create() build viewers with \a factory (the WebEngine viewer
    /// installs itself here from main(); without it the text viewer is used).
    static void setFactory(Factory factory);

signals:
    void loadFinished(bool ok);
};
