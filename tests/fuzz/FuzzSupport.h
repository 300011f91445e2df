// What every fuzz target shares: one Qt application with an event loop for the coroutines,
// quiet logging (the readers log every bad input) and a scratch folder.
#pragma once

#include "custom_themes/CustomThemeService.h"
#include "customization/LookService.h"
#include "learning/SrsService.h"
#include "rewards/RewardService.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <qcoro/qcorotask.h>

namespace lunaroo::fuzz {

// Call once from LLVMFuzzerInitialize.
void startQt(int* argc, char*** argv);
// A folder that lives as long as the process.
QString scratchFolder();
// Writes the bytes to the file, replacing it; aborts when it cannot (the run is useless then).
void writeFile(const QString& path, const QByteArray& bytes);

// Runs the task to its end and rethrows what it threw (QCoro's waitFor alone never returns
// when the task throws).
void run(QCoro::Task<> task);

// The services that start-up loads from the database, on a fixed clock.
struct StoredServices {
    explicit StoredServices(AppDatabase& database);
    // Loads them as start-up does, then stores an answer and a few stars as the first game does;
    // the first failure throws, as it does at start-up.
    QCoro::Task<> loadAndPlay();

    SrsService srs;
    RewardService rewards;
    LookService looks;
    CustomThemeService themes;
};

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace lunaroo::fuzz
