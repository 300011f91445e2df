// What a screen reader finds on every screen of the route table, every game and the parental
// gate: each control has a name and a role, decorations stay out of the tree, and a banner tells
// when its text changes.
#include "AppFlow.h"
#include "support/Profiles.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickWindow>
#include <QTest>

using namespace lunaroo;

namespace {

// The accessibility events sent: their object and type.
QList<QPair<QObject*, QAccessible::Event>> seen;

void recordEvent(QAccessibleEvent* event)
{
    seen.append({event->object(), event->type()});
}

bool interactive(QAccessibleInterface* node)
{
    static const QSet<QAccessible::Role> controls{
        QAccessible::Button,        QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::PageTab,       QAccessible::Slider,   QAccessible::EditableText,
        QAccessible::ComboBox,      QAccessible::SpinBox,  QAccessible::Link,
        QAccessible::MenuItem,      QAccessible::Dial,     QAccessible::ButtonMenu,
        QAccessible::ButtonDropDown};
    if (controls.contains(node->role()))
        return true;
    const QAccessibleActionInterface* actions = node->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

// Drawn only to please the eye: sparkles, the moving background, fireworks, paper, glows.
bool decorative(const QObject* object)
{
    static const QStringList types{
        QStringLiteral("lunaroo::SparkleField"), QStringLiteral("lunaroo::BackgroundDecorations"),
        QStringLiteral("lunaroo::FireworkLayer"), QStringLiteral("lunaroo::PaperBurst"),
        QStringLiteral("Glow_QML")};
    for (auto* item = qobject_cast<const QQuickItem*>(object); item; item = item->parentItem()) {
        const QString type = QString::fromLatin1(item->metaObject()->className());
        if (std::any_of(types.begin(), types.end(),
                        [&](const QString& t) { return type.startsWith(t); }))
            return true;
    }
    return false;
}

QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QString(),
             object ? QString::fromLatin1(object->metaObject()->className()) : QString())
        .arg(int(node->role()));
}

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void walk(QAccessibleInterface* node, const QString& screen, QStringList& problems, int& controls)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    if (decorative(node->object()))
        problems << screen + QStringLiteral(": decoration exposed: ") + describe(node);
    if (interactive(node)) {
        ++controls;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            problems << screen + QStringLiteral(": control without a name: ") + describe(node);
        if (node->role() == QAccessible::NoRole || node->role() == QAccessible::Client)
            problems << screen + QStringLiteral(": control without a role: ") + describe(node);
        // A chosen chip, tile or option says so.
        const QObject* object = node->object();
        const bool chosen = object && object->property("selected").toBool();
        if (chosen && !node->state().selected && !node->state().checked)
            problems << screen + QStringLiteral(": chosen but not told: ") + describe(node);
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), screen, problems, controls);
}

} // namespace

class AccessibilityTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As when a screen reader is running.
        QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
    }

    void theFirstRunScreenNamesItsControls()
    {
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("route:/onboarding")));
        QVERIFY(harness->settle());
        QStringList problems;
        QVERIFY(check(QStringLiteral("/onboarding"), problems) > 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void everyScreenNamesItsControlsAndHidesItsDecorations()
    {
        givenAdaWithStars(12);
        QVERIFY(harness->start());
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        QStringList problems;
        const auto& routes = harness->registry().router().routes().routes();
        for (const Route& route : routes) {
            QString location = route.path;
            if (location == QLatin1String("/onboarding"))
                continue; // a family with a child is sent home
            if (location.contains(QLatin1String(":songId")))
                location.replace(QLatin1String(":songId"),
                                 harness->registry().loadedContent().songs().first().id);
            if (location.contains(u':'))
                continue; // an editor of something that does not exist yet
            harness->registry().router().go(location);
            QVERIFY2(harness->waitForItem(QStringLiteral("route:") + location),
                     qPrintable(location));
            QVERIFY(harness->settle());
            QTest::qWait(100);
            QVERIFY2(check(location, problems) > 0, qPrintable(location));
            if (harness->find(QStringLiteral("startButton"))) {
                // The game itself, opened from its setup screen.
                const int depth = harness->registry().router().depth();
                QVERIFY(harness->scrollToEnd(QStringLiteral("setupList")));
                QVERIFY(harness->click(QStringLiteral("startButton")));
                QVERIFY(
                    harness->waitFor([&] { return harness->registry().router().depth() > depth; }));
                QVERIFY(harness->settle());
                QTest::qWait(300);
                check(location + QStringLiteral(" (game)"), problems);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void theGateNamesItsCircleAndItsNumbers()
    {
        givenAdaWithStars(0);
        QVERIFY(harness->start());
        QVERIFY(harness->waitForItem(QStringLiteral("parentsButton")));
        QVERIFY(harness->settle());
        QVERIFY(harness->click(QStringLiteral("parentsButton")));
        QVERIFY(harness->waitForItem(QStringLiteral("gateHoldCircle")));
        QStringList problems;
        QVERIFY(check(QStringLiteral("gate"), problems) >= 2);
        QVERIFY(harness->holdGate());
        QVERIFY(check(QStringLiteral("gate numbers"), problems) >= 5);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void aBannerTellsWhenItsTextChanges()
    {
        givenAdaWithStars(0);
        QVERIFY(playFromHome(QStringLiteral("memory"), 4, QStringLiteral("memoryGamePage")));
        // Hidden until there is something to say, but in the tree all the same.
        QQuickItem* banner =
            findItem(harness->window()->contentItem(), QStringLiteral("memoryBanner"));
        QVERIFY(banner);
        seen.clear();
        banner->setProperty("text", QStringLiteral("A pair!"));
        // The offscreen platform has no accessibility bridge, so no event reaches a handler
        // there; what a screen reader would then read is the new name.
        if (QAccessible::isActive())
            QVERIFY(
                seen.contains(qMakePair(static_cast<QObject*>(banner), QAccessible::NameChanged)));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(banner);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("A pair!"));
        QCOMPARE(node->role(), QAccessible::StaticText);
    }

private:
    // Walks the window's tree; the number of controls found.
    int check(const QString& screen, QStringList& problems)
    {
        int controls = 0;
        walk(QAccessible::queryAccessibleInterface(harness->window()), screen, problems, controls);
        return controls;
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
