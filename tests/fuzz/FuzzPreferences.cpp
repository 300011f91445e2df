// The stored values read back at start-up and while playing: the settings, the family and a
// child's curriculum week from the preferences file, a child's look and a custom item's words
// from their database rows. Each goes through the preferences store first, which must give back
// exactly the text it was handed; the reader must then give a value or its defaults.
#include "FuzzPreferences.h"
#include "FuzzSupport.h"
#include "content/ContentRepository.h"
#include "custom_themes/CustomThemeService.h"
#include "customization/Customization.h"
#include "family/FamilyNotifier.h"
#include "learning/CurriculumService.h"
#include "preferences/Preferences.h"
#include "settings/AppSettings.h"

#include <cstdlib>
#include <qcoro/qcorotask.h>

using namespace lunaroo;

namespace {

std::shared_ptr<Preferences> preferences;
std::shared_ptr<ContentRepository> content;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    preferences = std::make_shared<Preferences>(fuzz::scratchFolder() + u"/prefs.ini");
    content = std::make_shared<ContentRepository>(AssetReader(QStringLiteral(LUNAROO_SOURCE_DIR)));
    fuzz::run(content->load());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = fuzz::storedValues[data[0] % fuzz::storedValues.size()];
    const QString text = QString::fromUtf8(fuzz::bytesOf(data + 1, size - 1));
    const QString key = QStringLiteral("value");
    preferences->setString(key, text);
    if (preferences->getString(key) != text)
        std::abort();
    switch (kind) {
    case fuzz::StoredValue::settings:
        (void)AppSettings::fromStoredText(preferences->getString(key));
        break;
    case fuzz::StoredValue::family:
        preferences->setString(QString::fromLatin1(FamilyStore::storageKey), text);
        (void)FamilyStore(preferences).read();
        break;
    case fuzz::StoredValue::curriculumWeek: {
        preferences->setString(CurriculumService::storageKey(QStringLiteral("1")), text);
        const CurriculumService curriculum(preferences, content, nullptr);
        if (!curriculum.currentWeek(QStringLiteral("1")))
            std::abort();
        break;
    }
    case fuzz::StoredValue::look:
        (void)Customization::fromJsonText(text);
        break;
    case fuzz::StoredValue::customThemeWords:
        (void)CustomThemeService::decodeWords(text);
        break;
    }
    return 0;
}
