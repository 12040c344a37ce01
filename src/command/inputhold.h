#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QEvent;

/// While a long step lets events run, keyboard and mouse input must not edit
/// the text under it or start other commands. Esc goes through (or, with an
/// Esc action, runs that action); other keys wait and are replayed after the
/// step (dropped when dropHeldInput() was called); clicks and drops are
/// ignored, except on the widgets allow() names (a Cancel button).
class InputHold : public QObject
{
public:
    explicit InputHold(std::function<void()> onEscape = {});
    ~InputHold() override;
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

    void dropHeldInput() { m_replay = false; }
    /// Input to \a widget and its children goes through.
    void allow(QObject *widget) { m_allowed.emplace_back(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isAllowed(QObject *watched) const;

    std::function<void()> m_onEscape;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    std::vector<QPointer<QObject>> m_allowed;
    bool m_replay = true;
};
