// The home-made themes through the real screens: through the parental gate to the list, a new
// theme named and given four photos from the (fake) picker, words typed, voices recorded by
// holding the chip (let go, and slid off), the theme tried as a memory game whose cards show
// the photos, and deleted with every row and media gone.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "audio/FakeMicrophone.h"
#include "custom_themes/FakePhotoSource.h"
#include "db/AppDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::ada;

namespace {

// A small real photo of one colour, as the picker would read it from a file.
QByteArray photo(QColor colour)
{
    // Real JPEG bytes, so that whatever decodes the pick has a true image to work on. Each colour
    // gives different bytes, which keeps the photos of one theme distinct.
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

} // namespace

// QtTest runs all the functions on one object, so the harness is new for each but the photo source
// is not: what one function leaves in it, the next one finds.
class CustomThemesTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // This has to come first, as the lines below use the harness. The family and the photo
        // source are in place before harness->start(), which each test calls itself.
        AppFlow::init();
        FamilyStore(harness->overrides().sharedPreferences).write(FamilyState{{ada()}, {}, {}});
        harness->overrides().photoSource = photos;
    }

    void makeTryAndDeleteAThemeOfFourPhotos()
    {
        QVERIFY(harness->start());
        QVERIFY(throughTheGateToTheList());
        QVERIFY(!harness->find(QStringLiteral("themeCard_0")));

        // A new theme: nothing happens before it has a name.
        QVERIFY(harness->click(QStringLiteral("createThemeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("themeEditorPage")));
        QVERIFY(harness->settle());
        QVERIFY(!harness->find(QStringLiteral("deleteThemeButton")));
        QVERIFY(harness->click(QStringLiteral("addPhotoButton")));
        // Nothing can be waited for when nothing should happen, so the click gets a moment to do
        // harm before the check. The empty list also relies on this function running before others
        // that ask for photos.
        QTest::qWait(50);
        QVERIFY(photos->asked.isEmpty());

        QVERIFY(harness->typeText(QStringLiteral("themeNameField"), QStringLiteral("Casa")));
        QTest::keyClick(harness->window(), Qt::Key_Return);
        // This button was absent before the name was entered; its arrival is the sign that the
        // theme is now stored.
        QVERIFY(harness->waitForItem(QStringLiteral("deleteThemeButton")));
        QCOMPARE(themes().size(), 1);
        QCOMPARE(themes().first().name, QStringLiteral("Casa"));

        // Four photos, one of them after the camera failed; the hint goes with the fourth.
        photos->picks = {PhotoPick::picked(photo(Qt::red)), PhotoPick::picked(photo(Qt::green)),
                         PhotoPick::failed(QStringLiteral("No camera found")),
                         PhotoPick::picked(photo(Qt::blue)), PhotoPick::picked(photo(Qt::yellow))};
        // Uses up the first three picks: red, green and the failure. Two photos are in, so the
        // hint must still be there and the try button disabled.
        for (const char* button : {"addPhotoButton", "addPhotoButton", "takePhotoButton"})
            QVERIFY(addPhoto(QString::fromLatin1(button)));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("messageText"), "text").toString() ==
                   QStringLiteral("No camera found");
        }));
        QVERIFY(harness->find(QStringLiteral("photoHint")));
        QVERIFY(!harness->property(QStringLiteral("tryThemeButton"), "enabled").toBool());
        QVERIFY(addPhoto(QStringLiteral("takePhotoButton")));
        QVERIFY(addPhoto(QStringLiteral("addPhotoButton")));
        // Rows count from 0, so this is the fourth. Five picks with one failure make four rows:
        // the failed one leaves no gap.
        QVERIFY(harness->waitForItem(QStringLiteral("photoRow_3")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("photoHint")); }));
        // A row can exist before its picture is loaded, so its presence alone proves nothing about
        // the photo.
        QVERIFY(harness->waitFor(
            [&] { return harness->property(QStringLiteral("photo_3"), "ready").toBool(); }));

        // Words in Italian and in the language being learned.
        const QStringList words{"mela", "foglia", "mare", "sole"};
        for (int i = 0; i < words.size(); ++i)
            QVERIFY(harness->typeText(QStringLiteral("itWordField_%1").arg(i), words.at(i)));
        QVERIFY(harness->typeText(QStringLiteral("targetWordField_0"), QStringLiteral("apple")));
        // Read back from the service and not from the page, to show that the words were stored and
        // not merely displayed. The test sends no Return after them.
        const auto items = harness->registry().customThemeService().itemsOf(themes().first().id);
        QCOMPARE(items.size(), 4);
        const auto stored = harness->registry().customThemeService().wordsOf(items.first().id);
        QCOMPARE(stored.exact(QStringLiteral("it")), std::optional<QString>("mela"));
        QCOMPARE(stored.exact(QStringLiteral("en-GB")), std::optional<QString>("apple"));

        // A voice for the first photo: held, spoken, let go.
        QVERIFY(!harness->find(QStringLiteral("playVoiceButton_0")));
        QVERIFY(harness->press(QStringLiteral("recordChip_0")));
        // The microphone pointer is tested first because it may still be null before the first
        // recording. The sound is pushed only once the stream is open and the chip says so.
        QVERIFY(harness->waitFor([&] {
            return harness->microphone && harness->microphone->isStreaming() &&
                   harness->property(QStringLiteral("recordChip_0"), "text").toString() ==
                       QStringLiteral("I'm listening");
        }));
        harness->microphone->push(QByteArray(6000, 0x21));
        harness->release();
        QVERIFY(harness->waitForItem(QStringLiteral("playVoiceButton_0")));
        QVERIFY(!harness->microphone->isStreaming());
        QVERIFY(harness->registry().customThemeService().hasVoice(items.first().id));

        // Sliding off the chip of the second photo stops and stores too.
        QVERIFY(harness->press(QStringLiteral("recordChip_1")));
        QVERIFY(harness->waitFor([&] { return harness->microphone->isStreaming(); }));
        harness->microphone->push(QByteArray(6000, 0x22));
        QQuickItem* chip = harness->find(QStringLiteral("recordChip_1"));
        // 200 to the right of the chip's edge and 80 above its top, in window coordinates, with
        // the button still down.
        const QPoint away = chip->mapToScene(QPointF(chip->width() + 200, -80)).toPoint();
        QTest::mouseMove(harness->window(), away, 20);
        // The stored voice is awaited before the button is released: leaving the chip must be
        // enough to end the recording.
        QVERIFY(harness->waitForItem(QStringLiteral("playVoiceButton_1")));
        QVERIFY(!harness->microphone->isStreaming());
        // Sent only now, so that the window is not left with a pressed button for the clicks that
        // follow. The label checked next shows that this late release started nothing new.
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, away);
        QCOMPARE(harness->property(QStringLiteral("recordChip_1"), "text").toString(),
                 QStringLiteral("Record the voice"));

        // The list shows it with its four photos, and opens it again.
        harness->registry().router().pop();
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents/themes")));
        QVERIFY(harness->settle());
        QVERIFY(harness->waitForItem(QStringLiteral("themeCard_0")));
        const QString subtitle =
            harness->property(QStringLiteral("themeCard_0"), "subtitle").toString();
        // Matched without the end of the word, so that the plural form does not matter.
        QVERIFY2(subtitle.startsWith(QStringLiteral("4 photo")), qPrintable(subtitle));
        QVERIFY(!subtitle.contains(QStringLiteral("At least 4")));
        QVERIFY(harness->click(QStringLiteral("themeCard_0")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents/themes/") + themes().first().id));
        QVERIFY(harness->settle());
        QCOMPARE(harness->property(QStringLiteral("themeNameField"), "text").toString(),
                 QStringLiteral("Casa"));

        // Tried as a memory game: six cards of the theme, its photos on their faces.
        QVERIFY(harness->scrollToEnd(QStringLiteral("themeEditorScroll")));
        QVERIFY(harness->click(QStringLiteral("tryThemeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("memoryGamePage")));
        // Cards count from 0: number 5 present and number 6 absent make exactly six.
        QVERIFY(harness->waitForItem(QStringLiteral("memoryCard5")));
        QVERIFY(!harness->find(QStringLiteral("memoryCard6")));
        QVERIFY(harness->click(QStringLiteral("memoryCard0")));
        QQuickItem* card = harness->find(QStringLiteral("memoryCard0"));
        QVERIFY(card->property("image").toString().startsWith(QStringLiteral("custom:img_ci_")));
        // Which photo the first card gets is not fixed, so its word is compared with all four.
        // With "mela" or "sole" the check passes alike.
        QVERIFY(words.contains(card->property("word").toString()));
        QVERIFY(harness->waitFor([&] { return showsPhoto(card); }));

        // Back to the editor, and the theme deleted from there.
        harness->registry().router().pop();
        // While the game page is still in the scene it could take the click meant for the editor,
        // so its removal is awaited before going on.
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("memoryGamePage")); }));
        QVERIFY(harness->settle());
        QVERIFY(harness->click(QStringLiteral("deleteThemeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmAction")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents/themes")));
        QVERIFY(harness->waitForItem(QStringLiteral("customThemesPage")));
        QVERIFY(harness->settle());
        QVERIFY(!harness->find(QStringLiteral("themeCard_0")));
        // The whole tables are checked, not the rows of one theme: this was the only theme, so an
        // item or a photo left without its owner shows up too.
        AppDatabase& db = harness->registry().appDatabase();
        QVERIFY(db.customThemeRows().all().isEmpty());
        QVERIFY(db.customItemRows().all().isEmpty());
        QVERIFY(db.customMediaRows().all().isEmpty());
    }

    // A photo that lands or a voice that is stored changes its own row only: the word being
    // typed keeps its field, its focus and its letters.
    void typingGoesOnWhileAPhotoLandsOrAVoiceIsStored()
    {
        QVERIFY(harness->start());
        QVERIFY(throughTheGateToTheList());
        QVERIFY(harness->click(QStringLiteral("createThemeButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("themeEditorPage")));
        QVERIFY(harness->settle());
        QVERIFY(harness->typeText(QStringLiteral("themeNameField"), QStringLiteral("Casa")));
        QTest::keyClick(harness->window(), Qt::Key_Return);
        QVERIFY(harness->waitForItem(QStringLiteral("deleteThemeButton")));
        // The first pick is used by addPhoto() just below, the second by the one held back.
        photos->picks = {PhotoPick::picked(photo(Qt::red)), PhotoPick::picked(photo(Qt::green))};
        QVERIFY(addPhoto(QStringLiteral("addPhotoButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("itWordField_0")));

        // From here a pick stays open until finishPick(), which gives the test time to type while
        // a photo is on its way.
        photos->holds = true;
        // A plain click and not addPhoto(), which waits for the button to be enabled again and so
        // for the pick to end.
        QVERIFY(harness->click(QStringLiteral("addPhotoButton")));
        QVERIFY(harness->waitFor([&] { return photos->waiting == 1; }));
        QVERIFY(harness->typeText(QStringLiteral("itWordField_0"), QStringLiteral("me")));
        // Kept to compare by address later: a list rebuilt for the new photo would have a new
        // field in this place, without the focus and the cursor of the old one.
        QQuickItem* field = harness->find(QStringLiteral("itWordField_0"));
        photos->finishPick();
        QVERIFY(harness->waitForItem(QStringLiteral("photoRow_1")));
        // Compared before the pointer is used again: if the field had been replaced, the test ends
        // here and never touches the old one.
        QCOMPARE(harness->find(QStringLiteral("itWordField_0")), field);
        QVERIFY(field->hasActiveFocus());
        // The keys go to the window, not to the field, so they arrive only where the focus is:
        // "me" plus these two letters must give "mela".
        QTest::keyClick(harness->window(), 'l');
        QTest::keyClick(harness->window(), 'a');
        QCOMPARE(field->property("text").toString(), QStringLiteral("mela"));

        // The second photo's voice, recorded while the first word stays as typed.
        QVERIFY(harness->scrollToEnd(QStringLiteral("themeEditorScroll")));
        QVERIFY(harness->press(QStringLiteral("recordChip_1")));
        QVERIFY(harness->waitFor(
            [&] { return harness->microphone && harness->microphone->isStreaming(); }));
        harness->microphone->push(QByteArray(6000, 0x21));
        harness->release();
        QVERIFY(harness->waitForItem(QStringLiteral("playVoiceButton_1")));
        // The same check for the voice: storing it must not rebuild the first row either.
        QCOMPARE(harness->find(QStringLiteral("itWordField_0")), field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("mela"));
        // Beyond the field on screen, the full word must have reached the store, including the
        // letters typed after the photo landed.
        const auto items = harness->registry().customThemeService().itemsOf(themes().first().id);
        QCOMPARE(harness->registry()
                     .customThemeService()
                     .wordsOf(items.first().id)
                     .exact(QStringLiteral("it")),
                 std::optional<QString>("mela"));
    }

private:
    bool throughTheGateToTheList()
    {
        // The steps run strictly from left to right and stop at the first that fails. The answer
        // is therefore read only after the gate has been held open, when there is a question to
        // answer.
        return harness->waitForItem(QStringLiteral("parentsButton")) && harness->settle() &&
               harness->click(QStringLiteral("parentsButton")) && harness->holdGate() &&
               harness->click(e2e::Harness::gateOption(harness->gateAnswer())) &&
               harness->waitForItem(QStringLiteral("parentsPage")) &&
               harness->click(QStringLiteral("themesLink")) &&
               harness->waitForItem(QStringLiteral("customThemesPage")) && harness->settle();
    }

    // Clicks an add button and waits until the page is no longer busy with the photo.
    bool addPhoto(const QString& button)
    {
        // Counted before the click because the list keeps growing. Without the wait for one more
        // request, the button could still be enabled from before the click and the last wait would
        // end too early. A failed pick also returns true: only the end of the work is checked, not
        // a new photo.
        const auto asked = photos->asked.size();
        return harness->click(button) &&
               harness->waitFor([&] { return photos->asked.size() == asked + 1; }) &&
               harness->waitFor([&] { return harness->property(button, "enabled").toBool(); });
    }

    // Asked anew at every call, so it reflects what is stored at that moment. first() on the
    // result needs a theme to exist: the tests call it only after the delete button has appeared.
    QList<CustomThemeRow> themes()
    {
        return harness->registry().customThemeService().themesOf(
            harness->registry().activeProfileId());
    }

    // Goes down the tree of visual children, so it finds the photo however deep the card nests it.
    // An item without the property gives an invalid value, which reads as false.
    static bool showsPhoto(QQuickItem* item)
    {
        if (item->property("showsPhoto").toBool())
            return true;
        // childItems() returns a new list at each call; both iterators must come from this one
        // copy.
        const auto children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), &CustomThemesTest::showsPhoto);
    }

    // Shared with the harness, so the tests can queue picks and hold them while the app uses the
    // same object.
    std::shared_ptr<FakePhotoSource> photos = std::make_shared<FakePhotoSource>();
};

// A full GUI application, since the harness opens the app's window inside this process.
QTEST_MAIN(CustomThemesTest)
#include "CustomThemesTest.moc"
