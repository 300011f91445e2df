// The content repository's own loader over one content file made of the input, the others
// small and valid: a load either fails with ContentError or gives content that can be played.
// The first byte chooses the file (FuzzContent.h, also used to make the seeds).
#include "FuzzContent.h"
#include "FuzzSupport.h"
#include "content/ContentRepository.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

QString root()
{
    return fuzz::scratchFolder() + QStringLiteral("/root");
}

QString shipped(const char* path)
{
    QFile file(QStringLiteral(LUNAROO_SOURCE_DIR "/assets/content/") + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return QString::fromUtf8(file.readAll());
}

// The valid stand-in for each file: one theme and one song as shipped, the lists empty.
QByteArray stub(std::size_t kind)
{
    static const QByteArray theme = shipped("themes/animals.json").toUtf8();
    static const QByteArray song = shipped("songs/hot_cross_buns.json").toUtf8();
    switch (kind) {
    case 0:
        return R"({"items":[]})";
    case 1:
        return R"({"themes":["t"]})";
    case 2:
        return theme;
    case 3:
        return R"({"songs":["s"]})";
    case 4:
        return song;
    default:
        return "{}";
    }
}

void put(std::size_t kind, const QByteArray& bytes)
{
    fuzz::writeFile(root() + u'/' + QLatin1String(fuzz::contentFiles[kind].stubPath), bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    for (const char* folder : {"themes", "songs", "curriculum", "missions"})
        QDir().mkpath(root() + QStringLiteral("/assets/content/") + QLatin1String(folder));
    for (std::size_t kind = 0; kind < fuzz::contentFiles.size(); ++kind)
        put(kind, stub(kind));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t kind = data[0] % fuzz::contentFiles.size();
    put(kind, fuzz::bytesOf(data + 1, size - 1));
    {
        ContentRepository repository{AssetReader(root() + u'/')};
        try {
            fuzz::run(repository.load());
        } catch (const ContentError&) {
        }
        if (repository.isLoaded()) {
            // What the games then ask of it.
            for (const ThemeSet& theme : repository.themes()) {
                (void)repository.pick(theme.id, 6, {}, seededRandom(1));
                (void)repository.basketCriteriaFor(theme.id, QStringLiteral("en-GB"));
            }
            (void)repository.commandsFor(QStringLiteral("es-419"));
            (void)repository.promptFor(QStringLiteral("pt-BR"));
        }
    }
    put(kind, stub(kind));
    return 0;
}
