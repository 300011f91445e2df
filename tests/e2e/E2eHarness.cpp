/*
 * Boots the application against a temporary directory and plays the user: items are looked up by
 * objectName among what is visible, then mouse and key events go to the window. The look-up,
 * find(), sees only the present moment, so the actions wait by polling it while events keep
 * running. The app's steady clock reads steadyMs, which holdKey() and holdGate() push forward by
 * hand instead of sleeping for the full time. Changes to the overrides belong before start(),
 * which hands them to the new AppRoot.
 */
#include "E2eHarness.h"

#include "audio/FakeAudioEngine.h"
#include "audio/FakeMicrophone.h"
#include "audio/FakeTtsEngine.h"
#include "session/ParentalGateState.h"

#include <QDir>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>

namespace lunaroo::e2e {

Harness::Harness(Engines engines)
{
    // Preferences, documents and copies all live under data_. It is declared before root_, so on
    // destruction the app goes first and the directory after it.
    overrides_.sharedPreferences =
        std::make_shared<Preferences>(QDir(data_.path()).filePath(QStringLiteral("prefs.ini")));
    const QString documents = QDir(data_.path()).filePath(QStringLiteral("Documents"));
    overrides_.documentsFolder = [documents] { return documents; };
    const QString copies = QDir(data_.path()).filePath(QStringLiteral("copies"));
    overrides_.copiesFolder = [copies] { return copies; };
    if (engines == Engines::fake) {
        overrides_.audioEngine = std::make_shared<FakeAudioEngine>();
        overrides_.ttsEngine = std::make_shared<FakeTtsEngine>();
        // The factory reads microphonePermitted at the moment a recorder is made, so a test can
        // change it between two recordings. Ownership goes to the caller; `microphone` only
        // borrows the latest one and is valid as long as its owner keeps it.
        overrides_.microphone = [this] {
            auto made = std::make_unique<FakeMicrophone>();
            made->permitted = microphonePermitted;
            microphone = made.get();
            return made;
        };
    }
    // Real time spent waiting does not count for the app here: its steady clock stands still until
    // steadyMs is changed.
    overrides_.steadyClock = [this] { return steadyMs; };
}

Harness::~Harness() = default;

bool Harness::start()
{
    root_ = std::make_unique<AppRoot>(overrides_);
    // The leak check wants every sleeping task's frame freed, past the app's own exit bound.
    root_->setDrainBound(std::chrono::milliseconds(1500));
    auto task = root_->start();
    // Start-up awaits the audio engine before it shows the window.
    if (!waitFor([&] { return window() != nullptr; }, 10000))
        return false;
    auto* shown = window();
    shown->resize(1280, 800);
    return QTest::qWaitForWindowExposed(shown, 10000);
}

namespace {
// Depth first, the item itself before its children. A hidden item ends the search for its whole
// subtree, and when several visible items share a name the first one met in this order wins.
QQuickItem* search(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    // Later children are drawn on top: look there first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (auto* found = search(*it, name))
            return found;
    }
    return nullptr;
}

// Scrolls every flickable around the item so that the whole item is inside it.
void scrollIntoView(QQuickItem* item)
{
    // From the innermost flickable outward: each outer one then measures the item where the inner
    // scroll has already put it.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item->mapRectToItem(up, item->boundingRect());
        // In a view 600 high, an item from 700 to 760 gives a shift of 160 and ends flush with the
        // bottom. One from 100 to 900 would need 300, which pushes its top out of view, so the
        // shift becomes 100 and the top wins.
        qreal shift = 0;
        if (box.bottom() > up->height())
            shift = box.bottom() - up->height();
        if (box.top() - shift < 0)
            shift = box.top();
        if (shift == 0)
            continue;
        const qreal top = up->property("contentY").toReal();
        // Content shorter than the view would give a negative limit, and std::clamp needs its
        // upper bound not to be below the lower one.
        const qreal most =
            std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
        up->setProperty("contentY", std::clamp(top + shift, 0.0, most));
    }
}
} // namespace

QQuickItem* Harness::find(const QString& objectName) const
{
    auto* shown = window();
    return shown ? search(shown->contentItem(), objectName) : nullptr;
}

bool Harness::waitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    // Events are processed between checks, so the app goes on working while the test waits.
    return QTest::qWaitFor(condition, timeoutMs);
}

bool Harness::waitForItem(const QString& objectName, int timeoutMs) const
{
    return waitFor([&] { return find(objectName) != nullptr; }, timeoutMs);
}

bool Harness::waitForLocation(const QString& location, int timeoutMs)
{
    // The parameter hides the method of the same name, hence `this->`.
    return waitFor([&] { return this->location() == location; }, timeoutMs);
}

void Harness::holdKey(Qt::Key key, qint64 ms)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // Events carry times counted from here. The counter moves on by the length of the hold at the
    // end, so the next hold starts later than this one's last event.
    const ulong start = ++keyTimestamp;
    const auto send = [&](QEvent::Type type, bool repeat, qint64 at) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(start + static_cast<ulong>(at));
        QCoreApplication::sendEvent(window(), &event);
    };
    send(QEvent::KeyPress, false, 0);
    // With ms = 800 the pairs fall at 660, 700 and 740; the next would end at 820, so the loop
    // stops with held = 780 and the last 20 ms are added below. A hold under 700 ms sends no pairs
    // at all.
    qint64 held = std::min<qint64>(660, ms);
    steadyMs += held;
    QTest::qWait(20);
    for (int pair = 1; held + 40 <= ms; ++pair, held += 40) {
        const bool marked = pair % 8 != 0;
        send(QEvent::KeyRelease, marked, held);
        send(QEvent::KeyPress, marked, held);
        steadyMs += 40;
        // Time for the frame timer to see the clock.
        QTest::qWait(2);
    }
    steadyMs += ms - held;
    send(QEvent::KeyRelease, false, ms);
    keyTimestamp += static_cast<ulong>(ms);
    // The release of a repeating key is held back a moment.
    QTest::qWait(150);
}

