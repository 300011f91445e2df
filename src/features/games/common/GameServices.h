// What a game screen uses of the app, and nothing more: game controllers get this bundle, not
// the registry. Per-child services are looked up at each use (they are rebuilt when the child
// changes); a step that awaits keeps the handle it got.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRepository.h"
#include "customization/Customization.h"
#include "family/Profile.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace lunaroo {

class AudioService;
class GameContent;
class GameRewards;
class LanguageSession;
class Registry;
class SpeechService;
class VoiceRecorder;

struct GameServices {
    // Calls `react` (with `context` as its receiver) every time the watched state changes.
    using Watch = std::function<void(QObject* context, std::function<void()> react)>;

    // The owner of everything below; the bundle is usable only while it lives.
    QPointer<QObject> owner;
    std::function<const AppSettings&()> settings;
    std::function<const FamilyState&()> family;
    std::function<const Customization&()> look;
    std::function<const ContentRepository&()> repository;
    std::function<std::shared_ptr<GameContent>()> content;
    std::function<std::shared_ptr<LanguageSession>()> language;
    std::function<std::shared_ptr<GameRewards>()> rewards;
    // The active child's week's words: the words the games ask first.
    std::function<QStringList()> weekWords;
    std::function<SpeechService&()> speech;
    std::function<AudioService&()> audio;
    // A voice recorder on the default microphone, for the screen that makes it to own.
    std::function<std::unique_ptr<VoiceRecorder>()> recorder;
    RandomSource random;
    Watch watchFamily;
    Watch watchLook;
    // The content finished loading (screens opened before that fill in then).
    Watch watchContent;

    bool alive() const { return !owner.isNull(); }

    static GameServices of(Registry& registry);
};

} // namespace lunaroo
