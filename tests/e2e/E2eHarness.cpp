#include "E2eHarness.h"

#include "audio/FakeAudioEngine.h"
#include "audio/FakeMicrophone.h"
#include "audio/FakeTtsEngine.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace lunaroo::e2e {

Harness::Harness()
{
    overrides_.sharedPreferences =
        std::make_shared<Preferences>(QDir(data_.path()).filePath(QStringLiteral("prefs.ini")));
    const QString documents = QDir(data_.path()).filePath(QStringLiteral("Documents"));
    overrides_.documentsFolder = [documents] { return documents; };
    // Silent runs: the platform engines are the fakes.
    overrides_.audioEngine = std::make_shared<FakeAudioEngine>();
    overrides_.ttsEngine = std::make_shared<FakeTtsEngine>();
    overrides_.microphone = [] { return std::make_unique<FakeMicrophone>(); };
}

Harness::~Harness() = default;

bool Harness::start()
{
    root_ = std::make_unique<AppRoot>(overrides_);
    auto task = root_->start();
    // Start-up awaits the audio engine before it shows the window.
    if (!waitFor([&] { return window() != nullptr; }, 10000))
        return false;
    auto* shown = window();
    shown->resize(1280, 800);
    return QTest::qWaitForWindowExposed(shown, 10000);
}

namespace {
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
} // namespace

QQuickItem* Harness::find(const QString& objectName) const
{
    auto* shown = window();
    return shown ? search(shown->contentItem(), objectName) : nullptr;
}

bool Harness::waitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool Harness::waitForItem(const QString& objectName, int timeoutMs) const
{
    return waitFor([&] { return find(objectName) != nullptr; }, timeoutMs);
}

bool Harness::waitForLocation(const QString& location, int timeoutMs)
{
    return waitFor([&] { return this->location() == location; }, timeoutMs);
}

bool Harness::settle()
{
    return waitFor([&] {
        auto* stack = find(QStringLiteral("routerStack"));
        return !stack || !stack->property("busy").toBool();
    });
}

bool Harness::click(const QString& objectName)
{
    if (!waitForItem(objectName))
        return false;
    // Let a screen transition settle so the item is where it will be clicked.
    settle();
    QQuickItem* item = find(objectName);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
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
    pressedAt_ = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, pressedAt_);
    return true;
}

void Harness::release()
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, pressedAt_);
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

} // namespace lunaroo::e2e
