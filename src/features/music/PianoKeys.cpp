#include "PianoKeys.h"

#include "music/NoteNames.h"

#include <QColor>

namespace lunaroo {

void PianoKeys::setLow(int low)
{
    if (low == low_)
        return;
    low_ = low;
    relayout();
}

void PianoKeys::setHigh(int high)
{
    if (high == high_)
        return;
    high_ = high;
    relayout();
}

void PianoKeys::setSize(QSizeF size)
{
    if (size == size_)
        return;
    size_ = size;
    relayout();
}

void PianoKeys::relayout()
{
    const PianoLayout& layout = layout_.emplace(low_, high_, size_);
    QVariantList keys;
    for (const PianoKey& key : layout.keys()) {
        keys.append(QVariantMap{
            {QStringLiteral("midi"), key.midi},
            {QStringLiteral("black"), key.black},
            {QStringLiteral("x"), key.rect.x()},
            {QStringLiteral("y"), key.rect.y()},
            {QStringLiteral("width"), key.rect.width()},
            {QStringLiteral("height"), key.rect.height()},
            {QStringLiteral("name"), notes::name(key.midi)},
            {QStringLiteral("fullName"), notes::fullName(key.midi)},
            {QStringLiteral("colour"), QColor::fromRgba(notes::colour(key.midi))},
        });
    }
    keys_ = keys;
    whiteWidth_ = layout.whiteWidth();
    Q_EMIT layoutChanged();
}

int PianoKeys::midiAt(double x, double y) const
{
    if (!layout_)
        return -1;
    return layout_->midiAt(QPointF(x, y)).value_or(-1);
}

} // namespace lunaroo
