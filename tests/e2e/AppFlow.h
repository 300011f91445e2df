// The base of every end-to-end flow: a fresh harness per test function, a screenshot next to
// the log when a test fails, and a failed test when QML reports an error (a TypeError, a
// ReferenceError, a binding loop) while it runs, even if every check passed.
#pragma once

#include "E2eHarness.h"

#include "audio/FakeAudioEngine.h"
#include "audio/FakeTtsEngine.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <functional>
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
    // Before the start: the family of one child, Ada, with that many stars already.
    void givenAdaWithStars(int stars);
    // From home through the games menu and the game's setup screen, with the size chosen
    // (and the option chip, if any), to the game page; false if a step fails.
    bool playFromHome(const QString& tile, int size, const QString& gamePage,
                      const QString& option = {});
    // The controller of the game page on top.
    template <typename Controller> Controller* controllerOf(const QString& gamePage) const
    {
        QQuickItem* page = harness->find(gamePage);
        return page ? page->findChild<Controller*>() : nullptr;
    }
    // From the home screen through the parental gate, passed as a grown-up would, to the
    // parents page; false if a step fails.
    bool openParentsArea();
    // Every screen of the route table (a custom theme's and a song's screens with these ids),
    // then every game started from its setup screen, each given pauseMs to do what it does on
    // being shown and then checked. Empty when all went well, or the first location that did not
    // open or failed the check.
    QString visitEveryScreen(const QString& themeId, const QString& songId, int pauseMs,
                             const std::function<bool()>& check);
    FakeTtsEngine& tts() const;
    FakeAudioEngine& audio() const;
    QString documents() const;

    std::unique_ptr<Harness> harness;

private:
    Harness::Engines engines_;
};

// QML errors reported since the last call, and forgets them.
QStringList takeQmlErrors();

// Points OpenAL Soft at a configuration written into folder that names its output driver, with
// that driver's own section if any. It reads the configuration once per process, at the first
// device, so this goes before the app starts.
bool useOpenAlDriver(const QString& folder, const QByteArray& driver,
                     const QByteArray& section = {});

} // namespace lunaroo::e2e
