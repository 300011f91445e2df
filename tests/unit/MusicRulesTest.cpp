// The music toys' rules without a screen: note names and colours (also below MIDI 0), the
// computer keyboard's notes and labels, the song engine in its modes, the song player's
// keyboard range and computer-key base, the spacing of notes when a song is listened to, the
// xylophone's bars, the languages an animal is told in, and song titles.
#include "music/KeyboardMapping.h"
#include "music/Lyrics.h"
#include "music/NoteNames.h"
#include "music/PianoLayout.h"
#include "music/SongEngine.h"
#include "music/SoundToys.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lunaroo;
using P = PhysicalKey;

namespace {

QList<SongNote> notesOf(const QList<int>& midis)
{
    QList<SongNote> notes;
    for (const int midi : midis)
        notes.append(SongNote{midi, 1.0});
    return notes;
}

} // namespace

TEST(NoteNames, NamesOctavesColoursAndBlackKeys)
{
    const struct {
        int midi;
        const char* full;
        QRgb colour;
        bool black;
    } cases[] = {
        {60, "Do4", 0xFFEE4F78, false},   {61, "Do#4", 0xFFD16A8B, true},
        {72, "Do5", 0xFFEE4F78, false},   {36, "Do2", 0xFFEE4F78, false},
        {64, "Mi4", 0xFFFFD447, false},   {65, "Fa4", 0xFF69B259, false},
        {70, "La#4", 0xFFA48CC9, true},   {71, "Si4", 0xFFF08FB0, false},
        {0, "Do-1", 0xFFEE4F78, false},   {-1, "Si-2", 0xFFF08FB0, false},
        {-11, "Do#-2", 0xFFD16A8B, true}, {-12, "Do-2", 0xFFEE4F78, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notes::fullName(c.midi), QString::fromLatin1(c.full)) << c.midi;
        EXPECT_EQ(notes::colour(c.midi), c.colour) << c.midi;
        EXPECT_EQ(notes::isBlack(c.midi), c.black) << c.midi;
        EXPECT_GE(notes::pitchClass(c.midi), 0);
        EXPECT_LT(notes::pitchClass(c.midi), 12);
    }
}

TEST(KeyboardMapping, EveryKeyPlaysItsNoteAboveTheBase)
{
    const struct {
        PhysicalKey key;
        int semitones;
    } cases[] = {
        {P::keyZ, 0},          {P::keyS, 1},    {P::keyX, 2},         {P::keyD, 3},
        {P::keyC, 4},          {P::keyV, 5},    {P::keyG, 6},         {P::keyB, 7},
        {P::keyH, 8},          {P::keyN, 9},    {P::keyJ, 10},        {P::keyM, 11},
        {P::comma, 12},        {P::keyL, 13},   {P::period, 14},      {P::semicolon, 15},
        {P::slash, 16},        {P::keyQ, 12},   {P::digit2, 13},      {P::keyW, 14},
        {P::digit3, 15},       {P::keyE, 16},   {P::keyR, 17},        {P::digit5, 18},
        {P::keyT, 19},         {P::digit6, 20}, {P::keyY, 21},        {P::digit7, 22},
        {P::keyU, 23},         {P::keyI, 24},   {P::digit9, 25},      {P::keyO, 26},
        {P::digit0, 27},       {P::keyP, 28},   {P::bracketLeft, 29}, {P::equal, 30},
        {P::bracketRight, 31},
    };
    QSet<PhysicalKey> seen;
    for (const auto& c : cases) {
        EXPECT_EQ(keyboard::midiFor(c.key, 60), 60 + c.semitones);
        EXPECT_EQ(keyboard::midiFor(c.key, 48), 48 + c.semitones);
        seen.insert(c.key);
    }
    EXPECT_EQ(seen.size(), 37);
    for (const PhysicalKey none :
         {P::arrowLeft, P::arrowRight, P::space, P::digit1, P::digit4, P::digit8, P::numpad1})
        EXPECT_EQ(keyboard::midiFor(none, 60), std::nullopt);
}

