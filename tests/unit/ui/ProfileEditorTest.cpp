// The profile editor: its initial fields, what a save stores (and what it leaves out), the id
// of a new profile, and a refused write.
#include "features/family/ProfileEditor.h"
#include "preferences/Preferences.h"
#include "providers/Registry.h"
#include "support/Profiles.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::adult;
using lunaroo::test::child;

namespace {

const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
// kNow in microseconds, as text: 1700000000123 ms times 1000 gives 1700000000123000.
const QString kNowId = QStringLiteral("1700000000123000");

// Fixture whose registry is built at the first call of registry(), editor() or family(). Whatever
// the registry must find at its start, such as a stored family or other preferences, has to be in
// place before that call.
class ProfileEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Goes into the folder that registry() hands to its AssetReader, so the content is there
        // before a registry can look for it.
        test::copyFolder(test::fixture(QStringLiteral("content")),
                         assets.file(QStringLiteral("assets/content")));
    }

    // GIVEN a family stored before the registry starts.
    void givenFamily(const FamilyState& state) { FamilyStore(prefs).write(state); }

    // Built once and then reused, so the editors of one test share one family. The preferences are
    // handed over at that moment: assigning `prefs` afterwards leaves this registry with the
    // earlier ones. The clock stands still at kNow, which makes the ids of new profiles
    // predictable.
    Registry& registry()
    {
        if (!registry_)
            registry_ = std::make_unique<Registry>(RegistryOverrides{
                .sharedPreferences = prefs,
                .documentsFolder = [this] { return folder.path(); },
                .clock = [] { return kNow; },
                .assets = AssetReader(assets.path()),
            });
        return *registry_;
    }

    // An editor set up in the page's order: services, kind, then profile. Without a profile the
    // QVariant is invalid, which means a new one. The test owns the editor as a local, so it goes
    // before the fixture's registry does.
    std::unique_ptr<ProfileEditor> editor(bool editsChild, const QVariant& profile = {})
    {
        auto made = std::make_unique<ProfileEditor>();
        made->attach(ScreenServices::of(registry()));
        made->setEditsChild(editsChild);
        made->setProfile(profile);
        return made;
    }

    // Builds the registry if need be, so givenFamily() has to come before the first use of this.
    const FamilyState& family() { return registry().family(); }

    // The order of these members matters: `prefs` is made from `folder`, so the folder comes
    // first, and `registry_` comes last so that it is destroyed while the preferences and both
    // folders still exist.
    test::TempFolder folder;
    test::TempFolder assets;
    std::shared_ptr<Preferences> prefs = test::temporaryPreferences(folder);
    std::unique_ptr<Registry> registry_;
};

} // namespace

TEST_F(ProfileEditorTest, FieldsStartFromTheProfileOrTheDefaults)
{
    ChildProfile bea = child("5", "Bea");
    bea.avatarId = QStringLiteral("🦊");
    bea.ageBand = AgeBand::a67;
    bea.gender = GrammaticalGender::female;
    AdultProfile nonna = adult("9", "Nonna Pina");
    nonna.role = AdultRole::grandma;
    nonna.roleCustom = QStringLiteral("Pina");

    // Fields that the edited kind does not have are checked too and keep their defaults: a child
    // reads "other" as role, an adult "a45" as age band. A new child and a new adult differ only
    // in the avatar.
    const struct {
        const char* label;
        bool editsChild;
        QVariant profile;
        const char *name, *avatar, *ageBand, *gender, *role, *roleCustom;
    } cases[] = {
        {"new child", true, {}, "", "🧒", "a45", "neutral", "other", ""},
        {"new adult", false, {}, "", "🧑", "a45", "neutral", "other", ""},
        {"child", true, QVariant::fromValue(bea), "Bea", "🦊", "a67", "female", "other", ""},
        {"adult", false, QVariant::fromValue(nonna), "Nonna Pina", "🧑", "a45", "neutral",
         "grandma", "Pina"},
        // The other kind never fills in the form: it would be saved as this kind.
        {"adult in the child editor", true, QVariant::fromValue(nonna), "", "🧒", "a45", "neutral",
         "other", ""},
    };
    for (const auto& c : cases) {
        const auto made = editor(c.editsChild, c.profile);
        EXPECT_EQ(made->name(), QString::fromUtf8(c.name)) << c.label;
        EXPECT_EQ(made->avatar(), QString::fromUtf8(c.avatar)) << c.label;
        EXPECT_EQ(made->ageBand(), QString::fromLatin1(c.ageBand)) << c.label;
        EXPECT_EQ(made->gender(), QString::fromLatin1(c.gender)) << c.label;
        EXPECT_EQ(made->role(), QString::fromLatin1(c.role)) << c.label;
        EXPECT_EQ(made->roleCustom(), QString::fromUtf8(c.roleCustom)) << c.label;
    }
}

