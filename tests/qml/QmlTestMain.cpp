// Qt Quick Test runner for the shared views, with the app's QML module linked in.
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(LunarooPlugin)

QUICK_TEST_MAIN(lunaroo_views)
