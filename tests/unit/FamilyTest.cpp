// Family profiles: derived values, operations, the stored JSON and its reading rules.
#include "family/FamilyNotifier.h"
#include "preferences/Preferences.h"
#include "support/Profiles.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lunaroo;
using lunaroo::test::adult;
using lunaroo::test::child;

namespace {

class FamilyTest : public ::testing::Test {
protected:
    void store(const QString& text) { prefs->setString(QStringLiteral("family_v1"), text); }
    FamilyState stored() const { return FamilyStore(prefs).read(); }

    test::TempFolder folder;
    std::shared_ptr<Preferences> prefs = test::temporaryPreferences(folder);
};

} // namespace

TEST_F(FamilyTest, NoStoredValueIsTheEmptyFamily)
{
    const FamilyState family = stored();
    EXPECT_TRUE(family.profiles.isEmpty());
    EXPECT_TRUE(family.needsOnboarding());
    EXPECT_FALSE(family.activeChild().has_value());
    EXPECT_TRUE(family.sessionPlayers().isEmpty());
}

TEST_F(FamilyTest, FirstChildBecomesActiveAdultsNeverDo)
{
    FamilyNotifier family(prefs);
    family.upsert(adult("m"));
    EXPECT_TRUE(family.state().needsOnboarding()) << "adults alone still need onboarding";
    EXPECT_FALSE(family.state().activeChildId.has_value());

    family.upsert(child("a"));
    family.upsert(child("b", "Bo"));
    EXPECT_EQ(family.state().activeChildId, QStringLiteral("a"));
    EXPECT_FALSE(family.state().needsOnboarding());

    auto renamed = child("b", "Bruno");
    family.upsert(renamed);
    EXPECT_EQ(family.state().children().at(1).name, QStringLiteral("Bruno"));
    EXPECT_EQ(family.state().profiles.size(), 3);
}

TEST_F(FamilyTest, RemovingTheActiveChildFallsBackToTheFirstRemaining)
{
    FamilyNotifier family(prefs);
    family.upsert(child("a"));
    family.upsert(child("b"));
    family.upsert(child("c"));
    family.selectChild(QStringLiteral("b"));
    EXPECT_EQ(family.state().activeChild()->id, QStringLiteral("b"));

    family.remove(QStringLiteral("b"));
    EXPECT_FALSE(family.state().activeChildId.has_value());
    EXPECT_EQ(family.state().activeChild()->id, QStringLiteral("a"));

    family.selectChild(QStringLiteral("gone"));
    EXPECT_EQ(family.state().activeChild()->id, QStringLiteral("a"));

    family.remove(QStringLiteral("a"));
    family.remove(QStringLiteral("c"));
    EXPECT_FALSE(family.state().activeChild().has_value());
}

TEST_F(FamilyTest, SessionAdultsFollowProfileOrderAndAreCleanedOnRemove)
{
    FamilyNotifier family(prefs);
    family.upsert(child("k"));
    family.upsert(adult("m", "Mamma"));
    family.upsert(adult("p", "Papà"));
    family.toggleSessionAdult(QStringLiteral("p"));
    family.toggleSessionAdult(QStringLiteral("m"));
    family.toggleSessionAdult(QStringLiteral("ghost"));

    QStringList names;
    for (const auto& a : family.state().sessionAdults())
        names.append(a.name);
    EXPECT_EQ(names, (QStringList{"Mamma", "Papà"}));
    EXPECT_EQ(family.state().sessionPlayers().size(), 3);
    EXPECT_TRUE(isChild(family.state().sessionPlayers().first()));

    const QStringList before = family.state().sessionAdultIds;
    family.toggleSessionAdult(QStringLiteral("m"));
    family.toggleSessionAdult(QStringLiteral("m"));
    EXPECT_EQ(
        QSet<QString>(family.state().sessionAdultIds.begin(), family.state().sessionAdultIds.end()),
        QSet<QString>(before.begin(), before.end()));

    family.remove(QStringLiteral("p"));
    EXPECT_FALSE(family.state().sessionAdultIds.contains(QStringLiteral("p")));
}

