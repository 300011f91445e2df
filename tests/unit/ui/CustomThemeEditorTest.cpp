// The home-made themes' list and editor on a real registry with a fake photo picker and a fake
// microphone, without a window: when a theme comes into existence and under which name, photos
// from the picker (cancelled, failed, not an image, the twelfth), the 4-photo hint, words under
// Italian and the target language, press-and-hold recording, the memory game that tries the
// theme, deleting it with every photo and voice, and the list's subtitles in both languages.
#include "audio/WavFile.h"
#include "features/parents/CustomThemeEditorController.h"
#include "features/parents/CustomThemesController.h"
#include "games/GameConfig.h"
#include "l10n/Localization.h"
#include "support/Profiles.h"
#include "unit/ui/GameRegistryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::await;

namespace {

// Drives the editor and list controllers as their pages would and checks the outcome behind them,
// in the service, the database rows and the emitted signals. An editor is told its theme, attached
// to the registry's services and given a name. Only then can it store photos, and a voice needs a
// photo to belong to. The fake picker hands out queued picks and the fake microphone streams
// pushed bytes, so tests can stop either halfway. Steps that finish later are awaited or polled
// with a timeout, while the rest are checked at once.
const QString house = QString::fromUtf8("🏠");
const QString dog = QString::fromUtf8("🐶");
const QString car = QString::fromUtf8("🚗");

class CustomThemeEditorTest : public test::GameRegistryFixture {
protected:
    // Assertions read stored state through this service, so an editor that only changed its own
    // fields does not pass.
    CustomThemeService& service() { return registry->customThemeService(); }
    // Asks for the active profile on each call, so the answer changes as soon as another child
    // becomes active.
    QList<CustomThemeRow> themes() { return service().themesOf(registry->activeProfileId()); }
    // Tests compare this number before and after an action to see that a change was announced to
    // the rest of the app.
    int revision() { return registry->customThemeRevision(); }

