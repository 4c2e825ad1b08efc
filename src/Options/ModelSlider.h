#pragma once

#include <functional>

#include <QSlider>

#include "Options/MergeWindow.h"

namespace glimark {

// A horizontal slider over a model value (in the slider's integer steps) that makes at most one
// undo step per change: a drag calls `begin` on press, `set` for every value and `end` on
// release; a value from the keyboard or the wheel is a change of its own, whose `begin` only
// runs when it does not follow an earlier one within the merge window. The model's value is shown
// with showValue(), which reports nothing back.
class ModelSlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds mergeWindow { 800 };

    struct Hooks
    {
        std::function<void()> begin;
        std::function<void(int value)> set;
        std::function<void()> end;
    };

    ModelSlider(int minimum, int maximum, Hooks hooks, const MergeWindow::Clock &clock, QWidget *parent = nullptr);

    void showValue(int value);

private:
    void valueMoved(int value);

    Hooks m_hooks;
    MergeWindow m_merge;
};

} // namespace glimark
