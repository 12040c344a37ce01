#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class Application;
class QDrag;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct Settings;

/// The side bar: the files of the HTML home folder (mode 1, yellow) or of the
/// art home folder (mode 2, green). A double click opens an HTML file; a press
/// held for 75 ms drags a link or image tag onto an editor pane.
class SideBar : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Html = 1, Art = 2 };
    static constexpr int DragStartMs = 75;
    static constexpr const char *FolderCaption = "Folder";
    static constexpr const char *ArtCaption = "ART";
    static constexpr const char *HtmlCaption = "HTML";
    static constexpr const char *HtmlPatternTail = ";*.htm;*.html;*.h;*.xbm;*.txt";
    static constexpr const char *ArtPattern =
        "*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;*.drw;*.dxf;*.gem;*.hgl;"
        "*.img;*.jif;*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;*.ppm;*.psd;*.ras;*.raw;*.rle;"
        "*.tga;*.tif;*.wmf;*.wpg";

    explicit SideBar(Application &app, QWidget *parent = nullptr);
    QSize sizeHint() const override;


    /// RefreshSideBar: shows the list of the current mode.
    void refresh();

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    /// The mode button (ART / HTML) and the folder button.
    void toggleMode();
    void chooseFolder();

    QListWidget *fileList() const { return m_list; }
    QPushButton *modeButton() const { return m_modeButton; }
    QPushButton *folderButton() const { return m_folderButton; }
    QString pattern() const { return m_pattern; }
    QString folder() const { return m_folder; }
    QColor listColour() const;
    bool isDragTimerRunning() const { return m_dragTimer.isActive(); }

    /// The drag texts for file \a fileName of the current mode's folder.
    static QString dragOpenText(Mode mode, const Settings &settings, const QString &fileName);

    /// Runs a started drag; the default executes it. Tests may take the drag over.
    void setDragExecutor(std::function<void(QDrag &)> executor) { m_dragExecutor = std::move(executor); }

private:
    void onItemPressed(QListWidgetItem *item);
    void onItemDoubleClicked(QListWidgetItem *item);
    void startDrag();
    bool eventFilter(QObject *watched, QEvent *event) override;

    Application &m_app;
    Mode m_mode = Mode::Html;
    QPushButton *m_folderButton = nullptr;
    QPushButton *m_modeButton = nullptr;
    QListWidget *m_list = nullptr;
    QString m_pattern;
    QString m_folder;
    QTimer m_dragTimer;  // Timer3
    std::function<void(QDrag &)> m_dragExecutor;
};

/// RefreshSideBar for the application's side bar.
void refreshSideBar(Application &app);
