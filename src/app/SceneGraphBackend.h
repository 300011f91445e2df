// The scene-graph backend chosen at start-up: Qt Quick's software renderer where OpenGL is only
// a software rasterizer (it redraws the whole window on the processor every frame, where the
// software renderer repaints only what changed), OpenGL otherwise; the user's QT_QUICK_BACKEND
// always wins.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QOpenGLContext;

namespace lunaroo {

struct SceneGraphChoice {
    enum class Backend { user, software, openGl };
    Backend backend = Backend::openGl;
    // The renderer string the probe read (empty: no probe, or no context could be made).
    QString renderer;
    bool probed = false;
};

// The GL_RENDERER string of a context, or nothing when none can be made.
using RendererProbe = std::function<std::optional<QString>()>;

// True for the renderer strings of the known software rasterizers (Mesa, Windows, macOS).
bool namesSoftwareRasterizer(const QString& renderer);

// userBackend is QT_QUICK_BACKEND as set (empty: unset); the probe runs only when it is unset.
SceneGraphChoice chooseSceneGraphBackend(const QString& userBackend, const RendererProbe& probe);

// A throwaway OpenGL context asked for its renderer string. Making the context loads the driver,
// nearly all of the cost (170 ms for llvmpipe here), so that part runs on a worker from
// construction and overlaps the rest of start-up; rendererString() finishes on the GUI thread.
class OpenGlProbe {
public:
    OpenGlProbe();
    ~OpenGlProbe();
    OpenGlProbe(const OpenGlProbe&) = delete;
    OpenGlProbe& operator=(const OpenGlProbe&) = delete;

    std::optional<QString> rendererString();
    // How long making the context took.
    double workerMs() const { return workerMs_; }

private:
    void makeContext();

    std::unique_ptr<QOpenGLContext> context_;
    std::thread worker_;
    double workerMs_ = 0;
    bool made_ = false;
};

// Start-up's side: made after the application object, it reads QT_QUICK_BACKEND and starts the
// probe only when that is unset; choose() (before the first window) sets the backend and logs
// the choice once.
class SceneGraphSetup {
public:
    SceneGraphSetup();
    const SceneGraphChoice& choose();

private:
    QString user_;
    std::unique_ptr<OpenGlProbe> probe_;
    std::optional<SceneGraphChoice> choice_;
};

} // namespace lunaroo
