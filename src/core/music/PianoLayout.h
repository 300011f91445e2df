// Where the keys of an on-screen piano lie for a MIDI range and a size, and which key is under
// a point. White keys side by side; each black key over the boundary of the two white keys
// around it, 0.62 of their width and height, touched only in its own upper part.
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lunaroo {

struct PianoKey {
    int midi = 60;
    bool black = false;
    QRectF rect;
    bool operator==(const PianoKey&) const = default;
};

class PianoLayout {
public:
    static constexpr double blackWidth = 0.62;
    static constexpr double blackHeight = 0.62;

    PianoLayout(int low, int high, QSizeF size);

    // White keys first (in order), then black keys (in order), so that black keys draw on top.
    const QList<PianoKey>& keys() const { return keys_; }
    qsizetype whiteCount() const { return whites_.size(); }
    double whiteWidth() const { return whiteWidth_; }
    // The key under the point; none only without white keys.
    std::optional<int> midiAt(QPointF point) const;

private:
    int high_;
    QSizeF size_;
    QList<int> whites_;
    double whiteWidth_ = 0;
    QList<PianoKey> keys_;
};

} // namespace lunaroo
