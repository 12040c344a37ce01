#pragma once

#include <QDialog>

class Application;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

/// The Tag Editor: edits the tag handed over in wizardResult and leaves the
/// edited tag there, or the cancel marker.
class TagEditorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "*&*^&**";
    static constexpr const char *Caption = "Tag Editor";

    explicit TagEditorDialog(Application &app, QWidget *parent = nullptr);

    bool isModified() const { return m_modified; }

public slots:
    /// Close box and Esc: the document stays unchanged, without a question.
    void reject() override;

private:
    void insertAttribute(QListWidgetItem *item);
    void colourChanged();
    void chooseColour();
    void insertColour();
    void insertStoredUrl();
    void replaceTag();
    void cancel();
    QString colourText() const;

    Application &m_app;
    QGroupBox *m_tagFrame = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QGroupBox *m_urlFrame = nullptr;
    QPushButton *m_storedUrl = nullptr;
    QListWidget *m_attributes = nullptr;
    QScrollBar *m_red = nullptr;
    QScrollBar *m_green = nullptr;
    QScrollBar *m_blue = nullptr;
    QLabel *m_swatch = nullptr;
    QLabel *m_colourLabel = nullptr;
    QComboBox *m_colourAttribute = nullptr;
    bool m_modified = false;
};