TEST_F(ProfileEditorTest, ABlankNameSavesNothing)
{
    // Empty, one space, and tabs mixed with spaces: a name counts as missing when nothing is left
    // after trimming.
    for (const char* name : {"", " ", "  \t  "}) {
        const auto made = editor(true);
        QSignalSpy saved(made.get(), &ProfileEditor::saved);
        made->setName(QString::fromLatin1(name));
        // A blank name alone raises no complaint; the flag waits for the first attempt to save.
        EXPECT_FALSE(made->nameMissing());
        EXPECT_FALSE(made->save()) << '"' << name << '"';
        EXPECT_TRUE(made->nameMissing()) << "the page says why";
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_TRUE(family().profiles.isEmpty());
        // Not even an empty family is written, so the key stays absent.
        EXPECT_FALSE(prefs->getString(QStringLiteral("family_v1")).has_value());
        // Once a save has been refused, the flag follows the typing: another blank name keeps it
        // up and a real name clears it without a new save.
        made->setName(QStringLiteral("  "));
        EXPECT_TRUE(made->nameMissing());
        made->setName(QStringLiteral("Mia"));
        EXPECT_FALSE(made->nameMissing());
    }
}

// The family has no active child at first, so this also covers the new child being chosen to play,
// and a later one not taking that place.
TEST_F(ProfileEditorTest, ANewChildGetsTheClocksIdAndBecomesActive)
{
    // GIVEN a family with a grown-up only
    givenFamily(FamilyState{{adult("m", "Mamma")}, {}, {}});
    const auto made = editor(true);
    QSignalSpy saved(made.get(), &ProfileEditor::saved);

    // WHEN a child is typed in with spaces around the name and saved
    made->setName(QStringLiteral("  Ada  "));
    made->setAvatar(QStringLiteral("🦊"));
    made->setAgeBand(QStringLiteral("a23"));
    made->setGender(QStringLiteral("male"));
    ASSERT_TRUE(made->save());

    // THEN the child is stored after the adult, with the clock's microseconds as its id
    ChildProfile expected = child("", "Ada");
    // The helper is given an empty id because the editor takes the new one from the clock.
    expected.id = kNowId;
    expected.avatarId = QStringLiteral("🦊");
    expected.ageBand = AgeBand::a23;
    expected.gender = GrammaticalGender::male;
    ASSERT_EQ(family().profiles.size(), 2);
    EXPECT_EQ(std::get<ChildProfile>(family().profiles[1]), expected);
    EXPECT_EQ(family().activeChildId, kNowId);
    // Reads the preferences afresh, so the family in memory and the stored one must agree.
    EXPECT_EQ(FamilyStore(prefs).read(), family());
    ASSERT_EQ(saved.size(), 1);
    // The signal carries the profile first and then the name, already trimmed.
    EXPECT_EQ(saved[0][0].value<ChildProfile>(), expected);
    EXPECT_EQ(saved[0][1].toString(), QStringLiteral("Ada"));

    // AND a second child made at the same instant gets an id of its own
    const auto second = editor(true);
    second->setName(QStringLiteral("Bo"));
    ASSERT_TRUE(second->save());
    ASSERT_EQ(family().children().size(), 2);
    // The clock has not moved, so 1700000000123000 is taken and the next free number is used, one
    // higher.
    EXPECT_EQ(family().children()[1].id, QStringLiteral("1700000000123001"));
    EXPECT_EQ(family().activeChildId, kNowId) << "the first child stays active";
}

// A save rebuilds the profile from the editor's fields and keeps just the id and the place in the
// list. The values set here beyond those fields show what that costs.
TEST_F(ProfileEditorTest, EditingKeepsTheIdAndPlaceAndDropsWhatThePageDoesNotShow)
{
    ChildProfile ada = child("1", "Ada");
    ada.targetLangs = {QStringLiteral("en")};
    ada.activeTarget = QStringLiteral("en");
    ada.nativeLang = QStringLiteral("fr");
    AdultProfile papa = adult("2", "Papà");
    papa.role = AdultRole::dad;
    papa.voiceNamePath = QStringLiteral("/voices/papa.wav");
    // The active child is Bo, who is not edited, so a save that selected its own profile would
    // show in the last check.
    givenFamily(FamilyState{{ada, papa, child("3", "Bo")}, QStringLiteral("3"), {}});

    const auto childEditor = editor(true, QVariant::fromValue(ada));
    childEditor->setName(QStringLiteral("Adele"));
    ASSERT_TRUE(childEditor->save());
    const auto adultEditor = editor(false, QVariant::fromValue(papa));
    adultEditor->setName(QStringLiteral("Babbo"));
    ASSERT_TRUE(adultEditor->save());

    ASSERT_EQ(family().profiles.size(), 3);
    // std::get throws if the entry has become the other kind, so this also checks that the kind is
    // kept.
    const auto& edited = std::get<ChildProfile>(family().profiles[0]);
    EXPECT_EQ(edited.id, QStringLiteral("1"));
    EXPECT_EQ(edited.name, QStringLiteral("Adele"));
    // The stored "fr" is gone: the rebuilt profile has the default "it".
    EXPECT_EQ(edited.nativeLang, QStringLiteral("it"));
    EXPECT_TRUE(edited.targetLangs.isEmpty());
    EXPECT_FALSE(edited.activeTarget.has_value());
    const auto& editedAdult = std::get<AdultProfile>(family().profiles[1]);
    EXPECT_EQ(editedAdult.id, QStringLiteral("2"));
    EXPECT_EQ(editedAdult.name, QStringLiteral("Babbo"));
    // The role is one of the editor's fields, so it survives; the voice path is not and is lost.
    EXPECT_EQ(editedAdult.role, AdultRole::dad);
    EXPECT_FALSE(editedAdult.voiceNamePath.has_value());
    EXPECT_EQ(family().activeChildId, QStringLiteral("3")) << "editing never changes who plays";
}

