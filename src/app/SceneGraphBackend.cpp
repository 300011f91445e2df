#include "SceneGraphBackend.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThread>
#include <array>

namespace lunaroo {

namespace {
double millisecondsOf(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}
} // namespace

bool namesSoftwareRasterizer(const QString& renderer)
{
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), OpenSWR, Windows' GDI and
    // WARP fallbacks, and the macOS one.
    static constexpr std::array<const char*, 7> names{"llvmpipe",
                                                      "softpipe",
                                                      "software rasterizer",
                                                      "swrast",
                                                      "gdi generic",
                                                      "basic render driver",
                                                      "apple software renderer"};
    const QString lower = renderer.toLower();
    for (const char* name : names)
        if (lower.contains(QLatin1String(name)))
            return true;
    return lower.split(u' ', Qt::SkipEmptyParts).contains(QLatin1String("swr"));
}

SceneGraphChoice chooseSceneGraphBackend(const QString& userBackend, const RendererProbe& probe)
{
    SceneGraphChoice choice;
    if (!userBackend.isEmpty()) {
        choice.backend = SceneGraphChoice::Backend::user;
        return choice;
    }
    const std::optional<QString> renderer = probe();
    choice.probed = true;
    choice.renderer = renderer.value_or(QString());
    choice.backend = !renderer || namesSoftwareRasterizer(*renderer)
                         ? SceneGraphChoice::Backend::software
                         : SceneGraphChoice::Backend::openGl;
    return choice;
}

OpenGlProbe::OpenGlProbe()
{
    // Where the platform cannot make contexts off the GUI thread, the probe waits for
    // rendererString() and runs there.
    if (!QOpenGLContext::supportsThreadedOpenGL())
        return;
    QThread* gui = QThread::currentThread();
    worker_ = std::thread([this, gui] {
        makeContext();
        if (context_) {
            // Handed to the GUI thread, where the offscreen surface must live. Its share group
            // too: the context's end deletes the group later on the group's thread, and this
            // one has no event loop (the group and the thread's data were left behind).
            context_->shareGroup()->moveToThread(gui);
            context_->moveToThread(gui);
        }
    });
}

void OpenGlProbe::makeContext()
{
    QElapsedTimer clock;
    clock.start();
    auto context = std::make_unique<QOpenGLContext>();
    if (context->create())
        context_ = std::move(context);
    workerMs_ = millisecondsOf(clock);
    made_ = true;
}

OpenGlProbe::~OpenGlProbe()
{
    if (worker_.joinable())
        worker_.join();
}

std::optional<QString> OpenGlProbe::rendererString()
{
    if (worker_.joinable())
        worker_.join();
    if (!made_)
        makeContext();
    if (!context_)
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context_->format());
    surface.create();
    if (!surface.isValid() || !context_->makeCurrent(&surface))
        return std::nullopt;
    const auto* name =
        reinterpret_cast<const char*>(context_->functions()->glGetString(GL_RENDERER));
    // A context that cannot name its renderer is no context to draw with.
    std::optional<QString> renderer;
    if (name)
        renderer = QString::fromUtf8(name);
    context_->doneCurrent();
    context_.reset();
    return renderer;
}

SceneGraphSetup::SceneGraphSetup() : user_(qEnvironmentVariable("QT_QUICK_BACKEND"))
{
    if (user_.isEmpty())
        probe_ = std::make_unique<OpenGlProbe>();
}

const SceneGraphChoice& SceneGraphSetup::choose()
{
    if (choice_)
        return *choice_;
    QElapsedTimer waited;
    waited.start();
    choice_ = chooseSceneGraphBackend(user_, [this] { return probe_->rendererString(); });
    const double waitedMs = millisecondsOf(waited);
    const auto cost = [&] {
        return QStringLiteral("sonda %1 ms, di cui %2 ms di attesa all'avvio")
            .arg(probe_->workerMs(), 0, 'f', 1)
            .arg(waitedMs, 0, 'f', 1);
    };
    const QString found = choice_->renderer.isEmpty()
                              ? QStringLiteral("nessun contesto OpenGL")
                              : QStringLiteral("OpenGL: %1").arg(choice_->renderer);
    switch (choice_->backend) {
    case SceneGraphChoice::Backend::user:
        qInfo().noquote()
            << QStringLiteral("Grafica: backend \"%1\" da QT_QUICK_BACKEND").arg(user_);
        break;
    case SceneGraphChoice::Backend::software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Its default loop advances animations on a coarse timer and draws in between, about
        // 50 frames a second; on its own thread it keeps the display's pace. Without a display
        // (offscreen) that thread is never released and closing the window waits for it forever.
        if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP") &&
            QGuiApplication::platformName() != QLatin1String("offscreen"))
            qputenv("QSG_RENDER_LOOP", "threaded");
        qInfo().noquote()
            << QStringLiteral("Grafica: renderer software (%1; %2)").arg(found, cost());
        break;
    case SceneGraphChoice::Backend::openGl:
        qInfo().noquote() << QStringLiteral("Grafica: OpenGL (%1; %2)").arg(found, cost());
        break;
    }
    return *choice_;
}

} // namespace lunaroo
