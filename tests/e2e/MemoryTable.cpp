#include "MemoryTable.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace lunaroo::e2e {

QStringList MemoryTable::dealt(int count) const
{
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = harness_.find(card(i));
        ids.append(item ? item->property("itemId").toString() : QString());
    }
    return ids;
}

bool MemoryTable::faceUp(int index) const
{
    QQuickItem* item = harness_.find(card(index));
    return item && item->property("faceUp").toBool();
}

QString MemoryTable::banner() const
{
    QQuickItem* item = harness_.find(QStringLiteral("memoryBanner"));
    return item ? item->property("text").toString() : QString();
}

int MemoryTable::mismatchFor(const QStringList& items, int first) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (i != first && items[i] != items[first])
            return i;
    }
    return -1;
}

bool MemoryTable::tapBesideTheCards()
{
    QQuickItem* area = harness_.find(QStringLiteral("memoryGameArea"));
    if (!area)
        return false;
    const QPointF corner = area->mapToScene(QPointF(8, area->height() - 8));
    QTest::mouseClick(harness_.window(), Qt::LeftButton, {}, corner.toPoint());
    return true;
}

bool MemoryTable::playAllPairs(const QStringList& items)
{
    for (int i = 0; i < items.size(); ++i) {
        const int partner = items.indexOf(items[i], i + 1);
        if (partner < 0)
            continue;
        if (!harness_.click(card(i)) || !harness_.click(card(partner)))
            return false;
        const bool found = harness_.waitFor([&] {
            QQuickItem* item = harness_.find(card(partner));
            return !item || item->property("matched").toBool();
        });
        if (!found)
            return false;
    }
    return true;
}

} // namespace lunaroo::e2e