    // As the page does: the route's theme ("" for a new one), then the app's services.
    void open(CustomThemeEditorController& editor, const QString& themeId)
    {
        editor.setOpenedThemeId(themeId);
        editor.attach(ScreenServices::of(*registry));
    }
    // An editor of a new theme already named and saved.
    std::unique_ptr<CustomThemeEditorController> givenNamedEditor(const QString& name = "Casa")
    {
        // On the heap, so that a test can destroy the editor at a chosen moment, as the one that
        // closes it mid-recording does with reset().
        auto editor = std::make_unique<CustomThemeEditorController>();
        open(*editor, QString());
        editor->setName(name);
        // Setting the name stores nothing by itself. Waiting here means that the theme exists and
        // themeId() is filled in when the editor is returned.
        await(editor->ensureTheme());
        return editor;
    }
    // Adds photos one at a time through the library, each pick queued just before it is consumed.
    // The editor needs a usable name first, otherwise the picker is not asked and the pick stays
    // queued. Colours start again from i = 0 on each call, so two calls with a count of 1 add the
    // same picture twice, and both count.
    void givenPhotos(CustomThemeEditorController& editor, int count)
    {
        for (int i = 0; i < count; ++i) {
            photos->picks.append(PhotoPick::picked(test::smallPhoto(QColor(10 * i, 90, 160))));
            await(editor.addPhotoFrom(PhotoOrigin::library));
        }
    }
    // An index past the end gives an empty id instead of a crash, because value() returns an
    // invalid QVariant that turns into an empty map and then an empty string.
    QString itemAt(const CustomThemeEditorController& editor, int index) const
    {
        return editor.items().value(index).toMap().value("id").toString();
    }
    // What the microphone hears while the chip is held: `bytes` of one sample value.
    void say(char sample, int bytes = 3000) { microphone->push(QByteArray(bytes, sample)); }
};

TEST_F(CustomThemeEditorTest, ANewThemeExistsOnlyOnceItHasANameAndIsSaved)
{
    CustomThemeEditorController editor;
    open(editor, QString());
    EXPECT_EQ(editor.icon(), house);
    EXPECT_FALSE(editor.exists());

    // Confirming an empty or blank name creates nothing.
    editor.confirmName();
    // Blank is treated like empty: the name is trimmed before it is judged.
    editor.setName("   ");
    editor.confirmName();
    // Choosing an icon is also a moment of saving, but without a name it only changes the icon
    // shown in the editor.
    editor.chooseIcon(dog);
    EXPECT_TRUE(themes().isEmpty());
    EXPECT_EQ(editor.icon(), dog);

    // A name, then an icon: one theme, trimmed, with that icon.
    const int before = revision();
    // setName() leaves the text as typed; it is the icon chosen next that saves, and the stored
    // name has lost its spaces on both sides.
    editor.setName("  Casa dei nonni ");
    editor.chooseIcon(dog);
    ASSERT_EQ(themes().size(), 1);
    EXPECT_EQ(themes().first().name, "Casa dei nonni");
    EXPECT_EQ(themes().first().icon, dog);
    EXPECT_EQ(editor.themeId(), themes().first().id);
    EXPECT_TRUE(editor.exists());
    EXPECT_GT(revision(), before);

    // Another icon renames the same theme; confirming the name again does too.
    editor.chooseIcon(car);
    // The icon chosen just before must survive this rename, which is why both fields are checked
    // afterwards.
    editor.setName("Casa");
    editor.confirmName();
    ASSERT_EQ(themes().size(), 1);
    EXPECT_EQ(themes().first().icon, car);
    EXPECT_EQ(themes().first().name, "Casa");
}

TEST_F(CustomThemeEditorTest, AnExistingThemeOpensWithItsNameAndKeepsItUnlessSaved)
{
    // The editor made here is destroyed at the end of the statement. The theme outlives it, so
    // what follows opens stored data and not leftovers of a live editor.
    const QString id = givenNamedEditor("Mare")->themeId();
    {
        CustomThemeEditorController editor;
        open(editor, id);
        EXPECT_EQ(editor.name(), "Mare");
        EXPECT_EQ(editor.themeId(), id);
        editor.setName("Montagna");
        // Left without confirming, choosing an icon or adding a photo.
    }
    EXPECT_EQ(themes().first().name, "Mare");

    CustomThemeEditorController editor;

    // A fresh editor shows the stored name again, so the unsaved one was dropped together with the
    // editor that held it.
    open(editor, id);
    EXPECT_EQ(editor.name(), "Mare");
    editor.setName("Montagna");
    // Adding a photo saves the pending name first, with no confirmName() in between.
    givenPhotos(editor, 1);
    EXPECT_EQ(themes().first().name, "Montagna");
    // The rename went to the opened theme; a save that ignored the opened id would leave two
    // themes here.
    EXPECT_EQ(themes().size(), 1);
}

TEST_F(CustomThemeEditorTest, AThemeThatIsGoneOpensAsANewOne)
{
    // Typing into a theme that no longer exists would be dropped without a word.
    CustomThemeEditorController editor;
    // No theme has this id, so the editor drops it and starts with an empty one. Keeping it would
    // aim later saves at a theme that is not there.
    open(editor, "custom_404");
    EXPECT_EQ(editor.themeId(), QString());
    EXPECT_FALSE(editor.exists());
    editor.setName("Giardino");
    // The first photo creates the theme from the name just typed and lands in it, all within one
    // call.
    givenPhotos(editor, 1);
    ASSERT_EQ(themes().size(), 1);
    EXPECT_EQ(editor.themeId(), themes().first().id);
    EXPECT_EQ(editor.photoCount(), 1);
}

TEST_F(CustomThemeEditorTest, AddingAPhotoWithNoNameAsksForTheNameAndAddsNothing)
{
    CustomThemeEditorController editor;
    open(editor, QString());
    // A pick is ready on purpose: the empty list of asked origins below then proves that the
    // picker was not consulted, rather than that it had nothing to give.
    photos->picks.append(PhotoPick::picked(test::smallPhoto()));
    QSignalSpy busy(&editor, &CustomThemeEditorController::busyChanged);
    EXPECT_FALSE(editor.nameMissing());
    await(editor.addPhotoFrom(PhotoOrigin::library));
    EXPECT_TRUE(editor.nameMissing()) << "the page says why";
    // Spaces are no name, so the warning stays, and the camera is refused in the same way as the
    // library.
    editor.setName("  ");
    await(editor.addPhotoFrom(PhotoOrigin::camera));
    EXPECT_TRUE(editor.nameMissing());
    EXPECT_TRUE(photos->asked.isEmpty());
    EXPECT_TRUE(themes().isEmpty());
    // The refusal comes before the page turns busy, so the buttons do not flicker.
    EXPECT_EQ(busy.count(), 0);
    editor.setName("Casa");
    // The warning goes as soon as a real name is typed, before anything is saved.
    EXPECT_FALSE(editor.nameMissing());
}

TEST_F(CustomThemeEditorTest, PhotosComeFromTheAskedOriginAndTheFourthEndsTheHint)
{
    auto editor = givenNamedEditor();
    CustomThemesController list;
    // Attached once, before any photo is added. The subtitles read below therefore show that the
    // list follows changes made in the editor.
    list.attach(ScreenServices::of(*registry));
    photos->picks = {PhotoPick::picked(test::smallPhoto()),
                     PhotoPick::picked(test::smallPhoto(Qt::blue))};
    await(editor->addPhotoFrom(PhotoOrigin::library));
    await(editor->addPhotoFrom(PhotoOrigin::camera));
    // The order matters as well as the content: each request passed on the origin it was given.
    EXPECT_EQ(photos->asked, (QList<PhotoOrigin>{PhotoOrigin::library, PhotoOrigin::camera}));
    givenPhotos(*editor, 1);

    // Three photos: the hint in the editor and in the list, nothing to try yet.
    EXPECT_EQ(editor->photoCount(), 3);
    EXPECT_TRUE(editor->showsHint());
    EXPECT_FALSE(editor->canTry());
    EXPECT_TRUE(list.themes()
                    .first()
                    .toMap()
                    .value("subtitle")
                    .toString()
                    .contains(CustomThemesController::fourPhotosHint()));
    // Below four photos the games' content does not know the theme at all, which matches what the
    // hint tells the grown-up.
    EXPECT_FALSE(registry->gameContent().isCustom(editor->themeId()));

    // The fourth photo flips four things together: the hint, the try button, the list's subtitle
    // and the theme's presence in the games. They must keep sharing one threshold.
    givenPhotos(*editor, 1);
    EXPECT_FALSE(editor->showsHint());
    EXPECT_TRUE(editor->canTry());
    EXPECT_FALSE(list.themes()
                     .first()
                     .toMap()
                     .value("subtitle")
                     .toString()
                     .contains(CustomThemesController::fourPhotosHint()));
    EXPECT_TRUE(registry->gameContent().isCustom(editor->themeId()));
    // Each photo's media is the stored, normalised JPEG.
    const QVariantMap first = editor->items().first().toMap();
    // The media is fetched by the id found in the row, so this also proves that rows point at
    // media that exists.
    const QImage stored = test::decode(*service().media(first.value("mediaId").toString()));
    EXPECT_EQ(stored.size(), QSize(512, 512));
}

TEST_F(CustomThemeEditorTest, TheAddButtonsCloseAtTheTwelfthPhoto)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 11);
    EXPECT_TRUE(editor->canAddPhoto());
    // Created after the eleventh photo, so it hears only what the twelfth causes.
    QSignalSpy availability(editor.get(), &CustomThemeEditorController::canAddPhotoChanged);
    givenPhotos(*editor, 1);
    EXPECT_EQ(editor->photoCount(), 12);
    EXPECT_FALSE(editor->canAddPhoto());
    // At least one, not exactly one: canAddPhoto() is also false while a photo is being picked, so
    // the number of changes is not fixed.
    EXPECT_GE(availability.count(), 1);

    // A thirteenth is not even asked for.
    photos->picks.append(PhotoPick::picked(test::smallPhoto()));
    // Taken after the limit is reached. The pick queued above stays unused, and an unchanged count
    // shows that the check comes before the picker opens.
    const auto asked = photos->asked.size();
    await(editor->addPhotoFrom(PhotoOrigin::library));
    EXPECT_EQ(photos->asked.size(), asked);
    EXPECT_EQ(editor->photoCount(), 12);

    // Removing one opens them again.
    editor->deleteItem(itemAt(*editor, 0));
    // Deleting takes effect at once, with nothing to await: 12 becomes 11 and the limit no longer
    // applies.
    EXPECT_EQ(editor->photoCount(), 11);
    EXPECT_TRUE(editor->canAddPhoto());
}

