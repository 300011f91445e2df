// The app as a process of its own for the exit tests: a home of its own, an X display of its
// own, a family seeded in its preferences, and the window-manager requests a test sends.
#pragma once

#include "family/FamilyNotifier.h"
#include "preferences/Preferences.h"
#include "support/Profiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

namespace lunaroo::e2e {

// A home of its own: the app's files, its lock and the speech server it starts all live there.
inline QProcessEnvironment isolatedEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    return env;
}

// The speech server the app started for this home, once it has written its pid file.
inline pid_t speechServerOf(const QTemporaryDir& home)
{
    QFile file(home.filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<pid_t>(file.readAll().trimmed().toInt());
}

// A family of one child in the home's preferences: the app opens on its home screen.
inline void seedOneChild(const QTemporaryDir& home)
{
    auto preferences =
        std::make_shared<Preferences>(home.filePath(QStringLiteral(".config/Lunaroo/Lunaroo.ini")));
    FamilyNotifier family(preferences);
    family.upsert(test::child(QStringLiteral("1700000000000001"), QStringLiteral("Sofia")));
}

// An X display of its own, or none when this machine has no Xvfb.
class XDisplay {
public:
    explicit XDisplay(const QString& screen = QStringLiteral("1280x800x24"))
    {
        // Xvfb picks a free display number itself and tells it: tests running side by side
        // never share a display.
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000))
            return;
        QByteArray said;
        if (!QTest::qWaitFor(
                [&] {
                    said += server_.readAllStandardOutput();
                    return said.contains('\n') || server_.state() != QProcess::Running;
                },
                10000) ||
            server_.state() != QProcess::Running)
            return;
        bool number = false;
        const int display = said.trimmed().toInt(&number);
        if (number)
            name_ = QStringLiteral(":%1").arg(display);
    }
    ~XDisplay() { stop(); }
    bool running() const { return !name_.isEmpty() && server_.state() == QProcess::Running; }
    QString name() const { return name_; }
    // The display going away under its clients, as when the X server dies.
    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        server_.waitForFinished(3000);
    }

    // What xdotool prints for `arguments` on this display, or "" when it failed.
    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
            return {};
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    // The last top-level window of the process, or "" when none is mapped yet.
    QString windowOf(qint64 pid) const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--pid"), QString::number(pid)})
            .split(QLatin1Char('\n'))
            .last();
    }

    // What a window manager sends when its close button is pressed: WM_DELETE_WINDOW.
    bool askToClose(const QString& window) const
    {
        xcb_connection_t* connection = xcb_connect(name_.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return false;
        }
        const auto atom = [connection](const char* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
            free(reply);
            return value;
        };
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(window.toULong());
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        // A round trip: the server has handled the request before this client goes.
        xcb_get_input_focus_reply_t* synced =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const bool sent = synced != nullptr;
        free(synced);
        xcb_disconnect(connection);
        return sent;
    }

private:
    QProcess server_;
    QString name_;
};

} // namespace lunaroo::e2e
