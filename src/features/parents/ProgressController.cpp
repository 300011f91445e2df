#include "ProgressController.h"
#include "ParentsController.h"

#include "app/theme/Palette.h"
#include "audio/SpeechService.h"
#include "common/Detached.h"
#include "custom_themes/CustomThemeService.h"
#include "learning/CurriculumService.h"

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

void ProgressController::onAttached()
{
    watch({Change::settings, Change::activeChild, Change::content}, [this] { rebuild(); });
    rebuild();
}

void ProgressController::onShownChanged()
{
    // The curriculum says nothing when words move: read it again whenever the page comes back.
    if (shown())
        rebuild();
}

void ProgressController::rebuild()
{
    if (!attached())
        return;
    const TargetLanguage language = services().settings().targetLanguage;
    const QString code = localeCode(language);
    const QString profileId = this->profileId();
    CurriculumService& curriculum = services().curriculum();

    learned_ = curriculum.learnedTotal(profileId, code);
    heading_ = ParentsController::languageLabel(language) + QStringLiteral(" · ") +
               QCoreApplication::translate("ProgressPage", "%n word(s) learned", nullptr, learned_);
    const std::optional<CurriculumWeek> week = curriculum.currentWeek(profileId);
    weekLine_ = week ? QCoreApplication::translate("ProgressPage", "Current week") +
                           QStringLiteral(": ") + week->id
                     : QString();
    rebuildStates(curriculum.boxCounts(profileId, code));
    const CustomThemeService& custom = services().customThemes();
    reviewItems_ = curriculum.wordsToReview(
        profileId, code, [&](const QString& id) { return custom.item(profileId, id); });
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
    if (!attached() || index < 0 || index >= reviewItems_.size())
        return;
    startDetached(speech().sayItemIn(reviewItems_.at(index), reviewCode_),
                  "Progressi: parola non riascoltata");
}

} // namespace lunaroo