TEST_F(FamilyTest, ChangesArePublishedBeforeTheyAreWritten)
{
    FamilyNotifier family(prefs);
    bool storedAtPublish = true;
    QObject::connect(&family, &FamilyNotifier::changed, [&] {
        storedAtPublish = prefs->getString(QStringLiteral("family_v1")).has_value();
    });
    family.upsert(child("a"));
    EXPECT_FALSE(storedAtPublish);
    EXPECT_EQ(stored(), family.state());
}

TEST_F(FamilyTest, WritingAndReadingBackGivesAnEqualState)
{
    FamilyNotifier family(prefs);
    ChildProfile full = child("1700000000000000", "Zoë");
    full.avatarId = QStringLiteral("🦊");
    full.gender = GrammaticalGender::female;
    full.ageBand = AgeBand::a67;
    full.targetLangs = {QStringLiteral("en-GB")};
    full.activeTarget = QStringLiteral("en-GB");
    AdultProfile grandpa = adult("9", "Nonno");
    grandpa.role = AdultRole::grandpa;
    AdultProfile other = adult("10", "Lia");
    other.roleCustom = QStringLiteral("tata");
    family.upsert(full);
    family.upsert(grandpa);
    family.upsert(other);
    family.setSessionAdults({QStringLiteral("10")});
    EXPECT_EQ(stored(), family.state());
}

TEST_F(FamilyTest, StoredProfilesReadByTheRules)
{
    store(QStringLiteral(R"({"profiles":[{"id":"1","name":"Ada","avatarId":"🧒","ageBand":"2-3",
        "runtimeType":"child"}],"activeChildId":null})"));
    const FamilyState family = stored();
    ASSERT_EQ(family.children().size(), 1);
    const ChildProfile ada = family.children().first();
    EXPECT_EQ(ada.gender, GrammaticalGender::neutral);
    EXPECT_EQ(ada.nativeLang, QStringLiteral("it"));
    EXPECT_TRUE(ada.targetLangs.isEmpty());
    EXPECT_EQ(ada.ageBand, AgeBand::a23);
    EXPECT_TRUE(family.sessionAdultIds.isEmpty());

    const Json written = ada.toJson();
    QStringList keys;
    for (const auto& [key, value] : written.items())
        keys.append(QString::fromStdString(key));
    EXPECT_EQ(keys, (QStringList{"id", "name", "avatarId", "gender", "ageBand", "nativeLang",
                                 "targetLangs", "activeTarget", "runtimeType"}));
    EXPECT_TRUE(written.at("activeTarget").is_null());
}

TEST_F(FamilyTest, AnyBadProfileMakesTheWholeFamilyEmpty)
{
    const char* bad[] = {
        R"({"profiles":[{"id":"1","name":"A","avatarId":"x","ageBand":"2-3","runtimeType":"robot"}]})",
        R"({"profiles":[{"id":"1","name":"A","avatarId":"x","runtimeType":"child"}]})",
        R"({"profiles":[{"id":"1","name":"A","avatarId":"x","ageBand":"2-3","gender":"other","runtimeType":"child"}]})",
        R"({"profiles":[{"id":"1","name":"A","avatarId":"x","role":"cousin","runtimeType":"adult"}]})",
        R"({"profiles":[{"id":1,"name":"A","avatarId":"x","runtimeType":"adult"}]})",
        R"({"profiles":["not an object"]})",
        R"({"profiles":[],"activeChildId":7})",
        R"({"profiles": )",
    };
    for (const char* text : bad) {
        store(QString::fromUtf8(text));
        EXPECT_TRUE(stored().profiles.isEmpty()) << text;
        // The unreadable text stays until the next change overwrites it.
        EXPECT_EQ(prefs->getString(QStringLiteral("family_v1")), QString::fromUtf8(text));
    }
}
