// A child's look: avatar, card backs, page background and pointer, stored as JSON.
#pragma once

#include "common/Json.h"

#include <QString>
#include <optional>

namespace lunaroo {

struct Customization {
    QString kidAvatarId = QStringLiteral("🧒");
    QString cardBackColorId = QStringLiteral("berry");
    QString cardBackSymbolId = QStringLiteral("flower");
    QString backgroundId = QStringLiteral("meadow");
    QString cardBackPatternId = QStringLiteral("plain");
    QString cursorId = QStringLiteral("paw");
    // The avatar a grown-up gave with the profile, beyond the child's stars: it stays hers to
    // choose back after she picks another. Empty when none; written only when set.
    QString givenAvatarId = {};

    // The six keys (and givenAvatarId when set), all strings, in field order.
    Json toJson() const;
    QString toJsonText() const;
    // Each key optional; missing or null takes its default. Throws JsonError on a non-object
    // or a value that is not a string.
    static Customization fromJson(const Json& json);
    // Nothing when the text is not a valid look.
    static std::optional<Customization> fromJsonText(const QString& text);

    bool operator==(const Customization&) const = default;
};

} // namespace lunaroo
