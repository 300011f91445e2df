// The content files the content fuzz target can replace, chosen by the input's first byte.
#pragma once

#include <array>

namespace lunaroo::fuzz {

struct ContentFile {
    const char* stubPath;    // where the input goes, below the target's content root
    const char* shippedPath; // shipped files of that kind (seeds), below assets/content
};

inline constexpr std::array contentFiles{
    ContentFile{"assets/content/items.json", "items.json"},
    ContentFile{"assets/content/themes_index.json", "themes_index.json"},
    ContentFile{"assets/content/themes/t.json", "themes/*.json"},
    ContentFile{"assets/content/songs_index.json", "songs_index.json"},
    ContentFile{"assets/content/songs/s.json", "songs/*.json"},
    ContentFile{"assets/content/cosmetics.json", "cosmetics.json"},
    ContentFile{"assets/content/commands.json", "commands.json"},
    ContentFile{"assets/content/tags.json", "tags.json"},
    ContentFile{"assets/content/animal_sounds.json", "animal_sounds.json"},
    ContentFile{"assets/content/curriculum/cycleA.json", "curriculum/*.json"},
    ContentFile{"assets/content/missions/cycleA.json", "missions/*.json"},
    ContentFile{"assets/content/prompts.json", "prompts.json"},
};

} // namespace lunaroo::fuzz
