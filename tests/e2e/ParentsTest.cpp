// The parents page through the real gate: every setting changed with the mouse is stored and
// in force at once (the play-time limit counts, reduced motion reaches every screen), the voice
// row and its sample, editing and deleting profiles (the last child's deletion leads to
// onboarding), and the licences page.
#include "AppFlow.h"
#include "support/Debian12Voices.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <qcoro/qcorotask.h>

using namespace lunaroo;
using lunaroo::test::ada;

class ParentsTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        now = QDateTime(QDate(2024, 3, 4), QTime(17, 0), Qt::LocalTime);
        harness->overrides().clock = [this] { return now; };
        tts().installed = {QStringLiteral("it-IT"), QStringLiteral("en-GB"),
                           QStringLiteral("es-ES")};
        if (QTest::currentTestFunction() ==
            QByteArrayLiteral("theParentsChooseAmongTheVoicesOfTheLanguage"))
            tts().voiceEntries = test::debian12Voices();
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{
                {ada(), test::adult(QStringLiteral("a1"), QStringLiteral("Zia"))}, {}, {}});
        QVERIFY(harness->start());
        QVERIFY(openParentsArea());
    }

    void showsTheFamilyAndTheCurrentSettings()
    {
        QCOMPARE(text(QStringLiteral("titleLabel")), QStringLiteral("Parents area"));
        QVERIFY(harness->find(QStringLiteral("profileRow_0")));
        QVERIFY(harness->find(QStringLiteral("profileRow_1")));
        QVERIFY(!harness->find(QStringLiteral("profileRow_2")));
        QCOMPARE(harness->property(QStringLiteral("profileRow_0"), "subtitle").toString(),
                 QStringLiteral("4-5 · neutral"));
        QCOMPARE(harness->property(QStringLiteral("profileRow_1"), "subtitle").toString(),
                 QStringLiteral("other"));
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("voiceStatus")) ==
                   QStringLiteral("System voice ready for English");
        }));
        QVERIFY(harness->property(QStringLiteral("playTime_0"), "selected").toBool());
        QVERIFY(harness->property(QStringLiteral("wordsMode_both"), "isCurrent").toBool());
    }

    void aLanguageWithoutAVoiceSaysSoAndTheSampleSpeaksInTheChosenOne()
    {
        QVERIFY(harness->click(QStringLiteral("languageBox")));
        QVERIFY(harness->click(QStringLiteral("language_pt-BR")));
        QCOMPARE(harness->registry().settings().targetLanguage, TargetLanguage::ptBr);
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("voiceStatus"))
                .startsWith(QStringLiteral("No system voice for Portuguese (Brazil)"));
        }));

        QVERIFY(harness->click(QStringLiteral("languageBox")));
        QVERIFY(harness->click(QStringLiteral("language_es-ES")));
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("voiceStatus")) ==
                   QStringLiteral("System voice ready for Spanish");
        }));
        QVERIFY(harness->click(QStringLiteral("tryVoiceButton")));
        QVERIFY(harness->waitFor([&] { return !tts().spoken.isEmpty(); }));
        QCOMPARE(tts().spoken.last(), QStringLiteral("¡Hola! ¿Jugamos juntos?"));
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("voiceStatus")) ==
                   QStringLiteral("System voice ready for Spanish\nVoice used: Test voice es-ES");
        }));
    }

    // The server listed its voices and then stopped speaking (it lost its sound device, or
    // died): the row says so at the first word that fails, and is ready again once one is heard.
    void theVoiceRowSaysTheVoiceIsNotAnsweringOnceAWordFails()
    {
        const QString ready = QStringLiteral("System voice ready for English");
        QVERIFY(harness->waitFor([&] { return text(QStringLiteral("voiceStatus")) == ready; }));
        tts().startDelay = std::chrono::milliseconds(-1);
        QVERIFY(harness->click(QStringLiteral("tryVoiceButton")));
        QVERIFY(harness->waitFor([&] {
            return text(QStringLiteral("voiceStatus"))
                .startsWith(QStringLiteral("The system voice is not answering"));
        }));
        tts().startDelay = std::chrono::milliseconds(0);
        QVERIFY(harness->click(QStringLiteral("tryVoiceButton")));
        QVERIFY(harness->waitFor(
            [&] { return text(QStringLiteral("voiceStatus")).startsWith(ready); }));
    }

    // Debian 12 with festival's voices: English (US) can be said by several; the best is used
    // until the parents choose another, which is stored and speaks from then on.
    void theParentsChooseAmongTheVoicesOfTheLanguage()
    {
        QVERIFY(harness->click(QStringLiteral("languageBox")));
        QVERIFY(harness->click(QStringLiteral("language_en-US")));
        QVERIFY(harness->waitFor([&] {
            return harness->find(QStringLiteral("systemVoiceBox")) &&
                   harness->property(QStringLiteral("systemVoiceRow"), "visible").toBool();
        }));
        QCOMPARE(harness->property(QStringLiteral("systemVoiceBox"), "displayText").toString(),
                 QStringLiteral("Automatic (cmu_us_slt_arctic_hts · festival)"));
        QVERIFY(harness->click(QStringLiteral("systemVoiceBox")));
        QVERIFY(harness->click(QStringLiteral("systemVoice_kal16")));
        QCOMPARE(harness->registry().settings().systemVoices.value(QStringLiteral("en-US")),
                 QStringLiteral("kal16"));
        QVERIFY(harness->waitFor([&] { return !tts().spoken.isEmpty(); }));
        QCOMPARE(tts().calls.filter(QStringLiteral("voice ")).last(),
                 QStringLiteral("voice kal16"));
        QCOMPARE(harness->property(QStringLiteral("systemVoiceBox"), "displayText").toString(),
                 QStringLiteral("kal16 · flite"));

        QVERIFY(harness->click(QStringLiteral("systemVoiceBox")));
        QVERIFY(harness->click(QStringLiteral("systemVoice_")));
        QVERIFY(harness->registry().settings().systemVoices.isEmpty());
    }

    void wordsModeVolumesAndReducedMotionAreStoredAtOnce()
    {
        QVERIFY(harness->click(QStringLiteral("wordsMode_native")));
        QCOMPARE(harness->registry().settings().wordsMode, WordsMode::native);
        QVERIFY(harness->property(QStringLiteral("wordsMode_native"), "isCurrent").toBool());

        QVERIFY(harness->click(QStringLiteral("effectsVolumeSlider")));
        const double effects = harness->registry().settings().effectsVolume;
        QVERIFY2(effects > 0.4 && effects < 0.6, QByteArray::number(effects));
        QCOMPARE(harness->registry().audioService().effectsVolume(), effects);

        QVERIFY(!harness->root().facade().reduceMotion());
        QVERIFY(harness->click(QStringLiteral("reduceMotionSwitch")));
        QVERIFY(harness->registry().settings().reduceMotion);
        QVERIFY(harness->property(QStringLiteral("reduceMotionSwitch"), "checked").toBool());
    }

    void aChosenPlayTimeLimitCountsFromThen()
    {
        QVERIFY(harness->click(QStringLiteral("playTime_20")));
        QCOMPARE(harness->registry().settings().sessionMinutes, std::optional(20));
        QVERIFY(harness->property(QStringLiteral("playTime_20"), "selected").toBool());
        QVERIFY(!harness->property(QStringLiteral("playTime_0"), "selected").toBool());

        SessionTimer& timer = harness->registry().sessionTimer();
        now = now.addSecs(19 * 60);
        timer.tick();
        QVERIFY(!timer.isOver());
        now = now.addSecs(60);
        timer.tick();
        QVERIFY(timer.isOver());
        // The parents' pages are not busy: the good-night screen covers them too.
        QVERIFY(harness->waitForItem(QStringLiteral("goodNightScreen")));
    }

    void editingAProfileComesBackToTheRenamedRow()
    {
        QVERIFY(harness->click(QStringLiteral("editProfile_0")));
        QVERIFY(harness->waitForItem(QStringLiteral("profileEditorPage")));
        QVERIFY(harness->typeText(QStringLiteral("nameField"), QStringLiteral("na")));
        QVERIFY(harness->click(QStringLiteral("saveButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents")));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("profileRow_0"), "title").toString() ==
                   QStringLiteral("Adana");
        }));
        QCOMPARE(harness->registry().family().profiles.size(), 2);
    }

    // The file dialogs are the desktop's: the page's controller gets what they would give.
    void aCopySavedThenRestoredBringsBackTheFamilyAndItsStars()
    {
        auto* page = harness->find(QStringLiteral("parentsPage"));
        QVERIFY(page);
        auto* familyData = page->property("familyData").value<QObject*>();
        QVERIFY(familyData);
        QVERIFY(harness->find(QStringLiteral("saveCopyRow")));
        QVERIFY(harness->find(QStringLiteral("restoreCopyRow")));
        const QString ada = harness->registry().activeProfileId();
        QCoro::waitFor(harness->registry().rewardService().grantStars(ada, 3, {}));

        const QString file = QDir(harness->dataPath()).filePath(QStringLiteral("family.lunaroo"));
        QMetaObject::invokeMethod(familyData, "save", Q_ARG(QUrl, QUrl::fromLocalFile(file)));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("messageText"), "text")
                .toString()
                .startsWith(QStringLiteral("Copy saved in"));
        }));
        QVERIFY(QFile::exists(file));

        // Later the family changes: a star more, a grown-up removed.
        QCoro::waitFor(harness->registry().rewardService().grantStars(ada, 1, {}));
        QVERIFY(harness->click(QStringLiteral("deleteProfile_1")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(
            harness->waitFor([&] { return harness->registry().family().profiles.size() == 1; }));

        // A file that is no copy is refused with its reason.
        const QString other = QDir(harness->dataPath()).filePath(QStringLiteral("notes.txt"));
        {
            QFile notes(other);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write(QByteArray(4096, 'x'));
        }
        QMetaObject::invokeMethod(familyData, "check", Q_ARG(QString, other));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("messageText"), "text").toString() ==
                   QStringLiteral("This file is not a Lunaroo copy");
        }));

        QMetaObject::invokeMethod(familyData, "check", Q_ARG(QString, file));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmMessage")));
        QVERIFY(harness->property(QStringLiteral("confirmMessage"), "text")
                    .toString()
                    .contains(QStringLiteral("3 stars")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitFor([&] {
            return harness->property(QStringLiteral("messageText"), "text").toString() ==
                   QStringLiteral("The copy is back in place.");
        }));
        QCOMPARE(harness->registry().family().profiles.size(), 2);
        QVERIFY(harness->waitForItem(QStringLiteral("profileRow_1")));
        QCOMPARE(harness->registry().rewardService().stars(ada), 3);
        // What the restore replaced is kept, apart from the day's own copy.
        const QStringList copies = harness->registry().automaticCopies();
        QCOMPARE(std::count_if(copies.cbegin(), copies.cend(), &Registry::keptBeforeRestore), 1);
    }

    // The day's automatic copy lands while the page is showing: "Restore a copy" lists it above
    // the file picker, and choosing it asks before anything changes.
    void theRestoreChooserListsTheAutomaticCopiesAboveTheFilePicker()
    {
        QVERIFY(harness->waitForItem(QStringLiteral("restoreCopyRow")));
        // The first frame's own daily copy, if it is still being written.
        (void)harness->waitFor([&] { return !harness->registry().automaticCopies().isEmpty(); },
                               3000);
        const auto before = harness->registry().automaticCopies().size();
        now = now.addSecs(60); // copies are named by the minute and second they were made
        harness->registry().keepAutomaticCopyNow();
        QCOMPARE(harness->registry().automaticCopies().size(), before + 1);
        QVERIFY(harness->click(QStringLiteral("restoreCopyRow")));
        QVERIFY(harness->waitForItem(QStringLiteral("automaticCopy_%1").arg(before)));
        QVERIFY(harness->find(QStringLiteral("chooseCopyFileButton")));
        QVERIFY(harness->property(QStringLiteral("automaticCopy_0"), "title")
                    .toString()
                    .startsWith(QStringLiteral("Automatic copy of ")));
        QVERIFY(harness->click(QStringLiteral("automaticCopy_0")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmMessage")));
        QVERIFY(harness->click(QStringLiteral("confirmCancel")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("confirmMessage")); }));
        QCOMPARE(harness->registry().automaticCopies().size(), before + 1);
    }

    void deletingTheLastChildLeadsToOnboarding()
    {
        // The question names what goes; "Cancel" keeps everything.
        QVERIFY(harness->click(QStringLiteral("deleteProfile_1")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmMessage")));
        const QString question =
            harness->property(QStringLiteral("confirmMessage"), "text").toString();
        QVERIFY2(question.contains(QStringLiteral("will")), qPrintable(question));
        QVERIFY(harness->click(QStringLiteral("confirmCancel")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("confirmMessage")); }));
        QCOMPARE(harness->registry().family().profiles.size(), 2);

        QVERIFY(harness->click(QStringLiteral("deleteProfile_1")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("profileRow_1")); }));
        QCOMPARE(harness->location(), QStringLiteral("/parents"));

        QVERIFY(harness->click(QStringLiteral("deleteProfile_0")));
        QVERIFY(harness->waitForItem(QStringLiteral("confirmAction")));
        QVERIFY(harness->click(QStringLiteral("confirmAction")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/onboarding")));
        QVERIFY(harness->registry().family().profiles.isEmpty());
    }

    void theLicencesPageListsWhatTheAppIsMadeOf()
    {
        QVERIFY(harness->click(QStringLiteral("licencesLink")));
        QVERIFY(harness->waitForItem(QStringLiteral("licencesPage")));
        QCOMPARE(text(QStringLiteral("licencesAppName")), QStringLiteral("Lunaroo"));
        QVERIFY(harness->waitForItem(QStringLiteral("licenceHeading_0")));
        QCOMPARE(text(QStringLiteral("licenceHeading_0")), QStringLiteral("Fluent Emoji"));
        QStringList packages;
        for (const QVariant& row : harness->root().facade().licenses()) {
            if (row.toMap().value("heading").toBool())
                packages.append(row.toMap().value("text").toString());
        }
        for (const char* expected : {"Fluent Emoji", "Baloo 2", "Qt", "OpenAL Soft", "QCoro"})
            QVERIFY2(packages.contains(QLatin1String(expected)), expected);

        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitForLocation(QStringLiteral("/parents")));
    }

private:
    QString text(const QString& objectName) const
    {
        return harness->property(objectName, "text").toString();
    }

    QDateTime now;
};

QTEST_MAIN(ParentsTest)
#include "ParentsTest.moc"
