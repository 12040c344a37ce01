#pragma once

#include <QObject>
#include <QTimer>

class Application;
class QLabel;

/// The status bar's own automatic panels beside panels 1 to 3: the insert key
/// state "INS", the caps lock state "CAPS" and the time. A click on the time
/// panel runs "TIMEDATE".
class StatusPanels : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *InsertText = "INS";
    static constexpr const char *CapsText = "CAPS";

    explicit StatusPanels(Application &app, QObject *parent = nullptr);

    QLabel *insertPanel() const { return m_insert; }
    QLabel *capsPanel() const { return m_caps; }
    QLabel *timePanel() const { return m_time; }
    bool insertOn() const { return m_insertOn; }
    bool capsOn() const { return m_capsOn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showStates();
    void showTime();

    Application &m_app;
    QWidget *m_bar = nullptr;  // the status bar, watched for its panels' widths
    QLabel *m_insert = nullptr;
    QLabel *m_caps = nullptr;
    QLabel *m_time = nullptr;
    QTimer m_clock;
    bool m_insertOn = true;  // typing inserts until the Insert key switches to overwrite
    bool m_capsOn = false;
};
