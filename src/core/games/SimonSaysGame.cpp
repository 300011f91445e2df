#include "SimonSaysGame.h"

namespace lunaroo {

std::optional<qsizetype> nextCommand(const QList<TprCommand>& commands, const QString& currentId,
                                     const RandomSource& random)
{
    QList<qsizetype> others;
    for (qsizetype i = 0; i < commands.size(); ++i)
        if (commands[i].id != currentId)
            others.append(i);
    if (others.isEmpty())
        return commands.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
    const RandomSource draw = random ? random : unpredictableRandom();
    return others.at(others.size() > 1 ? draw(others.size()) : 0);
}

} // namespace lunaroo