TEST_F(CustomThemeEditorTest, ThePageIsBusyWhileAPhotoIsPicked)
{
    auto editor = givenNamedEditor();
    photos->holds = true;
    // The page's own entry point, which returns without waiting. That lets the test look at the
    // editor while the held pick is still open.
    editor->addPhoto(CustomThemeEditorController::Library);
    ASSERT_EQ(photos->waiting, 1);
    EXPECT_TRUE(editor->busy());
    EXPECT_FALSE(editor->canAddPhoto());
    // A second tap meanwhile is not a second pick.
    editor->addPhoto(CustomThemeEditorController::Camera);
    // The camera tap was dropped, not queued for later: only the library request reached the
    // picker.
    EXPECT_EQ(photos->asked.size(), 1);

    // The grown-up cancels: nothing added, no message, the buttons open again.
    QSignalSpy messages(editor.get(), &CustomThemeEditorController::message);
    photos->finishPick();
    // The editor resumes after the pick ends, possibly not within finishPick() itself, so the
    // event loop gets up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->busy(); }, 2000));
    EXPECT_TRUE(editor->canAddPhoto());
    EXPECT_EQ(editor->photoCount(), 0);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CustomThemeEditorTest, WhatThePickerGivesDecidesWhatIsAddedAndWhatIsSaid)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString unreadable = QStringLiteral("This photo could not be opened");
    const struct {
        const char* name;
        PhotoPick pick;
        int photos;
        QString message;
    } cases[] = {
        {"a photo", PhotoPick::picked(test::smallPhoto()), 1, {}},
        {"a cancel", PhotoPick::cancelled(), 0, {}},
        {"no camera", PhotoPick::failed("No camera found"), 0, "No camera found"},
        {"refused", PhotoPick::failed("Camera access denied"), 0, "Camera access denied"},
        {"not an image", PhotoPick::picked("%PDF-1.4 not a photo"), 0, unreadable},
        {"a JPEG cut in its header", PhotoPick::picked(test::encode(image).left(40)), 0,
         unreadable},
        {"a JPEG cut in its data", PhotoPick::picked(test::encode(image).chopped(2)), 0,
         unreadable},
        {"nothing at all", PhotoPick::picked({}), 0, unreadable},
    };
    for (const auto& c : cases) {
        auto editor = givenNamedEditor(QString::fromLatin1(c.name));
        QSignalSpy messages(editor.get(), &CustomThemeEditorController::message);
        photos->picks.append(c.pick);
        await(editor->addPhotoFrom(PhotoOrigin::camera));
        EXPECT_EQ(editor->photoCount(), c.photos) << c.name;
        EXPECT_EQ(service().itemsOf(editor->themeId()).size(), c.photos) << c.name;
        EXPECT_EQ(messages.count(), c.message.isEmpty() ? 0 : 1) << c.name;
        if (!messages.isEmpty())
            EXPECT_EQ(messages.first().first().toString(), c.message) << c.name;
        EXPECT_FALSE(editor->busy()) << c.name;
        EXPECT_TRUE(editor->canAddPhoto()) << c.name;
    }
}

