// Boots the real application in process (temporary preferences and documents folder, the
// compiled-in content and QML) and drives it by objectName.
#pragma once

#include "app/AppRoot.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

namespace lunaroo {
class FakeMicrophone;
}

namespace lunaroo::e2e {

class Harness {
public:
    enum class Engines {
        fake, // silent and instant: the rules
        real, // OpenAL Soft, Qt TextToSpeech and QAudioSource as a family gets them: the glue
    };
    explicit Harness(Engines engines = Engines::fake);
    ~Harness();

    // Adjust before start(): e.g. another documents folder.
    RegistryOverrides& overrides() { return overrides_; }
    QString dataPath() const { return data_.path(); }

    // Runs start-up and waits until the window has shown its first frame.
    bool start();

    AppRoot& root() { return *root_; }
    Registry& registry() { return root_->registry(); }
    QQuickWindow* window() const { return root_ ? root_->window() : nullptr; }
    QString location() { return registry().router().location(); }

    // The visible item with this objectName on the top screen (or anywhere), or null.
    QQuickItem* find(const QString& objectName) const;
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) const;
    bool waitForItem(const QString& objectName, int timeoutMs = 5000) const;
    bool waitForLocation(const QString& location, int timeoutMs = 5000);
    // A real mouse click in the middle of the item, scrolled into view first.
    bool click(const QString& objectName);
    // Clicks the text field and types the text as key presses at the end of what it holds.
    bool typeText(const QString& objectName, const QString& text);
    // A property of the visible item with this objectName (invalid when there is none).
    QVariant property(const QString& objectName, const char* name) const;
    // Scrolls the flickable with this objectName to its end; false when there is none.
    bool scrollToEnd(const QString& objectName);
    // Waits until the screen transition, if any, has ended.
    bool settle();
    // A click at a point of the window (e.g. outside a dialog).
    void clickAt(const QPoint& point);
    // A press in the middle of the item that stays down until release().
    bool press(const QString& objectName);
    void release();
    // A real mouse drag from the middle of one item to the middle of another, in small steps;
    // `whileOver` runs with the button still down over the target.
    bool drag(const QString& from, const QString& to, const std::function<void()>& whileOver = {});
    // The parental gate, passed as a grown-up would: the hold runs on the harness's steady
    // clock (steadyMs, read by the app unless a test overrides it).
    // Holds the circle for three seconds; true once the number question shows.
    bool holdGate();
    // The number whose Italian word the question shows; -1 without a question.
    int gateAnswer() const;
    // An offered number that is not the answer; -1 without a question.
    int gateWrongOption() const;
    static QString gateOption(int number) { return QStringLiteral("gateOption_%1").arg(number); }
    qint64 steadyMs = 0;
    // A key held for `ms` as a keyboard under X sends it: the press, after 660 ms a release and
    // a press every 40 ms marked as repeats (every eighth pair unmarked, as Qt reports a pair it
    // reads apart), then the release; steadyMs moves with them.
    void holdKey(Qt::Key key, qint64 ms);
    // With the fake engines: the microphone of the last recorder made, and whether the next
    // one may be used.
    FakeMicrophone* microphone = nullptr;
    bool microphonePermitted = true;
    ulong keyTimestamp = 0;

    // Saves the window next to the test's log.
    QString screenshot(const QString& name) const;

private:
    QTemporaryDir data_;
    RegistryOverrides overrides_;
    std::unique_ptr<AppRoot> root_;
    QPoint pressedAt_;
};

} // namespace lunaroo::e2e
