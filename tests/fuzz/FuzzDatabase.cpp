// Opening a database file made of the input, as start-up does: the word progress, rewards,
// looks and custom themes load, or the first failure ends the load with an exception that
// start-up logs. Then the app goes on writing to it.
#include "FuzzSupport.h"
#include "db/AppDatabase.h"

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
    const QString path = folder + u'/' + QLatin1String(AppDatabase::fileName);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    fuzz::writeFile(path, fuzz::bytesOf(data, size));
    AppDatabase database([folder] { return folder; });
    try {
        fuzz::StoredServices services(database);
        fuzz::run(services.loadAndPlay());
    } catch (const std::exception&) {
    }
    database.close();
    return 0;
}
