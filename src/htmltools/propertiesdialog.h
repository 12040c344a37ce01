#pragma once

#include <QDialog>

struct ActionEnv;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

/// The "Properties" dialog: scans the active document as it opens and shows
/// the report and the lists of images, links and tags; the report and the
/// two lists can be printed.
class PropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Properties";

    /// Scans \a text, the document whose caption is \a caption.
    PropertiesDialog(ActionEnv &env, const QString &caption, const QString &text, QWidget *parent = nullptr);

private:
    void print();

    ActionEnv &m_env;
    QString m_caption;
    QString m_report;
    QStringList m_images;
    QStringList m_links;
};