TEST_F(CustomThemeEditorTest, WordsAreStoredUnderItalianAndTheTargetLanguage)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    // The literals below rely on this code, so the test stops here if the default target language
    // differs.
    ASSERT_EQ(editor->targetCode(), "en-GB");

    // A new photo has only "it", and an empty one: the second field starts empty.
    EXPECT_EQ(editor->wordOf(item, "it"), "");
    // wordOf() gives the same empty text for an empty word and for a missing language. Telling
    // them apart takes exact() on the service, as at the end of this test.
    EXPECT_EQ(editor->wordOf(item, "en-GB"), "");

    QSignalSpy items(editor.get(), &CustomThemeEditorController::itemsChanged);
    const int before = revision();
    for (const QString& typed : {"g", "ga", "gatto", "gatto "})
        editor->setItemWord(item, "it", typed);
    editor->setItemWord(item, editor->targetCode(), "cat");
    // The last text typed had a trailing space, which is trimmed on storing.
    EXPECT_EQ(service().wordsOf(item).exact("it"), "gatto");
    EXPECT_EQ(service().wordsOf(item).exact("en-GB"), "cat");
    // Four Italian edits and one English edit make five. "gatto " counts too, although once
    // trimmed it equals the word already stored.
    EXPECT_EQ(revision(), before + 5);
    // Typing never remakes the rows, whose fields would lose what is being typed.
    EXPECT_EQ(items.count(), 0);

    // Emptying the second field removes the language again.
    editor->setItemWord(item, "en-GB", "  ");
    // No value, rather than an empty word: text made only of spaces removes the entry itself.
    EXPECT_FALSE(service().wordsOf(item).exact("en-GB").has_value());
}