TEST(KeyboardMapping, LabelsShareTheNumbersTwoKeysReach)
{
    const QMap<int, QString> labels = keyboard::labelsFor(60);
    EXPECT_EQ(labels.value(60), "Z");
    EXPECT_EQ(labels.value(90), "ì");
    EXPECT_EQ(labels.value(72), ", Q");
    EXPECT_EQ(labels.value(73), "L 2");
    EXPECT_EQ(labels.value(74), ". W");
    EXPECT_EQ(labels.value(75), "ò 3");
    EXPECT_EQ(labels.value(76), "- E");
    EXPECT_EQ(labels.value(91), "+");

    const QMap<int, QString> low = keyboard::labelsFor(48);
    EXPECT_EQ(low.size(), 32); // 37 keys, five numbers shared
    EXPECT_EQ(low.firstKey(), 48);
    EXPECT_EQ(low.lastKey(), 79);
}

TEST(SongEngine, MagicPlaysTheSongsNoteWhateverKeyIsPressed)
{
    SongEngine engine(notesOf({60, 62, 64}));
    const QList<SongEngine::Press> presses{
        engine.press(10, SongMode::magic), engine.press(90, SongMode::magic),
        engine.press(60, SongMode::magic), engine.press(71, SongMode::magic)};
    using O = SongEngine::Outcome;
    EXPECT_EQ(presses,
              (QList<SongEngine::Press>{
                  {60, O::movedOn}, {62, O::movedOn}, {64, O::movedOn}, {71, O::afterEnd}}));
    EXPECT_TRUE(engine.isFinished());
    EXPECT_EQ(engine.expectedMidi(), std::nullopt);

    // From the start again.
    engine.restart();
    EXPECT_EQ(engine.expectedMidi(), 60);
    EXPECT_EQ(engine.press(61, SongMode::magic).midi, 60);
}

TEST(SongEngine, GuidedMovesOnlyOnTheRightKey)
{
    SongEngine engine(notesOf({60, 62}));
    EXPECT_EQ(engine.press(61, SongMode::guided),
              (SongEngine::Press{61, SongEngine::Outcome::wrongKey}));
    EXPECT_EQ(engine.expectedMidi(), 60);
    EXPECT_EQ(engine.press(60, SongMode::guided),
              (SongEngine::Press{60, SongEngine::Outcome::movedOn}));
    EXPECT_EQ(engine.expectedMidi(), 62);
}

TEST(SongEngine, UpcomingNotesAndAnEmptySong)
{
    QList<int> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append(60 + i);
    SongEngine engine(notesOf(twelve));
    EXPECT_EQ(engine.upcoming().size(), 8);
    for (int i = 0; i < 10; ++i)
        engine.press(0, SongMode::magic);
    EXPECT_EQ(engine.upcoming(), notesOf({70, 71}));

    const SongEngine empty({});
    EXPECT_TRUE(empty.isFinished());
    EXPECT_EQ(empty.expectedMidi(), std::nullopt);
    EXPECT_TRUE(empty.upcoming().isEmpty());
}

TEST(SongPlayerRules, KeyboardRangeAndComputerKeyBase)
{
    const struct {
        QList<int> notes;
        KeyboardRange expected;
    } ranges[] = {
        {{55, 79}, {48, 83}},
        {{60, 67, 64}, {60, 95}}, // within one octave: three octaves from its C
        {{62, 86}, {60, 95}},
        {{47, 50}, {36, 71}},
    };
    for (const auto& c : ranges)
        EXPECT_EQ(keyboardRangeFor(notesOf(c.notes)), c.expected) << c.notes.first();

    const struct {
        int offset, low, expected;
    } bases[] = {{0, 60, 60}, {-5, 60, 24}, {1, 60, 72}, {4, 60, 96}, {-1, 36, 24}};
    for (const auto& c : bases)
        EXPECT_EQ(computerKeyBase(c.offset, c.low), c.expected) << c.offset << "/" << c.low;
}

TEST(SongPlayerRules, ListeningSpacesNotesByTheirBeats)
{
    const struct {
        double bpm, beats;
        int expected;
    } cases[] = {{120, 1, 500}, {90, 1, 667}, {100, 0.5, 300}, {120, 2, 1000}, {90, 1.5, 1000}};
    for (const auto& c : cases) {
        Song song;
        song.bpm = c.bpm;
        EXPECT_EQ(song.durationMs(c.beats), c.expected) << c.bpm << " " << c.beats;
    }
}

