// Boots the real application in process (temporary preferences and documents folder, the
// compiled-in content and QML) and drives it by objectName.
#pragma once

#include "app/AppRoot.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace lunaroo::e2e {

class Harness {
public:
    Harness();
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
    // Waits until the screen transition, if any, has ended.
    bool settle();
    // A real mouse click in the middle of the item.
    bool click(const QString& objectName);
    // A click at a point of the window (e.g. outside a dialog).
    void clickAt(const QPoint& point);
    // A press in the middle of the item that stays down until release().
    bool press(const QString& objectName);
    void release();
    // Saves the window next to the test's log.
    QString screenshot(const QString& name) const;

private:
    QTemporaryDir data_;
    RegistryOverrides overrides_;
    std::unique_ptr<AppRoot> root_;
    QPoint pressedAt_;
};

} // namespace lunaroo::e2e
