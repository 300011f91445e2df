// Simulated children playing one adventure a day on the shipped content, through the real word
// progress, curriculum, adventure plan and game rules, with a simple memory model standing in
// for the child. It answers the question the progress page implies: does a word counted as
// learned stay remembered, and how fast does a child move through the weeks?
//
// The memory model (docs/decisions/0011-learning-that-sticks.md):
// - A word the child knows is recalled with probability e^(−t/s): t days since it was last met
//   with feedback, s its stability in days. An unknown word is never recalled.
// - A tested word (find the word) is answered right on the first tap when recalled, otherwise by
//   luck with probability one over the pictures shown. The child then finds it and hears it.
//   Recalled: s grows by (1 + growth × (1 − p)), p the recall before, so a review after forgetting
//   has begun helps most and a review minutes later almost nothing. Not recalled: an unknown word
//   becomes known with probability learn (s = s0); a known one restarts at max(s0, s / 2).
// - A word heard with its picture (a memory card, a basket drop) counts as half a lesson: an
//   unknown word becomes known with probability learn / 2, a known one grows by a third of a
//   test's gain.
// Children: strong, average, mostly guessing and zero-knowledge (never learns: pure taps).
//
// usage: learning_sim [seeds=5] [days=540] [adventures-per-day=1] [child kind]
// LEARNING_SIM_TRACE=1 prints every change of week.
#include "adventure/AdventurePlan.h"
#include "content/ContentRepository.h"
#include "db/AppDatabase.h"
#include "games/BasketGame.h"
#include "games/WhereIsGame.h"
#include "learning/CurriculumService.h"
#include "learning/SrsService.h"
#include "preferences/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

using namespace lunaroo;

namespace {

struct ChildKind {
    const char* name;
    double learn;  // chance that a word met with feedback becomes known
    double s0;     // stability of a newly known word, days
    double growth; // stability gain of a successful recall
};

constexpr ChildKind kinds[] = {
    {"strong", 0.6, 2.0, 3.0},
    {"average", 0.35, 1.0, 2.0},
    {"guessing", 0.08, 0.5, 1.2},
    {"zero", 0.0, 0.5, 0.0},
};

struct Memory {
    bool known = false;
    double s = 0;
    double t0 = 0;
};

class SimChild {
public:
    SimChild(const ChildKind& kind, quint64 seed) : kind_(kind), rng_(seed) {}

    double recall(const QString& id, double t) const
    {
        const auto found = memory_.constFind(id);
        if (found == memory_.cend() || !found->known)
            return 0;
        return std::exp(-(t - found->t0) / found->s);
    }

    // The first tap of a find-the-word round among `pictures`; the child then finds the word.
    bool test(const QString& id, double t, int pictures)
    {
        const double p = recall(id, t);
        const bool recalled = chance(p);
        const bool right = recalled || chance(1.0 / std::max(1, pictures));
        Memory& m = memory_[id];
        if (recalled) {
            m.s *= 1 + kind_.growth * (1 - p);
        } else if (m.known) {
            m.s = std::max(kind_.s0, m.s / 2);
        } else if (chance(kind_.learn)) {
            m = Memory{true, kind_.s0, t};
        }
        m.t0 = m.known ? t : m.t0;
        return right;
    }