// Every edit the disk refuses is told (the window then says "Could not save"), and the page
// shows what is stored: the icon goes back, the photo and its voice stay as they were.
TEST_F(CustomThemeEditorTest, EditsTheDiskRefusesAreToldAndNotShownAsSaved)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    QSignalSpy refused(registry.get(), &Registry::writeRefused);
    ASSERT_TRUE(test::refuseWrites(registry->appDatabase()));

    editor->chooseIcon(dog);
    EXPECT_EQ(editor->icon(), house);
    EXPECT_EQ(themes().first().icon, house);
    editor->setItemWord(item, "it", "gatto");
    EXPECT_EQ(service().wordsOf(item).exact("it"), "");
    photos->picks.append(PhotoPick::picked(test::smallPhoto(Qt::red)));
    QSignalSpy messages(editor.get(), &CustomThemeEditorController::message);
    await(editor->addPhotoFrom(PhotoOrigin::library));
    EXPECT_EQ(editor->photoCount(), 1);
    EXPECT_EQ(messages.count(), 0); // the database's own words are not for the page
    editor->deleteItem(item);
    EXPECT_EQ(editor->photoCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.count() >= 4; }, 2000));
}

TEST_F(CustomThemeEditorTest, HoldingTheChipRecordsTheVoiceAndLettingGoStoresIt)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 2);
    const QString first = itemAt(*editor, 0);

    await(editor->startRecording(first));
    EXPECT_EQ(editor->recordingItemId(), first);
    // Another chip pressed meanwhile does not take over.
    await(editor->startRecording(itemAt(*editor, 1)));
    EXPECT_EQ(editor->recordingItemId(), first);
    say(0x11);
    const int before = revision();
    // Letting go of another chip stops nothing.
    await(editor->finishRecording(itemAt(*editor, 1)));
    EXPECT_EQ(editor->recordingItemId(), first);
    await(editor->finishRecording(first));
    EXPECT_EQ(editor->recordingItemId(), QString());
    EXPECT_TRUE(service().hasVoice(first));
    EXPECT_TRUE(editor->items().first().toMap().value("hasVoice").toBool());
    EXPECT_FALSE(editor->items().last().toMap().value("hasVoice").toBool());
    EXPECT_GT(revision(), before);

    // Recording again keeps only the second recording.
    await(editor->startRecording(first));
    say(0x22, 4000);
    await(editor->finishRecording(first));
    EXPECT_EQ(service().media(CustomThemeService::voiceMediaId(first)),
              wavFromPcm16(QByteArray(4000, 0x22)));
    EXPECT_EQ(registry->appDatabase().customMediaRows().all().size(), 2 + 1);

    // Played through the recording player.
    const auto recordings = [&] {
        return std::count_if(audio->plays.cbegin(), audio->plays.cend(),
                             [](const auto& play) { return play.name.startsWith("rec_"); });
    };
    editor->playVoice(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordings() == 1; }, 2000));
    // Nothing to play for a photo without a voice.
    editor->playVoice(itemAt(*editor, 1));
    QTest::qWait(50);
    EXPECT_EQ(recordings(), 1);

    // A recording the sound engine cannot play is said, not swallowed.
    QSignalSpy messages(editor.get(), &CustomThemeEditorController::message);
    audio->failPlay = true;
    editor->playVoice(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.count() == 1; }, 2000));
    EXPECT_EQ(messages.first().first().toString(), "The recording could not be played");
}

