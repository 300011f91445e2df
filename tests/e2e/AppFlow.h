// The base of every end-to-end flow: a fresh harness per test function, a screenshot next to
// the log when a test fails, and a failed test when QML reports an error (a TypeError, a
// ReferenceError, a binding loop) while it runs, even if every check passed.
#pragma once

#include "E2eHarness.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace lunaroo::e2e {

class AppFlow : public QObject {
    Q_OBJECT
public:
    explicit AppFlow(Harness::Engines engines = Harness::Engines::fake) : engines_(engines) {}

protected Q_SLOTS:
    // A flow that prepares the harness before its test functions overrides init() and calls
    // this first.
    void init();
    void cleanup();

protected:
    std::unique_ptr<Harness> harness;

private:
    Harness::Engines engines_;
};

// QML errors reported since the last call, and forgets them.
QStringList takeQmlErrors();

} // namespace lunaroo::e2e
