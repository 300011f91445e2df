/*
 * Holds its own copy of the round's cards and answers QML from it, so a move becomes visible only
 * once update() has compared the new cards with the old ones.
 */
#include "MemoryCardModel.h"

namespace lunaroo {

int MemoryCardModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a card, and cards have no children.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant MemoryCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= cards_.size())
        return {};
    const MemoryCard& card = cards_.at(index.row());
    const QString italian = card.item.wordFor(QStringLiteral("it")).value_or(QString());
    // A word missing in the caption language falls back to Italian; the label goes one step
    // further, to the item's id.
    const QString caption =
        captionTag_.isEmpty() ? italian : card.item.wordFor(captionTag_).value_or(italian);
    switch (role) {
    case ItemIdRole:
        return card.item.id;
    case EmojiRole:
        return card.item.emoji;
    case WordRole:
        return caption;
    case LabelRole:
        return italian.isEmpty() ? card.item.id : italian;
    case FaceUpRole:
        return card.faceUp;
    case MatchedRole:
        return card.matched;
    case ImageRole:
        return card.item.image.value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> MemoryCardModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {EmojiRole, "emoji"},   {WordRole, "word"},
            {LabelRole, "label"},   {FaceUpRole, "faceUp"}, {MatchedRole, "matched"},
            {ImageRole, "image"}};
}

void MemoryCardModel::reset(const QList<MemoryCard>& cards)
{
    beginResetModel();
    cards_ = cards;
    endResetModel();
}

void MemoryCardModel::update(const QList<MemoryCard>& cards)
{
    // dataChanged cannot express added or removed rows, so another count means a full reset.
    if (cards.size() != cards_.size()) {
        reset(cards);
        return;
    }
    for (int i = 0; i < cards.size(); ++i) {
        if (cards[i] == cards_[i])
            continue;
        cards_[i] = cards[i];
        // Only these two roles are announced, so different items need reset() even when the count
        // is equal.
        Q_EMIT dataChanged(index(i), index(i), {FaceUpRole, MatchedRole});
    }
}

} // namespace lunaroo