    // The word heard with its picture.
    void hear(const QString& id, double t)
    {
        Memory& m = memory_[id];
        if (!m.known) {
            if (chance(kind_.learn / 2))
                m = Memory{true, kind_.s0, t};
            return;
        }
        const double p = recall(id, t);
        m.s *= 1 + kind_.growth * (1 - p) / 3;
        m.t0 = t;
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    qsizetype draw(qsizetype bound)
    {
        return bound <= 1 ? 0 : std::uniform_int_distribution<qsizetype>(0, bound - 1)(rng_);
    }

private:
    ChildKind kind_;
    std::mt19937_64 rng_;
    QHash<QString, Memory> memory_;
};

const QString kChild = QStringLiteral("sim");
const QString kLang = QStringLiteral("en-GB");

struct Figures {
    int weekAt30 = 0, weekAt90 = 0, weekAt180 = 0;
    int lastWeekDay = -1;
    int weeksPassedYearOne = 0;
    int learnedAt90 = 0, learnedAt180 = 0;
    double recallAt90 = 0, recallAt180 = 0;
};

class Run {
public:
    Run(std::shared_ptr<const ContentRepository> repository, const ChildKind& kind, AgeBand band,
        quint64 seed)
        : repository_(std::move(repository)), band_(band), child_(kind, seed),
          random_(seededRandom(seed * 7919 + 1)),
          start_(QDateTime(QDate(2026, 1, 5), QTime(0, 0), Qt::LocalTime))
    {
        const QString folder = dir_.path();
        database_ = std::make_unique<AppDatabase>([folder] { return folder; });
        srs_ = std::make_shared<SrsService>(*database_, [this] { return now_; });
        preferences_ = std::make_shared<Preferences>(folder + QStringLiteral("/prefs.ini"));
        curriculum_ = std::make_unique<CurriculumService>(preferences_, repository_, srs_);
        for (const auto& week : repository_->weeks())
            weekIndex_.insert(week.id, int(weekIndex_.size()));
    }

    Figures play(int days, int perDay)
    {
        Figures figures;
        const int lastWeek = int(weekIndex_.size()) - 1;
        for (int day = 0; day < days; ++day) {
            for (int a = 0; a < perDay; ++a) {
                now_ = start_.addSecs(qint64(day) * 86400 + 17 * 3600 + a * 2 * 3600);
                const int before = weekNumber();
                adventure();
                // Reached after any adventure: with two a day a lap can pass it before evening.
                if (figures.lastWeekDay < 0 && weekNumber() == lastWeek)
                    figures.lastWeekDay = day + 1;
                if (day < 365 && weekNumber() != before) {
                    ++figures.weeksPassedYearOne;
                    if (qEnvironmentVariableIsSet("LEARNING_SIM_TRACE"))
                        std::printf("  day %d: week %d -> %d\n", day + 1, before + 1,
                                    weekNumber() + 1);
                }
            }
            const int week = weekNumber();
            if (day + 1 == 30)
                figures.weekAt30 = week + 1;
            if (day + 1 == 90) {
                figures.weekAt90 = week + 1;
                measure(day, figures.learnedAt90, figures.recallAt90);
            }
            if (day + 1 == 180) {
                figures.weekAt180 = week + 1;
                measure(day, figures.learnedAt180, figures.recallAt180);
            }
        }
        return figures;
    }

private:
    double simDay() const { return double(start_.secsTo(now_)) / 86400.0; }
    void tick(int seconds) { now_ = now_.addSecs(seconds); }

    int weekNumber() const
    {
        const auto week = curriculum_->currentWeek(kChild);
        return week ? weekIndex_.value(week->id) : 0;
    }

    // What the progress page calls learned, and the child's true recall of those words, at the
    // evening of `day`.
    void measure(int day, int& learned, double& meanRecall)
    {
        now_ = start_.addSecs(qint64(day) * 86400 + 20 * 3600);
        const QList<WordProgress> words = srs_->rememberedWords(kChild, kLang);
        learned = int(words.size());
        double sum = 0;
        for (const auto& word : words)
            sum += child_.recall(word.itemId, simDay());
        meanRecall = learned ? sum / learned : 0;
    }

    QList<Item> wordsOf(const QString& themeId) const
    {
        return repository_->itemsForLanguage(themeId, kLang);
    }

