#pragma once

#include <QDialog>
#include <optional>

struct ActionEnv;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

/// The Tag Editor: edits \a tag; its result is the edited tag in the
/// preferred tag case (EDITTAG puts it in place of the tag, or leaves the
/// document alone when there is none).
class TagEditorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Tag Editor";

    TagEditorDialog(ActionEnv &env, const QString &tag, QWidget *parent = nullptr);

    bool isModified() const { return m_modified; }
    /// The edited tag after "Replace"; nothing when cancelled or closed without it.
    const std::optional<QString> &result() const { return m_result; }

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

    ActionEnv &m_env;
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
    std::optional<QString> m_result;
};