bool Harness::settle()
{
    // A pushed screen holds input while it slides in, a replaced one for as long.
    const bool still = waitFor([&] {
        // No stack counts as still, so this also works before the router's screen exists. On a
        // timeout the polish is not waited for and the result is false.
        auto* stack = find(QStringLiteral("routerStack"));
        return (!stack || !stack->property("busy").toBool()) &&
               !find(QStringLiteral("screenChangeGuard"));
    });
    // Items just made by a repeater are placed by their row at the next polish.
    return still && (!window() || QQuickTest::qWaitForPolish(window()));
}

bool Harness::click(const QString& objectName)
{
    if (!waitForItem(objectName))
        return false;
    // Let a screen transition settle so the item is where it will be clicked.
    settle();
    // Looked up afresh, since the transition may have replaced the screen and the item with it.
    QQuickItem* item = find(objectName);
    if (!item)
        return false;
    scrollIntoView(item);
    // Taken after scrolling, which moves the item in the scene.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

bool Harness::typeText(const QString& objectName, const QString& text)
{
    if (!click(objectName))
        return false;
    QQuickItem* field = find(objectName);
    // Keys go to the window, which passes them to whichever item has focus; typing before the
    // field has it would send the text elsewhere.
    if (!field || !waitFor([&] { return field->hasActiveFocus(); }))
        return false;
    QTest::keyClick(window(), Qt::Key_End);
    for (const QChar c : text) {
        // Characters beyond ASCII have no key of their own here, so they travel as the text of an
        // unknown key.
        if (c.unicode() < 128)
            QTest::keyClick(window(), char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), {});
    }
    return true;
}

QVariant Harness::property(const QString& objectName, const char* name) const
{
    QQuickItem* item = find(objectName);
    return item ? item->property(name) : QVariant();
}

void Harness::clickAt(const QPoint& point)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
}

bool Harness::press(const QString& objectName)
{
    QQuickItem* item = waitForItem(objectName) ? find(objectName) : nullptr;
    if (!item)
        return false;
    // Remembered so that release() lands on the same point even if the item has moved or gone by
    // then. Unlike click(), nothing is scrolled or settled first.
    pressedAt_ = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, pressedAt_);
    return true;
}

void Harness::release()
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, pressedAt_);
}

bool Harness::drag(const QString& from, const QString& to, const std::function<void()>& whileOver)
{
    settle();
    QQuickItem* source = waitForItem(from) ? find(from) : nullptr;
    QQuickItem* target = waitForItem(to) ? find(to) : nullptr;
    if (!source || !target)
        return false;
    // Both ends are fixed before the press, so items that shift during the drag are not followed.
    const QPointF start = source->mapToScene(QPointF(source->width() / 2, source->height() / 2));
    const QPointF end = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mousePress(window(), Qt::LeftButton, {}, start.toPoint());
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // From x = 100 to x = 340 each step is 20 pixels, and the twelfth lands exactly on the
        // target.
        QTest::mouseMove(window(), (start + (end - start) * i / steps).toPoint(), 16);
    }
    if (whileOver)
        whileOver();
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end.toPoint());
    return true;
}

bool Harness::holdGate()
{
    if (!press(QStringLiteral("gateHoldCircle")))
        return false;
    steadyMs += ParentalGateState::holdMs;
    // The button is still down while the question is awaited: only the clock jumped, and the app
    // needs real time to notice it.
    const bool asked = waitForItem(QStringLiteral("gateNumberPrompt"));
    release();
    return asked;
}

int Harness::gateAnswer() const
{
    const QQuickItem* prompt = find(QStringLiteral("gateNumberPrompt"));
    const QString text = prompt ? prompt->property("text").toString() : QString();
    for (const auto& row : gateNumbers()) {
        // The leading space makes the whole last word count: a text ending in "ventitre" does not
        // match "tre". Without a prompt the text is empty and no row matches.
        if (text.endsWith(u' ' + row.word) || text.endsWith(u' ' + row.english))
            return row.number;
    }
    return -1;
}

int Harness::gateWrongOption() const
{
    const int answer = gateAnswer();
    for (const auto& row : gateNumbers()) {
        // Only options on screen qualify, so the number returned can be clicked through
        // gateOption().
        if (row.number != answer && find(gateOption(row.number)))
            return row.number;
    }
    return -1;
}

QString Harness::screenshot(const QString& name) const
{
    auto* shown = window();
    if (!shown)
        return {};
    const QString path = QDir::current().filePath(name + QStringLiteral(".png"));
    shown->grabWindow().save(path);
    return path;
}

bool Harness::scrollToEnd(const QString& objectName)
{
    QQuickItem* list = find(objectName);
    if (!list)
        return false;
    // Content of 500 in a view of 600 gives -100, which becomes 0: a short list stays at its top.
    const qreal end = list->property("contentHeight").toReal() - list->height();
    list->setProperty("contentY", std::max<qreal>(0, end));
    return true;
}

} // namespace lunaroo::e2e
