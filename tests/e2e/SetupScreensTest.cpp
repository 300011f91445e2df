// The game setup screens in the real app: defaults by the child's age band on every visit, the
// Follow me choice named after the first grown-up playing, the basket's themes, and the start
// button opening the game with the config.
#include "AppFlow.h"
#include "support/Profiles.h"

#include "games/GameConfig.h"

#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;
using lunaroo::test::adult;

namespace {

ChildProfile bea()
{
    ChildProfile child;
    child.id = QStringLiteral("1700000000000002");
    child.name = QStringLiteral("Bea");
    child.ageBand = AgeBand::a67;
    return child;
}

} // namespace

class SetupScreensTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        AppFlow::init();
        FamilyStore(harness->overrides().sharedPreferences)
            .write(FamilyState{{bea(), adult("10", "Nonna"), adult("11", "Papà")},
                               bea().id,
                               {QStringLiteral("11"), QStringLiteral("10")}});
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
    }

    void everyVisitStartsFromTheDefaultsOfTheAgeBand()
    {
        QVERIFY(open(QStringLiteral("/games/memory"), QStringLiteral("memorySetup")));
        QVERIFY(selected(QStringLiteral("sizeChip_12")));
        QVERIFY(selected(QStringLiteral("themeChip_animals")));
        QVERIFY(selected(QStringLiteral("optionChip_together")));

        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->click(QStringLiteral("themeChip_sea")));
        QVERIFY(harness->click(QStringLiteral("optionChip_turns")));
        QVERIFY(selected(QStringLiteral("sizeChip_4")) &&
                selected(QStringLiteral("themeChip_sea")));
        QVERIFY(!selected(QStringLiteral("themeChip_animals")));
        QVERIFY(selected(QStringLiteral("optionChip_turns")));

        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("memorySetup")); }));
        QVERIFY(open(QStringLiteral("/games/memory"), QStringLiteral("memorySetup")));
        QVERIFY(selected(QStringLiteral("sizeChip_12")));
        QVERIFY(selected(QStringLiteral("themeChip_animals")));
        QVERIFY(selected(QStringLiteral("optionChip_together")));
    }

    void theOptionRowSaysWhatItChoosesNotItsFirstChoice()
    {
        const struct {
            const char* path;
            const char* page;
            const char* heading;
        } cases[] = {
            {"/games/memory", "memorySetup", "How shall we play"},
            {"/games/follow", "followSetup", "Who makes the sequence"},
        };
        for (const auto& c : cases) {
            QVERIFY(open(QString::fromUtf8(c.path), QString::fromUtf8(c.page)));
            QCOMPARE(text(QStringLiteral("optionHeading")), QString::fromUtf8(c.heading));
            QVERIFY(harness->click(QStringLiteral("backButton")));
            QVERIFY(harness->waitFor([&] { return !harness->find(QString::fromUtf8(c.page)); }));
        }
    }

    void followMeNamesTheFirstGrownUpPlaying()
    {
        QVERIFY(open(QStringLiteral("/games/follow"), QStringLiteral("followSetup")));
        QVERIFY(selected(QStringLiteral("sizeChip_6")));
        QVERIFY(selected(QStringLiteral("optionChip_child")));
        QCOMPARE(text(QStringLiteral("optionChip_child")), QStringLiteral("The game chooses"));
        // Nonna comes first in the family, whatever the order she was switched on in.
        QCOMPARE(text(QStringLiteral("optionChip_adult")), QStringLiteral("Nonna chooses"));

        harness->registry().familyNotifier().setSessionAdults({});
        QTRY_COMPARE(text(QStringLiteral("optionChip_adult")), QStringLiteral("Grown-up chooses"));
        QVERIFY(harness->click(QStringLiteral("optionChip_adult")));
        QVERIFY(selected(QStringLiteral("optionChip_adult")));
        QVERIFY(!selected(QStringLiteral("optionChip_child")));
    }

    void theBasketOffersOnlyThemesItCanSort()
    {
        QVERIFY(open(QStringLiteral("/games/basket"), QStringLiteral("basketSetup")));
        QVERIFY(harness->waitForItem(QStringLiteral("themeGrid")));
        const QString tag = localeCode(harness->registry().settings().targetLanguage);
        auto& content = harness->registry().gameContent();
        QString firstOffered;
        int offered = 0;
        for (const auto& theme : content.themes(true)) {
            const bool sortable = !content.basketCriteriaFor(theme.id, tag).isEmpty();
            QCOMPARE(harness->find(QStringLiteral("themeChip_") + theme.id) != nullptr, sortable);
            if (sortable && firstOffered.isEmpty())
                firstOffered = theme.id;
            offered += sortable ? 1 : 0;
        }
        QVERIFY(offered > 0);
        QVERIFY(offered < content.themes(true).size());
        const bool animals = harness->find(QStringLiteral("themeChip_animals")) != nullptr;
        QVERIFY(selected(QStringLiteral("themeChip_") +
                         (animals ? QStringLiteral("animals") : firstOffered)));
    }

    void letsPlayOpensTheGameWithTheConfig()
    {
        QVERIFY(open(QStringLiteral("/games/basket"), QStringLiteral("basketSetup")));
        QVERIFY(selected(QStringLiteral("sizeChip_8")));
        QVERIFY(harness->click(QStringLiteral("sizeChip_4")));
        QVERIFY(harness->click(QStringLiteral("startButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("basketGamePage")));
        QCOMPARE(harness->location(), QStringLiteral("/games/basket"));
        const QVariant extra =
            harness->registry().router().stack().last().value(QStringLiteral("extra"));
        QVERIFY(extra.canConvert<GameConfig>());
        const GameConfig config = extra.value<GameConfig>();
        QCOMPARE(config.size, 4);
        QCOMPARE(config.ageBand, AgeBand::a67);
        QVERIFY(config.showWords);
        QVERIFY(config.playerIds.isEmpty());

        QVERIFY(harness->click(QStringLiteral("backButton")));
        QVERIFY(harness->waitFor([&] { return !harness->find(QStringLiteral("basketGamePage")); }));
        QVERIFY(selected(QStringLiteral("sizeChip_4")));
    }

    void theStartButtonIsAlwaysInView_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        const QList<QPair<QString, QString>> setups{
            {QStringLiteral("/games/memory"), QStringLiteral("memorySetup")},
            {QStringLiteral("/games/missing"), QStringLiteral("missingSetup")},
            {QStringLiteral("/games/follow"), QStringLiteral("followSetup")},
            {QStringLiteral("/games/where-is"), QStringLiteral("whereIsSetup")},
            {QStringLiteral("/games/basket"), QStringLiteral("basketSetup")},
            {QStringLiteral("/games/repeat"), QStringLiteral("repeatSetup")},
        };
        for (const auto& [path, page] : setups) {
            for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
                QTest::addRow("%s %dx%d", qPrintable(page), size.width(), size.height())
                    << path << page << size;
            }
        }
    }

    void theStartButtonIsAlwaysInView()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        QFETCH(QSize, size);
        harness->window()->resize(size);
        QVERIFY(open(path, page));
        QVERIFY(harness->settle());

        // Whole, inside the window, and below the choices rather than under them.
        const QRectF window(QPointF(0, 0), size);
        QQuickItem* start = harness->find(QStringLiteral("startButton"));
        const QRectF button = start->mapRectToScene(QRectF(0, 0, start->width(), start->height()));
        QVERIFY2(window.contains(button), qPrintable(QStringLiteral("start button at %1,%2 %3x%4")
                                                         .arg(button.x())
                                                         .arg(button.y())
                                                         .arg(button.width())
                                                         .arg(button.height())));
        QQuickItem* list = harness->find(QStringLiteral("setupList"));
        const QRectF choices = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QVERIFY(choices.bottom() <= button.top());

        // Where the choices do not fit, a bar that stays says that they scroll.
        const bool scrolls = list->property("contentHeight").toReal() > list->height();
        const auto* bar = list->findChild<QQuickItem*>(QStringLiteral("setupScrollBar"));
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), scrolls);
        if (size.height() == 600)
            QVERIFY(scrolls);
    }

private:
    bool open(const QString& path, const QString& page)
    {
        harness->registry().router().push(path);
        return harness->waitForItem(page) && harness->waitForItem(QStringLiteral("startButton"));
    }

    bool selected(const QString& objectName) const
    {
        QQuickItem* item = harness->find(objectName);
        return item && item->property("selected").toBool();
    }

    QString text(const QString& objectName) const
    {
        QQuickItem* item = harness->find(objectName);
        return item ? item->property("text").toString() : QString();
    }
};

QTEST_MAIN(SetupScreensTest)
#include "SetupScreensTest.moc"