TEST(PianoLayout, KeysLieWhereThePianoDrawsThem)
{
    // Do4 to Do5 on 800×200: eight white keys of 100, five black keys.
    const PianoLayout layout(60, 72, QSizeF(800, 200));
    EXPECT_EQ(layout.whiteCount(), 8);
    EXPECT_EQ(layout.keys().size(), 13);
    EXPECT_EQ(layout.keys().first(), (PianoKey{60, false, QRectF(1, 1, 98, 198)}));
    // Do#4 straddles the boundary between Do (0) and Re (1).
    EXPECT_EQ(layout.keys().at(8), (PianoKey{61, true, QRectF(69, 0, 62, 124)}));
    EXPECT_EQ(layout.keys().last().midi, 70);

    const struct {
        QPointF point;
        int expected;
    } cases[] = {
        {{50, 150}, 60},    // the lower part of Do
        {{100, 50}, 61},    // Do# at the boundary
        {{130, 50}, 61},    // within 0.31 of the boundary
        {{132, 50}, 62},    // just past it: Re
        {{100, 150}, 62},   // below the black keys: the white key under the finger
        {{299, 20}, 64},    // between Mi and Fa there is no black key: Mi
        {{301, 20}, 65},    // and Fa just after
        {{799.9, 100}, 72}, // the right edge of the last white key
        {{900, 100}, 72},   // beyond it, clamped
        {{-5, 100}, 60},    // before the first, clamped
        {{750, 20}, 72},    // no black key above the last Do within the range
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.midiAt(c.point), c.expected) << c.point.x() << "," << c.point.y();

    // A range ending on a black key's neighbour: Si3 to Do4 has no black key between them.
    EXPECT_EQ(PianoLayout(59, 60, QSizeF(200, 100)).midiAt(QPointF(100, 10)), 60);
    EXPECT_EQ(PianoLayout(61, 61, QSizeF(200, 100)).midiAt(QPointF(100, 10)), std::nullopt);
}

TEST(SoundToys, XylophoneBarsUnderTheFinger)
{
    // A column 800 tall: bars of 100.
    const struct {
        double y;
        int bar;
    } cases[] = {{0, 0}, {99.9, 0}, {100, 1}, {450, 4}, {799, 7}, {800, 7}, {-5, 0}, {2000, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(xylophone::barAt(c.y, 800), c.bar) << c.y;
    EXPECT_EQ(xylophone::barAt(10, 0), 0); // before the first layout
    EXPECT_DOUBLE_EQ(xylophone::widthShare(0), 1.0);
    EXPECT_DOUBLE_EQ(xylophone::widthShare(7), 1.0 - 7.0 / 18.0);
}

TEST(SoundToys, AnimalsAreToldInTheWordsModesLanguagesWithTheRegionalFallback)
{
    EXPECT_EQ(animals::languagesFor(WordsMode::native, TargetLanguage::ptBr), QStringList{"it-IT"});
    EXPECT_EQ(animals::languagesFor(WordsMode::target, TargetLanguage::ptBr), QStringList{"pt-BR"});
    EXPECT_EQ(animals::languagesFor(WordsMode::both, TargetLanguage::es419),
              (QStringList{"it-IT", "es-419"}));

    AnimalSound dog;
    dog.id = "dog";
    dog.verse =
        LocalizedText({{"it", "Il cane fa:"}, {"pt", "O cão faz:"}, {"pt-BR", "O cachorro faz:"}});
    dog.cry = LocalizedText({{"it", "Bau bau!"}, {"pt", "Ão, ão!"}, {"es", "¡Guau!"}});
    using Line = animals::Line;
    // pt-BR has its own verse and falls back to "pt" for the cry.
    EXPECT_EQ(animals::linesFor(dog, {"it-IT", "pt-BR"}),
              (QList<Line>{{"it-IT", "Il cane fa:", "Bau bau!"},
                           {"pt-BR", "O cachorro faz:", "Ão, ão!"}}));
    // A language with a cry but no verse (or none at all) is left out.
    EXPECT_EQ(animals::linesFor(dog, {"it-IT", "es-ES"}),
              (QList<Line>{{"it-IT", "Il cane fa:", "Bau bau!"}}));
    EXPECT_TRUE(animals::linesFor(dog, {"en-GB"}).isEmpty());
    EXPECT_EQ(animals::noteFor(0), 60);
    EXPECT_EQ(animals::noteFor(3), 66);
}

TEST(SoundToys, SongTitlesFallBackToItalianThenTheId)
{
    Song song;
    song.id = "ciranda";
    song.title = LocalizedText({{"it", "Girotondo"}, {"en", "Ring dance"}, {"he", "מעגל"}});
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"en", "Ring dance"},
                 {"it", "Girotondo"},
                 {"fr", "Girotondo"},
                 // A system that still reports the replaced code for Hebrew.
                 {"iw", "מעגל"}};
    for (const auto& c : cases)
        EXPECT_EQ(songTitle(song, c.language), c.title) << c.language;
    song.title = LocalizedText({{"en", "Ring dance"}});
    EXPECT_EQ(songTitle(song, "fr"), "ciranda");
}