TEST_F(ProfileEditorTest, TheFreeTextRoleIsKeptOnlyForOther)
{
    // For "other" a blank text is stored as a present but empty string, while another role stores
    // no value at all. QString() compares equal to any empty string, so null or empty makes no
    // difference here.
    const struct {
        const char* role;
        const char* typed;
        std::optional<QString> stored;
    } cases[] = {
        {"other", "", QString()},
        {"other", "   ", QString()},
        {"other", "  Zia Tata ", QStringLiteral("Zia Tata")},
        {"grandpa", "Nonno Gigi", std::nullopt},
        {"mom", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto made = editor(false);
        made->setName(QStringLiteral("Pat"));
        // The text is typed before the role is chosen, so "Nonno Gigi" is dropped because of the
        // later choice of "grandpa".
        made->setRoleCustom(QString::fromUtf8(c.typed));
        made->setRole(QString::fromLatin1(c.role));
        ASSERT_TRUE(made->save());
        // The rows share one registry, so the family grows by an adult per row and the newest is
        // the last.
        const auto& stored = std::get<AdultProfile>(family().profiles.last());
        EXPECT_EQ(adultRoleText(stored.role), QString::fromLatin1(c.role));
        EXPECT_EQ(stored.roleCustom, c.stored) << c.role << " / " << c.typed;
        EXPECT_FALSE(family().activeChildId.has_value()) << "a grown-up never plays as the child";
    }
}

// Setters given text that names no value, or a null avatar, leave the field as it was, so the
// defaults of a new child must still be there.
TEST_F(ProfileEditorTest, UnknownChoicesAreIgnored)
{
    const auto made = editor(true);
    made->setAgeBand(QStringLiteral("2-3")); // the stored text, not the value name
    made->setGender(QStringLiteral("robot"));
    made->setRole(QStringLiteral("boss"));
    made->setAvatar(QString());
    EXPECT_EQ(made->ageBand(), QStringLiteral("a45"));
    EXPECT_EQ(made->gender(), QStringLiteral("neutral"));
    EXPECT_EQ(made->role(), QStringLiteral("other"));
    EXPECT_EQ(made->avatar(), QStringLiteral("🧒"));
}

TEST_F(ProfileEditorTest, ARefusedWriteIsLoggedAndTheProfileStaysForThisRun)
{
    // A plain file where the preferences need a folder: nothing can be created below it, so the
    // write fails.
    test::writeFile(folder.file(QStringLiteral("blocker")), "file");
    // Must happen before editor(), which builds the registry with these preferences.
    prefs = std::make_shared<Preferences>(folder.file(QStringLiteral("blocker/prefs.ini")));
    const auto made = editor(true);
    QSignalSpy saved(made.get(), &ProfileEditor::saved);
    made->setName(QStringLiteral("Ada"));

    // Started after the editor is made, so the one line counted comes from the save.
    test::LogCapture log;
    // The save still reports success and emits its signal, since the profile is in the family in
    // memory; the failed write shows in the log alone.
    EXPECT_TRUE(made->save());
    EXPECT_EQ(log.count(QStringLiteral("ProfileEditor: profilo non salvato (")), 1);
    EXPECT_EQ(family().children().size(), 1);
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(ProfileEditorTest, AvatarsFollowTheLoadedContent)
{
    const auto made = editor(true);
    QSignalSpy changed(made.get(), &ProfileEditor::avatarsChanged);
    EXPECT_TRUE(made->avatars().isEmpty());
    // Waits only while the content is loading. If it were already loaded, no further signal would
    // come and the wait would run out its 5000 ms.
    if (registry().contentState() == Registry::LoadState::loading) {
        ASSERT_TRUE(changed.wait(5000));
    }
    EXPECT_EQ(made->avatars(), registry().loadedContent().avatars());
    // value(0) gives an empty string for an empty list, so a missing avatar fails the check and
    // does not crash the test.
    EXPECT_EQ(made->avatars().value(0), QStringLiteral("🧒"));
}
