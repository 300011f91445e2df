// Lunaroo: start-up entry point.
#include "app/AppRoot.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LunarooPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Lunaroo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lunaroo"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    lunaroo::AppRoot root;
    auto started = root.start();
    return QGuiApplication::exec();
}
