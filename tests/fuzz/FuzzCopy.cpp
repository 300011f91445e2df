// A family copy made of the input, as "Restore a copy" and --restore read it: checked, and when
// it passes, restored over a database and preferences of the family's own.
#include "FuzzSupport.h"
#include "db/AppDatabase.h"
#include "family/FamilyCopy.h"
#include "preferences/Preferences.h"

#include <QDir>
#include <QFile>

using namespace lunaroo;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz::scratchFolder();
    const QString copy = folder + QStringLiteral("/family.lunaroo");
    const QString home = folder + QStringLiteral("/home");
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    fuzz::writeFile(copy, fuzz::bytesOf(data, size));
    AppDatabase database([home] { return home; });
    Preferences preferences(home + QStringLiteral("/prefs.ini"));
    try {
        FamilyCopy::restore(copy, database, preferences, {QStringLiteral("window_state")});
        // What was restored opens as the app's own file.
        database.open();
        database.rewardRows().all();
    } catch (const std::exception&) {
    }
    database.close();
    return 0;
}
