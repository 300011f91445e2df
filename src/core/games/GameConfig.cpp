#include "GameConfig.h"

namespace lunaroo {

QString playModeName(PlayMode mode)
{
    return mode == PlayMode::turns ? QStringLiteral("turns") : QStringLiteral("together");
}

std::optional<PlayMode> playModeFromName(const QString& name)
{
    if (name == u"together")
        return PlayMode::together;
    if (name == u"turns")
        return PlayMode::turns;
    return std::nullopt;
}

QString followModeName(FollowMode mode)
{
    return mode == FollowMode::adult ? QStringLiteral("adult") : QStringLiteral("child");
}

std::optional<FollowMode> followModeFromName(const QString& name)
{
    if (name == u"adult")
        return FollowMode::adult;
    if (name == u"child")
        return FollowMode::child;
    return std::nullopt;
}

GameConfig GameConfig::copyWith(std::optional<QString> newThemeId, std::optional<int> newSize,
                                std::optional<PlayMode> newPlayMode,
                                std::optional<FollowMode> newFollowMode) const
{
    GameConfig copy = *this;
    if (newThemeId)
        copy.themeId = std::move(*newThemeId);
    if (newSize)
        copy.size = *newSize;
    if (newPlayMode)
        copy.playMode = *newPlayMode;
    if (newFollowMode)
        copy.followMode = *newFollowMode;
    return copy;
}

} // namespace lunaroo
