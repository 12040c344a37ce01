#pragma once

#include <QGroupBox>

/// The "Icon ?" panel of the custom button editor: the forty library icons;
/// a click chooses one.
class CustomIconPanel : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Icon ?";

    explicit CustomIconPanel(QWidget *parent = nullptr);

signals:
    void iconChosen(int index);
};
