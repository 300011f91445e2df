// The sticker album's controller: a page per built-in theme with a slot per word, the stickers
// won (a tap says the word), doubles given to a grown-up, and the badge for a complete page.
#pragma once

#include "RewardScreenController.h"

#include <QVariantList>
#include <qcoro/qcorotask.h>

namespace lunaroo {

class AlbumController : public lunaroo::RewardScreenController {
    Q_OBJECT
    QML_NAMED_ELEMENT(Album)
    // The pages: {id, icon, label}.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY changed)
    Q_PROPERTY(QString themeId READ themeId WRITE selectTheme NOTIFY changed)
    // The selected page's slots: {id, emoji, word, count, owned, giftable, accessibleName}.
    Q_PROPERTY(QVariantList slots READ slots NOTIFY changed)
    // The child holds at least one sticker.
    Q_PROPERTY(bool hasStickers READ hasStickers NOTIFY changed)
    // Who a double can be given to: {id, name, avatar}.
    Q_PROPERTY(QVariantList recipients READ recipients NOTIFY changed)

public:
    static constexpr const char* firstTheme = "animals";

    explicit AlbumController(QObject* parent = nullptr) : RewardScreenController(parent) {}

    QVariantList themes() const { return themes_; }
    QString themeId() const { return themeId_; }
    void selectTheme(const QString& id);
    QVariantList slots() const { return slots_; }
    bool hasStickers() const { return hasStickers_; }
    QVariantList recipients() const;

    // A tap on the slot at `index`: an owned sticker says its word.
    Q_INVOKABLE void say(int index);
    // Gives one copy of a double to the grown-up named `name`.
    Q_INVOKABLE void give(const QString& itemId, const QString& name);
    // The same, for tests to await.
    QCoro::Task<> giving(QString itemId, QString name);

Q_SIGNALS:
    void changed();
    // A sticker was given to the grown-up named `name`.
    void given(const QString& name);

protected:
    void rebuild() override;

private:
    QString themeId_ = QString::fromLatin1(firstTheme);
    QVariantList themes_;
    QList<Item> items_;
    QVariantList slots_;
    bool hasStickers_ = false;
};

} // namespace lunaroo
