// The registry entries of learning, rewards, looks and custom themes and their watch rules,
// kept apart from the shell's entries.
#include "Registry.h"

#include <QPointer>

namespace lunaroo {

void Registry::connectPerChildEntries()
{
    // activeChildChanged fires only when the active child's profile changed by value, so an
    // adult added to the family rebuilds nothing.
    connect(this, &Registry::activeChildChanged, this, &Registry::onActiveChildChangedForPerChild);
    connect(this, &Registry::settingsChanged, this, [this] {
        languageSession_.reset();
        Q_EMIT languageSessionChanged();
    });
    connect(this, &Registry::loadedContentChanged, this, [this] {
        gameContent_.reset();
        Q_EMIT gameContentChanged();
    });
}

void Registry::onActiveChildChangedForPerChild()
{
    look_.reset();
    gameContent_.reset();
    languageSession_.reset();
    gameRewards_.reset();
    Q_EMIT lookChanged();
    Q_EMIT gameContentChanged();
    Q_EMIT languageSessionChanged();
    Q_EMIT gameRewardsChanged();
}

void Registry::releasePerChildEntries()
{
    gameRewards_.reset();
    languageSession_.reset();
    gameContent_.reset();
    look_.reset();
    curriculumService_.reset();
    customThemeService_.reset();
    lookService_.reset();
    rewardService_.reset();
    srsService_.reset();
}

SrsService& Registry::srsService()
{
    return srsService_.get([this] { return new SrsService(appDatabase(), clock()); });
}

CurriculumService& Registry::curriculumService()
{
    return curriculumService_.get([this] {
        contentRepository();
        srsService();
        return new CurriculumService(sharedPreferencesHandle(), contentRepository_.handle(),
                                     srsService_.handle());
    });
}

RandomSource Registry::random() const
{
    return overrides_.random ? overrides_.random : unpredictableRandom();
}

RewardService& Registry::rewardService()
{
    return rewardService_.get([this] {
        auto* service = new RewardService(appDatabase(), clock(), random());
        service->setChangeListener([self = QPointer<Registry>(this)](const QString& profileId) {
            if (self && (profileId.isEmpty() || profileId == self->activeProfileId()))
                Q_EMIT self->activeRewardsChanged();
        });
        return service;
    });
}

LookService& Registry::lookService()
{
    return lookService_.get([this] { return new LookService(appDatabase()); });
}

CustomThemeService& Registry::customThemeService()
{
    return customThemeService_.get(
        [this] { return new CustomThemeService(appDatabase(), clock()); });
}

LookNotifier& Registry::lookNotifier()
{
    return look_.get([this] {
        lookService();
        auto* notifier = new LookNotifier(lookService_.handle(), activeProfileId());
        connect(notifier, &LookNotifier::changed, this, [this] { Q_EMIT lookChanged(); });
        return notifier;
    });
}

void Registry::setCustomThemeRevision(int revision)
{
    if (revision == customThemeRevision_)
        return;
    customThemeRevision_ = revision;
    Q_EMIT customThemeRevisionChanged();
}

std::shared_ptr<const ContentRepository> Registry::loadedContentHandle()
{
    const ContentRepository& shown = loadedContent();
    if (&shown == contentRepository_.peek())
        return contentRepository_.handle();
    // The shared empty repository is static and never freed.
    return std::shared_ptr<const ContentRepository>(&shown, [](const ContentRepository*) {});
}

std::shared_ptr<GameContent> Registry::gameContentHandle()
{
    gameContent_.get([this] {
        auto content = loadedContentHandle();
        customThemeService();
        return new GameContent(std::move(content), customThemeService_.handle(), activeProfileId());
    });
    return gameContent_.handle();
}

SessionSpeech Registry::sessionSpeech()
{
    // The speech service lives for the whole run, so the session may hold it.
    auto speech = (speechService(), speechService_.handle());
    return SessionSpeech{
        [speech](QString text, QString locale) {
            return speech->say(std::move(text), std::move(locale));
        },
        [speech](Item item, QString tag) {
            return speech->sayItemIn(std::move(item), std::move(tag));
        },
    };
}

std::shared_ptr<LanguageSession> Registry::languageSessionHandle()
{
    languageSession_.get([this] {
        srsService();
        rewardService();
        return new LanguageSession(localeCode(settings().targetLanguage), activeProfileId(),
                                   srsService_.handle(), sessionSpeech(), rewardService_.handle());
    });
    return languageSession_.handle();
}

std::shared_ptr<GameRewards> Registry::gameRewardsHandle()
{
    gameRewards_.get([this] {
        contentRepository();
        rewardService();
        return new GameRewards(rewardService_.handle(), contentRepository_.handle(),
                               activeProfileId());
    });
    return gameRewards_.handle();
}

} // namespace lunaroo
