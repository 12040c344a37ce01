#pragma once

#include "pagecheck/problem.h"

#include <QWidget>
#include <vector>

class ProblemsModel;
class QLabel;
class QToolButton;
class QTreeView;

/// The Problems panel under the documents: the summary of the last check of
/// the active document and one row per problem. It only shows; what its rows
/// and buttons ask for is done by the page check runner.
class ProblemsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Problems";
    static constexpr const char *StaleText = "page changed since the check";

    explicit ProblemsPanel(QWidget *parent = nullptr);

    ProblemsModel *model() const { return m_model; }
    QTreeView *list() const { return m_list; }
    QString summary() const;
    bool isStale() const;

    /// A finished check: its rows (sorted by place) and summary.
    void showProblems(std::vector<pagecheck::Problem> problems, const QString &summary);
    /// No rows, only a line of text ("Checking the page...", or nothing).
    void showText(const QString &text);
    /// The page changed since the check: no rows, the summary with the mark.
    void showStale(const QString &summary);
    /// The Cancel button, while a check runs.
    void setRunning(bool running);

    int currentRow() const;
    void setCurrentRow(int row);

signals:
    /// Double-click or Enter on a row.
    void problemActivated(int row);
    void nextRequested();
    void previousRequested();
    void cancelRequested();
    /// A right-click on a row.
    void rowMenuRequested(int row, const QPoint &globalPos);

private:
    ProblemsModel *m_model = nullptr;
    QTreeView *m_list = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_stale = nullptr;
    QToolButton *m_cancel = nullptr;
};
