// Content load time: a generated 300-item set (16 themes, 10 songs) read from a folder, and the
// shipped set read from the compiled-in resources.
#include "content/ContentRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lunaroo;

namespace {

void write(const QString& path, const Json& json)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(QByteArray::fromStdString(json.dump()));
}

Json words(const std::string& base)
{
    return Json{{"it", base + "_it"},
                {"en", base + "_en"},
                {"es", base + "_es"},
                {"pt", base + "_pt"},
                {"en-US", base + "_us"}};
}

// Writes a content set of the given size below root/assets/content.
void makeContent(const QString& root, int itemCount)
{
    const QString content = root + QStringLiteral("/assets/content/");
    Json items = Json::array();
    for (int i = 0; i < itemCount; ++i) {
        const std::string id = "item" + std::to_string(i);
        items.push_back({{"id", id},
                         {"emoji", "🐱"},
                         {"word", words(id)},
                         {"tags", Json::array({"tag" + std::to_string(i % 12)})}});
    }
    write(content + u"items.json", {{"items", items}});
    const int themeCount = 16;
    Json themeIds = Json::array();
    for (int t = 0; t < themeCount; ++t) {
        const std::string id = "theme" + std::to_string(t);
        themeIds.push_back(id);
        Json ids = Json::array();
        for (int i = t; i < itemCount; i += themeCount)
            ids.push_back("item" + std::to_string(i));
        write(content + u"themes/" + QString::fromStdString(id) + u".json",
              {{"id", id}, {"icon", "🐾"}, {"label", words(id)}, {"itemIds", ids}});
    }
    write(content + u"themes_index.json", {{"themes", themeIds}});
    Json songIds = Json::array();
    for (int s = 0; s < 10; ++s) {
        const std::string id = "song" + std::to_string(s);
        songIds.push_back(id);
        Json notes = Json::array();
        for (int n = 0; n < 48; ++n)
            notes.push_back({{"midi", 60 + n % 12}, {"beats", 0.5}});
        write(content + u"songs/" + QString::fromStdString(id) + u".json",
              {{"id", id},
               {"title", words(id)},
               {"icon", "🎵"},
               {"bpm", 100},
               {"notes", notes},
               {"license", "Public domain (traditional)"}});
    }
    write(content + u"songs_index.json", {{"songs", songIds}});
    Json cosmetics = Json::object();
    for (const char* key : {"avatars", "cardBackColors", "cardBackSymbols", "cardBackPatterns",
                            "backgrounds", "cursors"}) {
        Json list = Json::array();
        for (int c = 0; c < 10; ++c)
            list.push_back({{"id", std::string(key) + std::to_string(c)},
                            {"asset", "⭐"},
                            {"starsRequired", c * 10}});
        cosmetics[key] = list;
    }
    write(content + u"cosmetics.json", cosmetics);
    Json commands = Json::array();
    for (int c = 0; c < 24; ++c)
        commands.push_back(
            {{"id", "c" + std::to_string(c)}, {"emoji", "👏"}, {"text", words("c")}});
    write(content + u"commands.json", {{"commands", commands}});
    Json tags = Json::array();
    for (int t = 0; t < 12; ++t)
        tags.push_back({{"id", "tag" + std::to_string(t)}, {"icon", "🔴"}, {"label", words("t")}});
    write(content + u"tags.json", {{"tags", tags}, {"prompt", words("{what}")}});
    write(content + u"animal_sounds.json", {{"animals", Json::array()}});
    Json weeks = Json::array();
    Json missions = Json::array();
    for (int w = 0; w < 20; ++w) {
        const std::string id = "a-" + std::to_string(w + 1);
        weeks.push_back({{"id", id},
                         {"ageBand", "4-5"},
                         {"themeId", "theme0"},
                         {"targetItemIds", Json::array({"item0", "item16"})},
                         {"chunks", Json::array({{{"id", id + "-c"}, {"text", words("c")}}})},
                         {"songId", "song0"}});
        missions.push_back(
            {{"id", id + "-m"}, {"weekId", id}, {"icon", "👋"}, {"text", words("m")}});
    }
    write(content + u"curriculum/cycleA.json", {{"weeks", weeks}});
    write(content + u"missions/cycleA.json", {{"missions", missions}});
    write(content + u"prompts.json", {{"prompts", {{"whereIs", words("{word}")}}}});
}

void BM_LoadGeneratedContent(benchmark::State& state)
{
    QTemporaryDir dir;
    makeContent(dir.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ContentRepository repository{AssetReader(dir.path())};
        QCoro::waitFor(repository.load());
        if (!repository.isLoaded())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(repository.allItemIds().size());
    }
}
BENCHMARK(BM_LoadGeneratedContent)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_LoadShippedContent(benchmark::State& state)
{
    if (!QFile::exists(QStringLiteral(":/assets/content/items.json"))) {
        state.SkipWithError("no shipped content in this build");
        return;
    }
    for (auto _ : state) {
        ContentRepository repository;
        QCoro::waitFor(repository.load());
        benchmark::DoNotOptimize(repository.allItemIds().size());
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
