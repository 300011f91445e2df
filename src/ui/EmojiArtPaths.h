// QML's view of the shipped emoji artwork: which file draws an emoji, if any.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace lunaroo {

class EmojiArtPaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "assets/emoji/{code}.webp", or "" when no artwork is shipped for the emoji.
    Q_INVOKABLE QString emojiArtPath(const QString& emoji) const;
    // The artwork in the resources ("qrc:/assets/emoji/{code}.webp"), or an empty url.
    Q_INVOKABLE QUrl emojiArtUrl(const QString& emoji) const;
};

} // namespace lunaroo
