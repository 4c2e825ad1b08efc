#pragma once

#include <functional>

namespace glimark {

class EditorWindowController;
class NewsletterWindowController;
class Settings;

// When the program offers the newsletter sign-up on its own, and whether a window may come up
// now. Its whole state is four settings kept in the `settings` handed in; GUI thread only.
namespace NewsletterPrompt {

inline constexpr double kEarlyThreshold = 259200; // 3 days, with at least 5 captures
inline constexpr double kLateThreshold = 432000; // 5 days, with at least 1 capture
inline constexpr double kSnooze = 2592000; // 30 days
inline constexpr double kAfterSubscribing = 15724800; // 182 days

// The seams tests replace: the clock (seconds since 1970), the window test, the window itself
// and the beep. Empty members use the real ones.
struct Environment
{
    std::function<double()> now;
    std::function<bool()> canInterrupt;
    std::function<void()> show;
    std::function<void()> beep;
};
void setEnvironment(Environment environment);

// The windows the prompt weighs and shows: the newsletter window and the editors.
struct Windows
{
    NewsletterWindowController &newsletter;
    const EditorWindowController &editors;
};

void registerLaunch(Settings &settings);
void countCapture(Settings &settings);
bool isDue(const Settings &settings);
// False while the newsletter window, a stay-on-top window of ours or a visible editor with
// unsaved work is showing.
bool canInterrupt(const Windows &windows);
void showIfDue(const Settings &settings, const Windows &windows);
void showNow(const Windows &windows);
void markSubscribed(Settings &settings);
void postpone(Settings &settings);
bool hasSubscribed(const Settings &settings);

} // namespace NewsletterPrompt

} // namespace glimark
