// Rules of Simon says without a screen: the next command is never the current one, every other
// command can come, and a single command comes again.
#include "common/RandomSource.h"
#include "games/SimonSaysGame.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lunaroo;

namespace {

QList<TprCommand> commands(const QStringList& ids)
{
    QList<TprCommand> list;
    for (const QString& id : ids)
        list.append(TprCommand{id, QStringLiteral("🙂"), {}});
    return list;
}

} // namespace

TEST(SimonSaysRules, TheNextCommandIsNeverTheCurrentOne)
{
    const QList<TprCommand> three = commands({"jump", "clap", "spin"});
    const RandomSource random = seededRandom(3);
    QSet<QString> seen;
    QString current;
    for (int i = 0; i < 200; ++i) {
        const auto next = nextCommand(three, current, random);
        ASSERT_TRUE(next);
        EXPECT_NE(three.at(*next).id, current);
        current = three.at(*next).id;
        seen.insert(current);
    }
    EXPECT_EQ(seen.size(), 3); // every command comes
}

TEST(SimonSaysRules, EdgesOfTheCommandList)
{
    const struct {
        QStringList ids;
        const char* current;
        std::optional<qsizetype> expected;
    } cases[] = {
        {{}, "", std::nullopt},        {{"jump"}, "", 0},
        {{"jump"}, "jump", 0}, // the only command again
        {{"jump", "clap"}, "jump", 1}, {{"jump", "clap"}, "clap", 0},
        {{"jump", "clap"}, "gone", 0}, // the first draw of a fixed source
    };
    const RandomSource first = [](qsizetype) { return qsizetype(0); };
    for (const auto& c : cases)
        EXPECT_EQ(nextCommand(commands(c.ids), QString::fromLatin1(c.current), first), c.expected)
            << c.ids.join(',').toStdString() << " after " << c.current;
}
