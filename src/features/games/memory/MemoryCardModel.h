// The dealt cards as a list model, so a turned card redraws alone and keeps its animation.
#pragma once

#include "games/MemoryGame.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace lunaroo {

class MemoryCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the memory game")

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        EmojiRole,
        WordRole,
        LabelRole,
        FaceUpRole,
        MatchedRole,
        ImageRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The locale whose words caption the cards, as the child hears them; empty for Italian.
    void setCaptionTag(const QString& tag) { captionTag_ = tag; }
    // A new deal: every card replaced.
    void reset(const QList<MemoryCard>& cards);
    // The same deal: only the cards that changed are announced.
    void update(const QList<MemoryCard>& cards);

private:
    QList<MemoryCard> cards_;
    QString captionTag_;
};

} // namespace lunaroo
