#pragma once

#include <QWidget>

/// The splash window shown while the editor starts: the product name, the
/// version and a picture, all drawn here.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(const QString &versionText, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_version;
};
