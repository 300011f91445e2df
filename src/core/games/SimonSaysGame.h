// The rules of Simon says: which command comes next when the app chooses.
#pragma once

#include "common/RandomSource.h"
#include "content/ContentRecords.h"

#include <QList>
#include <optional>

namespace lunaroo {

// The index of the next command: drawn uniformly among the commands other than the current one
// (by id); the only command again when there is no other; none without commands.
std::optional<qsizetype> nextCommand(const QList<TprCommand>& commands, const QString& currentId,
                                     const RandomSource& random);

} // namespace lunaroo
