#pragma once

#include <QTabBar>

class Application;

/// The document bar (SSTab1): one tab per open document, captioned with the
/// document index and file name; a tab click brings that document forward.
class DocumentBar : public QTabBar
{
    Q_OBJECT
public:
    explicit DocumentBar(Application &app, QWidget *parent = nullptr);


    /// Tab caption of a document: index, one blank, the file name of its window
    /// caption with the first character in upper case and the rest lower case.
    static QString tabCaption(int index, const QString &windowCaption);
    /// The document index a tab caption starts with (leading digits of its
    /// first two characters), 0 when there is none.
    static int documentIndexOf(const QString &tabCaption);

    /// RefreshDocumentBar.
    void refresh();
    bool isRefreshing() const { return m_refreshing; }

private:
    void onTabClicked(int tab);
    void hookCaptions();

    Application &m_app;
    bool m_refreshing = false;
};
