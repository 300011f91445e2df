#include "PianoLayout.h"

#include "music/NoteNames.h"

#include <algorithm>
#include <cmath>

namespace lunaroo {

PianoLayout::PianoLayout(int low, int high, QSizeF size) : high_(high), size_(size)
{
    for (int midi = low; midi <= high; ++midi)
        if (!notes::isBlack(midi))
            whites_.append(midi);
    if (whites_.isEmpty())
        return;
    whiteWidth_ = size.width() / static_cast<double>(whites_.size());
    const double w = whiteWidth_;
    for (qsizetype i = 0; i < whites_.size(); ++i)
        keys_.append({whites_[i], false,
                      QRectF(static_cast<double>(i) * w + 1, 1, w - 2, size.height() - 2)});
    for (int midi = low; midi <= high; ++midi) {
        if (!notes::isBlack(midi))
            continue;
        // The first white key above it.
        const auto above = std::upper_bound(whites_.cbegin(), whites_.cend(), midi);
        const auto k = static_cast<double>(above - whites_.cbegin());
        keys_.append(
            {midi, true,
             QRectF(k * w - blackWidth / 2 * w, 0, blackWidth * w, blackHeight * size.height())});
    }
}

std::optional<int> PianoLayout::midiAt(QPointF point) const
{
    if (whites_.isEmpty())
        return std::nullopt;
    const double w = whiteWidth_;
    if (point.y() <= blackHeight * size_.height()) {
        for (qsizetype i = 1; i < whites_.size(); ++i) {
            const int black = whites_[i - 1] + 1;
            if (notes::isBlack(black) && black <= high_ &&
                std::abs(point.x() - static_cast<double>(i) * w) <= blackWidth / 2 * w)
                return black;
        }
    }
    const auto index = static_cast<qsizetype>(std::floor(point.x() / w));
    return whites_.at(std::clamp<qsizetype>(index, 0, whites_.size() - 1));
}

} // namespace lunaroo
