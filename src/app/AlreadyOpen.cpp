#include "AlreadyOpen.h"

#include "AppRoot.h"
#include "app/theme/Theme.h"
#include "l10n/Localization.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace lunaroo {

namespace {
// Ended without doing what was asked: no window of Lunaroo came forward.
constexpr int kGaveUpCode = 1;
} // namespace

int tellAlreadyOpen(QGuiApplication& app)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return kGaveUpCode;
    // A few words and a button: Qt Quick's software renderer on its default loop, with no
    // OpenGL driver to load nor render thread to wait for.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (const QString family = AppRoot::loadFonts(); !family.isEmpty())
        Theme::setFontFamily(family);
    Localization localization;
    localization.install(app, Localization::choose(QLocale::system().uiLanguages()));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lunaroo/app/AlreadyOpenWindow.qml")));
    if (engine.rootObjects().isEmpty()) {
        qWarning().noquote() << QStringLiteral("Istanza unica: finestra di avviso non creata");
        return kGaveUpCode;
    }
    QGuiApplication::exec();
    return kGaveUpCode;
}

} // namespace lunaroo