    void adventure()
    {
        const auto week = curriculum_->currentWeek(kChild);
        std::optional<QString> songId = week ? week->songId : std::nullopt;
        std::optional<QString> missionId;
        if (week) {
            const auto missions = curriculum_->missionsOf(*week);
            if (!missions.isEmpty())
                missionId = missions.first().id;
        }
        // As the adventure screen plans it: the due words of every theme first.
        QStringList reviewIds;
        for (const Item& item : curriculum_->wordsToReview(kChild, kLang))
            if (repository_->themeOf(item.id))
                reviewIds.append(item.id);
        const QList<AdventureStop> stops =
            AdventurePlan::build(band_, missionId, random_, songId, week, reviewIds);
        for (const AdventureStop& stop : stops) {
            switch (stop.kind) {
            case AdventureStopKind::memory:
                memory(*stop.config);
                break;
            case AdventureStopKind::missing:
            case AdventureStopKind::follow:
                shown(*stop.config);
                break;
            case AdventureStopKind::whereIs:
                whereIs(*stop.config);
                break;
            case AdventureStopKind::basket:
                basket(*stop.config);
                break;
            case AdventureStopKind::review:
                review(*stop.config);
                break;
            case AdventureStopKind::song:
            case AdventureStopKind::mission:
                tick(120);
                break;
            }
        }
        QCoro::waitFor(curriculum_->advanceIfReady(kChild, kLang));
    }

    void hear(const Item& item)
    {
        QCoro::waitFor(srs_->recordExposure(kChild, item.id, kLang));
        child_.hear(item.id, simDay());
        tick(4);
    }

    // Find the pairs: every card turned about twice, each turn speaks its word.
    void memory(const GameConfig& config)
    {
        const QList<Item> pairs = repository_->pick(config.themeId, config.size / 2, {}, random_);
        for (int turn = 0; turn < 4; ++turn)
            for (const Item& item : pairs)
                hear(item);
    }

    // What's missing and follow me: the pictures of three rounds named once each.
    void shown(const GameConfig& config)
    {
        for (int round = 0; round < 3; ++round)
            for (const Item& item : repository_->pick(config.themeId, config.size, {}, random_))
                hear(item);
    }

    // Find the word until its first star (five finds).
    void whereIs(const GameConfig& config)
    {
        const QList<Item> items = wordsOf(config.themeId);
        if (items.size() < config.size)
            return;
        QString previous;
        const QStringList focus = curriculum_->weekWords(kChild);
        for (int find = 0; find < 5; ++find) {
            const auto target = chooseTarget(srs_->orderForPractice(items, kChild, kLang, focus),
                                             previous, config.size, random_);
            if (!target)
                return;
            previous = target->id;
            answer(*target, config.size);
        }
    }

    // The review: one round for each due word, in a scene of its own theme.
    void review(const GameConfig& config)
    {
        for (const QString& id : config.reviewItemIds) {
            const auto themeId = repository_->themeOf(id);
            const qsizetype words = themeId ? wordsOf(*themeId).size() : 0;
            if (words < 2)
                continue;
            answer(*repository_->item(id), int(std::min<qsizetype>(config.size, words)));
        }
    }

    void answer(const Item& target, int pictures)
    {
        const bool right = child_.test(target.id, simDay(), pictures);
        QCoro::waitFor(srs_->recordAnswer(kChild, target.id, kLang, right));
        tick(right ? 15 : 30);
    }