TEST_F(CustomThemeEditorTest, LettingGoBeforeTheMicrophoneOpensStoresNothingAndTurnsItOff)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    // A tap too short to be a word stores nothing (and makes the recorder).
    await(editor->startRecording(item));
    // 100 bytes are 50 samples of 16 bits, against the 1500 that say() pushes by default.
    say(0x33, 100);
    await(editor->finishRecording(item));
    EXPECT_FALSE(service().hasVoice(item));
    // The fake exists only once a recording has been tried, and the next step needs it.
    ASSERT_NE(microphone, nullptr);

    // The microphone takes a moment to open, and the chip is let go meanwhile.
    microphone->holdsStart = true;
    editor->record(item);
    // The chip counts as recording only when the microphone is really open, not from the press.
    EXPECT_EQ(editor->recordingItemId(), QString());
    editor->stopRecording(item);
    microphone->finishStart();
    // One start for the short tap and one for this press. The microphone did open, and because the
    // chip had been released it was closed again right away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return microphone->starts == 2; }, 2000));
    EXPECT_FALSE(microphone->isStreaming());
    EXPECT_EQ(editor->recordingItemId(), QString());
    EXPECT_FALSE(service().hasVoice(item));

    // Held until it opens: recording.
    editor->record(item);
    microphone->finishStart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->recordingItemId() == item; }, 2000));
    EXPECT_TRUE(microphone->isStreaming());
}

TEST_F(CustomThemeEditorTest, ClosingTheEditorMidRecordingLetsTheMicrophoneGo)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    await(editor->startRecording(item));
    // Becomes null when the microphone is destroyed, where the fixture's plain pointer would
    // dangle after the reset.
    QPointer<FakeMicrophone> open(microphone);
    ASSERT_TRUE(open->isStreaming());
    // As many bytes as a stored voice has elsewhere in these tests, so the missing voice below is
    // due to closing and not to a recording that was too short.
    say(0x66);
    editor.reset();
    EXPECT_TRUE(open.isNull());
    EXPECT_FALSE(service().hasVoice(item));
}

TEST_F(CustomThemeEditorTest, AMicrophoneThatMayNotBeUsedRecordsNothing)
{
    microphonePermitted = false;
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    QSignalSpy recording(editor.get(), &CustomThemeEditorController::recordingChanged);
    QSignalSpy messages(editor.get(), &CustomThemeEditorController::message);
    await(editor->startRecording(item));
    await(editor->finishRecording(item));
    EXPECT_EQ(recording.count(), 0);
    EXPECT_EQ(microphone->starts, 0);
    EXPECT_FALSE(service().hasVoice(item));
    // The parent is told why instead of nothing.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.first().first().toString(),
              "No microphone was found: connect one to record.");
}

TEST_F(CustomThemeEditorTest, RemovingThePhotoBeingRecordedTurnsTheMicrophoneOff)
{
    auto editor = givenNamedEditor();
    givenPhotos(*editor, 1);
    const QString item = itemAt(*editor, 0);
    await(editor->startRecording(item));
    say(0x44);
    editor->deleteItem(item);
    // The photo goes at once, but the microphone may stop a little later, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !microphone->isStreaming(); }, 2000));
    EXPECT_EQ(editor->recordingItemId(), QString());
    EXPECT_EQ(editor->photoCount(), 0);
    // Both the photo's media and the unfinished voice are gone; a voice stored after the deletion
    // would belong to no item.
    EXPECT_TRUE(registry->appDatabase().customMediaRows().all().isEmpty());
}

TEST_F(CustomThemeEditorTest, TheSwitchAndTheTryConfigFollowTheTheme)
{
    auto editor = givenNamedEditor();
    EXPECT_FALSE(editor->useForLanguages());
    // Written straight to the service, with no separate save.
    editor->setUseForLanguages(true);
    EXPECT_TRUE(service().useForLanguages(editor->themeId()));
    EXPECT_TRUE(editor->useForLanguages());

    // The case without a child has to come first, because a child stays in the registry once
    // added. The last case upserts the same id "77" with another band, so tryConfig() must read
    // the band afresh on each call.
    const struct {
        std::optional<AgeBand> child;
        AgeBand band;
    } cases[] = {
        {std::nullopt, AgeBand::a45}, {AgeBand::a23, AgeBand::a23}, {AgeBand::a67, AgeBand::a67}};
    for (const auto& c : cases) {
        if (c.child)
            registry->familyNotifier().upsert(test::child("77", *c.child));
        // The theme has no photos here and still yields a config; whether it may be tried is
        // canTry()'s decision.
        const auto config = editor->tryConfig().value<GameConfig>();
        EXPECT_EQ(config.themeId, editor->themeId());
        EXPECT_EQ(config.size, 6);
        EXPECT_EQ(config.ageBand, c.band);
        EXPECT_EQ(config.playMode, PlayMode::together);
        EXPECT_EQ(config.followMode, FollowMode::child);
        EXPECT_TRUE(config.playerIds.isEmpty());
        EXPECT_TRUE(config.showWords);
    }
    EXPECT_EQ(editor->memoryPage(), "features/games/memory/MemoryGamePage.qml");
}

