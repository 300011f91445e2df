#include "WhereIsGameController.h"

#include "common/Detached.h"
#include "common/Log.h"
#include "custom_themes/GameContent.h"
#include "features/games/common/ItemFaces.h"
#include "learning/LanguageSession.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace lunaroo {

namespace {

// The word as the question calls it: the item's address form for the language ("Mum") when it
// has one, else the word the session shows, or for the voice the word's spoken form.
std::optional<QString> addressOf(const LanguageSession& session, const Item& item, bool spoken)
{
    if (item.address) {
        if (auto form = item.address->lookup(session.tag()))
            return form;
    }
    return spoken ? item.spokenFor(session.tag()) : session.wordOf(item);
}
constexpr qsizetype kLayoutSeeds = qsizetype(1) << 30;
} // namespace

WhereIsGameController::WhereIsGameController(QObject* parent)
    : GameController(catalog::activity("whereIs"), parent)
{}

WhereIsGameController::WhereIsGameController(Registry& registry, QString language, QObject* parent)
    : GameController(catalog::activity("whereIs"), parent)
{
    attach(GameServices::of(registry), std::move(language));
}

QString WhereIsGameController::grownUpWord() const
{
    if (!target_)
        return {};
    return target_->wordFor(language())
        .value_or(target_->wordFor(QStringLiteral("it")).value_or(QString()));
}

void WhereIsGameController::setArea(QSizeF area)
{
    if (area == area_)
        return;
    area_ = area;
    relayout();
}

QVariantList WhereIsGameController::positions() const
{
    QVariantList list;
    for (const QPointF& point : layout_.positions)
        list.append(point);
    return list;
}

void WhereIsGameController::relayout()
{
    // The round's seed gives the same places on every redraw of the same area.
    SeededDraws draws(layoutSeed_);
    layout_ = sceneLayout(area_, static_cast<int>(sceneItems_.size()), draws);
    Q_EMIT layoutChanged();
}

void WhereIsGameController::startGame()
{
    startDetached(playRound(), "Dov'è: turno interrotto");
}

std::optional<Item> WhereIsGameController::nextReviewTarget(QList<Item>& items, int& size)
{
    const GameConfig config = gameConfig();
    const auto session = services().language();
    const ContentRepository& repository = services().repository();
    // A word whose theme no longer offers a scene is passed over.
    while (reviewIndex_ < config.reviewItemIds.size()) {
        const QString id = config.reviewItemIds.at(reviewIndex_);
        const auto themeId = repository.themeOf(id);
        items = themeId ? services().content()->itemsForLanguage(*themeId, session->tag())
                        : QList<Item>();
        const auto target = std::find_if(items.cbegin(), items.cend(),
                                         [&](const Item& item) { return item.id == id; });
        if (target != items.cend() && items.size() >= 2) {
            size = int(std::min<qsizetype>(config.size, items.size()));
            return *target;
        }
        ++reviewIndex_;
    }
    return std::nullopt;
}

QCoro::Task<> WhereIsGameController::playRound()
{
    newRound();
    const GameConfig config = gameConfig();
    const auto session = services().language();
    QList<Item> items;
    int size = config.size;
    std::optional<Item> target;
    if (reviewing()) {
        target = nextReviewTarget(items, size);
    } else {
        items = services().content()->itemsForLanguage(config.themeId, session->tag());
        // The week's words first, so that the week's answers fall on its words.
        const QStringList focus = services().weekWords ? services().weekWords() : QStringList();
        if (items.size() >= config.size)
            target = chooseTarget(session->order(items, focus), previousId_, config.size,
                                  services().random);
    }
    if (!target) {
        notEnough_ = true;
        Q_EMIT stateChanged();
        co_return;
    }
    target_ = target;
    previousId_ = target->id;
    // No picture in the scene shares a word with another or looks like it: the target first,
    // then the others in random order, so which of two clashing others stays is left to chance.
    QList<Item> pool = items;
    pool.removeIf([&](const Item& item) { return item.id == target->id; });
    shuffleWith(pool, services().random);
    pool.prepend(*target);
    sceneItems_ = sceneAround(*target, services().content()->apart(pool), size, services().random);
    QVariantList faces;
    for (const Item& item : sceneItems_) {
        QVariantMap face = itemFace(item);
        face.insert(QStringLiteral("targetWord"), session->wordOf(item).value_or(QString()));
        faces.append(face);
    }
    sceneFaces_ = faces;
    const auto prompt = services().repository().promptFor(session->tag());
    question_ = questionFor(prompt, addressOf(*session, *target, false));
    spokenQuestion_ = questionFor(prompt, addressOf(*session, *target, true));
    wrongTaps_ = 0;
    hint_ = false;
    notEnough_ = false;
    foundId_.clear();
    layoutSeed_ = quint64(draw(kLayoutSeeds));
    relayout();
    Q_EMIT stateChanged();
    Q_EMIT optionsChanged();
    co_await sayTarget();
}

QCoro::Task<> WhereIsGameController::sayTarget()
{
    if (!target_ || !attached())
        co_return;
    noteSpeech();
    const auto session = services().language();
    if (spokenQuestion_)
        co_await session->say(*spokenQuestion_);
    else
        co_await sayInTarget(*target_);
}

void WhereIsGameController::listenAgain()
{
    startDetached(sayTarget(), "Dov'è: domanda non detta");
}

void WhereIsGameController::chooseOption(int index)
{
    if (!target_ || !foundId_.isEmpty())
        return;
    const Item item = sceneItems_.at(index);
    if (item.id == target_->id) {
        foundId_ = item.id;
        Q_EMIT stateChanged();
        startDetached(found(currentRound(), item, wrongTaps_), "Dov'è: risposta interrotta");
        return;
    }
    ++wrongTaps_;
    hint_ = wrongTaps_ >= 2;
    Q_EMIT stateChanged();
    noteSpeech();
    startDetached(wrongTap(item.id, sayInTarget(item)), "Dov'è: parola non detta");
}

QCoro::Task<> WhereIsGameController::found(Round round, Item target, int wrongTaps)
{
    QPointer<WhereIsGameController> self(this);
    try {
        const auto session = services().language();
        co_await session->recordAnswer(target, wrongTaps == 0);
    } catch (const std::exception& e) {
        warnOncePerKind(QStringLiteral("Dov'è: risposta non registrata"),
                        QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    jingle();
    ++solved_;
    if (reviewing()) {
        // The review's one reward comes after its last word.
        ++reviewIndex_;
        if (reviewIndex_ >= gameConfig().reviewItemIds.size()) {
            co_await reward(1, round);
            if (!self || !round.live())
                co_return;
            co_await sayPraise(wrongTaps > 0);
            co_return; // every word asked: the stop is over
        }
    } else if (countSuccess()) {
        co_await reward(1, round);
        if (!self)
            co_return;
    }
    if (!round.live())
        co_return;
    co_await sayPraise(wrongTaps > 0);
    if (!round.live() || !co_await round.sleep(400ms))
        co_return;
    startDetached(playRound(), "Dov'è: turno interrotto");
}

} // namespace lunaroo