    // The basket until its first star (one round): the child knows colours and kinds, not words,
    // except the zero-knowledge child, who drops at random.
    void basket(const GameConfig& config)
    {
        const QList<Item> items = repository_->apart(wordsOf(config.themeId));
        const auto criterion = chooseCriterionWithMatch(
            repository_->basketCriteriaFor(config.themeId, kLang), items, {}, random_);
        if (!criterion)
            return;
        QList<Item> tray = trayFor(items, criterion->id, config.size, random_);
        const bool sorts = sorts_;
        while (anyMatches(tray, criterion->id)) {
            qsizetype pick = child_.draw(tray.size());
            if (sorts) {
                while (!tray.at(pick).tags.contains(criterion->id))
                    pick = child_.draw(tray.size());
            }
            const Item item = tray.at(pick);
            child_.hear(item.id, simDay());
            if (!item.tags.contains(criterion->id)) {
                tick(5);
                continue;
            }
            tray.removeAt(pick);
            QCoro::waitFor(srs_->recordExposure(kChild, item.id, kLang));
            tick(6);
        }
    }

public:
    void setSorts(bool sorts) { sorts_ = sorts; }

private:
    std::shared_ptr<const ContentRepository> repository_;
    AgeBand band_;
    SimChild child_;
    RandomSource random_;
    QDateTime start_;
    QDateTime now_;
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/lunaroo-sim-XXXXXX")};
    std::unique_ptr<AppDatabase> database_;
    std::shared_ptr<SrsService> srs_;
    std::shared_ptr<Preferences> preferences_;
    std::unique_ptr<CurriculumService> curriculum_;
    QHash<QString, int> weekIndex_;
    bool sorts_ = true;
};

QString dayText(double day)
{
    return day < 0 ? QStringLiteral("  never") : QString::number(day, 'f', 0).rightJustified(7);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seeds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int days = argc > 2 ? std::max(180, atoi(argv[2])) : 540;
    const int perDay = argc > 3 ? std::max(1, atoi(argv[3])) : 1;
    // Short-lived files: a RAM disk when there is one, so the writes do not wait on a disk.
    if (QDir(QStringLiteral("/dev/shm")).exists())
        qputenv("TMPDIR", "/dev/shm");

    auto repository = std::make_shared<ContentRepository>();
    QCoro::waitFor(repository->load());

    std::printf("learning_sim: %d seeds, %d days, %d adventure(s) a day, %s\n", seeds, days, perDay,
                qPrintable(kLang));
    std::printf("%-5s %-9s %6s %6s %6s %8s %9s %7s %7s %7s %7s\n", "band", "child", "wk@30",
                "wk@90", "wk@180", "lastwk", "pass@yr1", "lrn@90", "rec@90", "lrn@180", "rec@180");
    for (const AgeBand band : {AgeBand::a23, AgeBand::a45, AgeBand::a67}) {
        for (const ChildKind& kind : kinds) {
            if (argc > 4 && std::strcmp(argv[4], kind.name) != 0)
                continue;
            double lastWeekDay = 0;
            int reachedLast = 0;
            double learned90 = 0, learned180 = 0, recall90 = 0, recall180 = 0;
            double w30 = 0, w90 = 0, w180 = 0, passed = 0;
            int recalled90 = 0, recalled180 = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                Run run(repository, kind, band, quint64(seed) * 1000003 + quint64(&kind - kinds));
                run.setSorts(kind.learn > 0);
                const Figures f = run.play(days, perDay);
                w30 += f.weekAt30;
                w90 += f.weekAt90;
                w180 += f.weekAt180;
                if (f.lastWeekDay >= 0) {
                    lastWeekDay += f.lastWeekDay;
                    ++reachedLast;
                }
                passed += f.weeksPassedYearOne;
                learned90 += f.learnedAt90;
                learned180 += f.learnedAt180;
                if (f.learnedAt90) {
                    recall90 += f.recallAt90;
                    ++recalled90;
                }
                if (f.learnedAt180) {
                    recall180 += f.recallAt180;
                    ++recalled180;
                }
            }
            const double n = seeds;
            // The last week's day is the mean over the seeds that reached it, shown only when
            // every seed did.
            const double last = reachedLast == seeds ? lastWeekDay / reachedLast : -1;
            std::printf("%-5s %-9s %6.1f %6.1f %6.1f %s %9.1f %7.1f %7.2f %7.1f %7.2f\n",
                        qPrintable(ageBandText(band)), kind.name, w30 / n, w90 / n, w180 / n,
                        qPrintable(dayText(last)), passed / n, learned90 / n,
                        recalled90 ? recall90 / recalled90 : 0.0, learned180 / n,
                        recalled180 ? recall180 / recalled180 : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
