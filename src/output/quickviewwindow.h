#pragma once

#include <QDialog>
#include <QUrl>

class PageView;
class QPushButton;

/// The Quick View window ("Browser"): a viewer on the right, the icon that
/// opens the product's home page at the top left, and "&Close".
class QuickViewWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Browser";

    QuickViewWindow(const QUrl &url, const QUrl &homePage, QWidget *parent = nullptr);

    PageView *view() const { return m_view; }
    QPushButton *closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageView *m_view = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_icon = nullptr;
    QUrl m_homePage;
};
