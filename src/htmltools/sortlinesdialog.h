#pragma once

#include <QDialog>
#include <QStringList>

struct ActionEnv;
class QRadioButton;

/// The "Sort Selected Lines" dialog: shows the lines of wizardResult unsorted
/// and sorted, and leaves the sorted text there, or the cancel marker.
class SortLinesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *CancelMarker = "*287283&&";
    static constexpr const char *Caption = "Sort Selected Lines";

    explicit SortLinesDialog(ActionEnv &env, QWidget *parent = nullptr);

private:
    void finish();
    void cancelSort();

    ActionEnv &m_env;
    QStringList m_sorted;
    QRadioButton *m_descending = nullptr;
};