TEST_F(CustomThemeEditorTest, DeletingTheThemeTakesEveryPhotoAndVoiceOutOfTheDatabase)
{
    auto other = givenNamedEditor("Resta");
    givenPhotos(*other, 1);
    auto editor = givenNamedEditor("Va via");
    givenPhotos(*editor, 2);
    await(editor->startRecording(itemAt(*editor, 0)));
    say(0x55);
    await(editor->finishRecording(itemAt(*editor, 0)));
    // One photo of the theme that stays, plus two photos and one voice of the theme to delete.
    ASSERT_EQ(registry->appDatabase().customMediaRows().all().size(), 4);

    CustomThemesController list;

    list.attach(ScreenServices::of(*registry));
    ASSERT_EQ(list.themes().size(), 2);
    QSignalSpy closed(editor.get(), &CustomThemeEditorController::closed);
    editor->deleteTheme();
    // The signal arrives before deleteTheme() returns, so the page can leave at once.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(themes().size(), 1);
    // One row of each kind remains: the theme "Resta", its item and that item's photo. More would
    // mean orphans, fewer that the deletion reached into the other theme.
    EXPECT_EQ(registry->appDatabase().customThemeRows().all().size(), 1);
    EXPECT_EQ(registry->appDatabase().customItemRows().all().size(), 1);
    EXPECT_EQ(registry->appDatabase().customMediaRows().all().size(), 1);
    ASSERT_EQ(list.themes().size(), 1);
    EXPECT_EQ(list.themes().first().toMap().value("name"), "Resta");
}

TEST_F(CustomThemeEditorTest, TheListShowsTheActiveChildsThemesInOrder)
{
    // Made before the child exists, so it belongs to another profile and must not appear in her
    // list.
    givenNamedEditor("Anonimo");
    registry->familyNotifier().upsert(test::ada());
    CustomThemesController list;
    list.attach(ScreenServices::of(*registry));
    EXPECT_TRUE(list.themes().isEmpty());
    givenNamedEditor("Casa");
    auto editor = givenNamedEditor("Mare");
    editor->chooseIcon(dog);
    QStringList shown;
    // Icon and name are joined so that one comparison covers both along with the order, which is
    // that of creation although "Mare" was changed last.
    for (const QVariant& theme : list.themes())
        shown.append(theme.toMap().value("icon").toString() +
                     theme.toMap().value("name").toString());
    EXPECT_EQ(shown, (QStringList{house + "Casa", dog + "Mare"}));
}

TEST_F(CustomThemeEditorTest, SubtitlesCountPhotosInTheInterfacesPluralForms)
{
    // The separator belongs to the expected text, since the hint follows the count on the same
    // line.
    const QString hintEn = " · At least 4 photos are needed for the theme to show up in games";
    const QString hintIt = " · Servono almeno 4 foto perché il tema compaia nei giochi";
    // Zero has its own wording, English tells 1 from 3, and Italian "foto" does not change. The
    // pair 3 and 4 marks where the hint disappears.
    const struct {
        const char* language;
        int photos;
        QString subtitle;
    } cases[] = {
        {"en", 0, "No photos" + hintEn},
        {"en", 1, "1 photo" + hintEn},
        {"en", 3, "3 photos" + hintEn},
        {"en", 4, "4 photos"},
        {"en", 12, "12 photos"},
        {"it", 0, "Nessuna foto" + hintIt},
        {"it", 1, "1 foto" + hintIt},
        {"it", 3, "3 foto" + hintIt},
        {"it", 4, "4 foto"},
        {"it", 12, "12 foto"},
    };
    for (const auto& c : cases) {
        // A new one for each case, because subtitleFor() takes only a count and gets its language
        // from what is installed in the application.
        Localization localization;
        localization.install(*QCoreApplication::instance(), c.language);
        EXPECT_EQ(CustomThemesController::subtitleFor(c.photos).toStdString(),
                  c.subtitle.toStdString())
            << c.language << " " << c.photos;
    }
}

} // namespace