namespace {
// "Twin-kle, twin-kle" / "lit-tle star": a pick-up note without words (0), a syllable held over
// two notes ("star" on 7 and 8).
QList<SongLyric> twinkle()
{
    return {{"Twin", 1, true}, {"kle, ", 2}, {"twin", 3}, {"kle, ", 4},
            {"lit", 5, true},  {"tle ", 6},  {"star", 7}};
}

QString textOf(const lyrics::Sung& sung)
{
    QString text;
    for (const SongLyric& syllable : sung.line)
        text += syllable.text;
    return text;
}
} // namespace

TEST(Lyrics, TheLineAndSyllableOfEachPosition)
{
    const struct {
        qsizetype position;
        QString line;
        int current;
    } cases[] = {
        {0, "Twinkle, twinkle, ", -1}, // the pick-up: the first line waits
        {1, "Twinkle, twinkle, ", 0},  {4, "Twinkle, twinkle, ", 3},
        {5, "little star", 0},         {8, "little star", 2}, // the held note keeps its syllable
        {9, "little star", -1},                               // after the song
        {50, "little star", -1},
    };
    for (const auto& c : cases) {
        const lyrics::Sung sung = lyrics::at(twinkle(), c.position, 9);
        EXPECT_EQ(textOf(sung), c.line) << c.position;
        EXPECT_EQ(sung.current, c.current) << c.position;
    }
    EXPECT_TRUE(lyrics::at({}, 0, 9).line.isEmpty());
    // Words that point past the notes never index anything.
    EXPECT_EQ(lyrics::at({{"la", 40, true}}, 3, 9).current, -1);
}

TEST(Lyrics, TheLearnersLanguageThenItsBaseThenTheSongsOwn)
{
    Song song;
    song.language = QStringLiteral("fr");
    song.lyrics = QList<QPair<QString, QList<SongLyric>>>{
        {"en", {{"Are", 0, true}}}, {"es-419", {{"Mar", 0, true}}}, {"fr", {{"Frè", 0, true}}}};
    const struct {
        const char* target;
        const char* first;
    } cases[] = {
        {"en-GB", "Are"}, {"en-US", "Are"}, {"es-419", "Mar"}, {"es-ES", "Frè"}, {"pt-BR", "Frè"}};
    for (const auto& c : cases) {
        const auto chosen = lyrics::chosenFor(song, QString::fromLatin1(c.target));
        ASSERT_TRUE(chosen) << c.target;
        EXPECT_EQ(chosen->first().text, QString::fromUtf8(c.first)) << c.target;
    }
    song.language.clear();
    EXPECT_FALSE(lyrics::chosenFor(song, "pt-BR"));
    song.lyrics.reset();
    EXPECT_FALSE(lyrics::chosenFor(song, "en-GB"));
}

TEST(Lyrics, TheChildsOwnItalianComesBeforeTheSongsLanguage)
{
    // GIVEN a French song with English and Italian words, WHEN a learner of Portuguese opens
    // it, THEN the Italian words the child knows are shown, not the French ones.
    Song song;
    song.language = QStringLiteral("fr");
    song.lyrics = QList<QPair<QString, QList<SongLyric>>>{
        {"fr", {{"Frè", 0, true}}}, {"en", {{"Are", 0, true}}}, {"it", {{"Fra", 0, true}}}};
    const struct {
        const char* target;
        const char* first;
    } cases[] = {{"en-US", "Are"}, {"pt-BR", "Fra"}, {"pt-PT", "Fra"}, {"es-419", "Fra"}};
    for (const auto& c : cases) {
        const auto chosen = lyrics::chosenFor(song, QString::fromLatin1(c.target));
        ASSERT_TRUE(chosen) << c.target;
        EXPECT_EQ(chosen->first().text, QString::fromUtf8(c.first)) << c.target;
    }
    // Italian without syllables is no choice: the song's own words stay.
    song.lyrics->last().second.clear();
    ASSERT_TRUE(lyrics::chosenFor(song, "pt-BR"));
    EXPECT_EQ(lyrics::chosenFor(song, "pt-BR")->first().text, QString::fromUtf8("Frè"));
}
