#include "ProgressController.h"

#include "app/AppFacade.h"
#include "app/AppLookup.h"
#include "app/theme/Palette.h"
#include "common/Detached.h"
#include "providers/Registry.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace lunaroo {

namespace progress {

StateCounts stateCounts(const QMap<int, int>& byBox)
{
    StateCounts counts{};
    for (int state = 0; state < stateCount; ++state)
        counts[state] = byBox.value(state);
    return counts;
}

std::array<double, stateCount> barFractions(const StateCounts& counts)
{
    const int largest = std::max(*std::max_element(counts.cbegin(), counts.cend()), 1);
    std::array<double, stateCount> fractions{};
    for (int state = 0; state < stateCount; ++state)
        fractions[state] = double(counts[state]) / largest;
    return fractions;
}

QString reviewTitle(const Item& item, const QString& localeCode)
{
    return item.wordFor(localeCode).value_or(item.id);
}

} // namespace progress

namespace {
// The texts share their translation context with ProgressPage.qml.
struct StateLook {
    const char* label;
    QRgb colour;
};

const StateLook stateLooks[progress::stateCount] = {
    {QT_TRANSLATE_NOOP("ProgressPage", "New"), palette::sky},
    {QT_TRANSLATE_NOOP("ProgressPage", "Seen"), palette::lilac},
    {QT_TRANSLATE_NOOP("ProgressPage", "Recognised"), palette::sun},
    {QT_TRANSLATE_NOOP("ProgressPage", "Consolidated"), palette::tangerine},
    {QT_TRANSLATE_NOOP("ProgressPage", "Learned"), palette::leaf},
};
} // namespace

ProgressController::ProgressController(QObject* parent) : QObject(parent) {}

ProgressController::ProgressController(Registry& registry, QObject* parent) : QObject(parent)
{
    watch(&registry);
}

void ProgressController::componentComplete()
{
    if (auto* app = appFacadeFor(this))
        watch(&app->registry());
}

void ProgressController::watch(Registry* registry)
{
    registry_ = registry;
    connect(registry, &Registry::settingsChanged, this, &ProgressController::rebuild);
    connect(registry, &Registry::activeChildChanged, this, &ProgressController::rebuild);
    connect(registry, &Registry::loadedContentChanged, this, &ProgressController::rebuild);
    rebuild();
}

void ProgressController::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    // The curriculum says nothing when words move: read it again whenever the page comes back.
    if (shown)
        rebuild();
    Q_EMIT shownChanged();
}

void ProgressController::rebuild()
{
    if (!registry_)
        return;
    const TargetLanguage language = registry_->settings().targetLanguage;
    const QString code = localeCode(language);
    const QString profileId = registry_->activeProfileId();
    CurriculumService& curriculum = registry_->curriculumService();

    learned_ = curriculum.learnedTotal(profileId, code);
    heading_ = displayName(language) + QStringLiteral(" · ") +
               QCoreApplication::translate("ProgressPage", "%n word(s) learned", nullptr, learned_);
    const std::optional<CurriculumWeek> week = curriculum.currentWeek(profileId);
    weekLine_ = week ? QCoreApplication::translate("ProgressPage", "Current week") +
                           QStringLiteral(": ") + week->id
                     : QString();
    rebuildStates(curriculum.boxCounts(profileId, code));
    reviewItems_ = curriculum.wordsToReview(profileId, code);
    rebuildReviews(code);
    Q_EMIT changed();
}

void ProgressController::rebuildStates(const QMap<int, int>& byBox)
{
    const progress::StateCounts counts = progress::stateCounts(byBox);
    const auto fractions = progress::barFractions(counts);
    hasWords_ = std::any_of(counts.cbegin(), counts.cend(), [](int n) { return n > 0; });
    states_.clear();
    for (int state = 0; state < progress::stateCount; ++state) {
        states_.append(QVariantMap{
            {QStringLiteral("label"),
             QCoreApplication::translate("ProgressPage", stateLooks[state].label)},
            {QStringLiteral("colour"), QColor::fromRgba(stateLooks[state].colour)},
            {QStringLiteral("count"), counts[state]},
            {QStringLiteral("fraction"), fractions[state]},
        });
    }
}

void ProgressController::rebuildReviews(const QString& code)
{
    reviewCode_ = code;
    reviews_.clear();
    for (const Item& item : std::as_const(reviewItems_)) {
        reviews_.append(QVariantMap{
            {QStringLiteral("itemId"), item.id},
            {QStringLiteral("item"),
             QVariantMap{{QStringLiteral("emoji"), item.emoji},
                         {QStringLiteral("image"), item.image.value_or(QString())}}},
            {QStringLiteral("title"), progress::reviewTitle(item, code)},
            {QStringLiteral("subtitle"), item.wordFor(QStringLiteral("it")).value_or(QString())},
        });
    }
}

void ProgressController::listen(int index)
{
    if (!registry_ || index < 0 || index >= reviewItems_.size())
        return;
    startDetached(registry_->speechService().sayItemIn(reviewItems_.at(index), reviewCode_),
                  "Progressi: parola non riascoltata");
}

} // namespace lunaroo
