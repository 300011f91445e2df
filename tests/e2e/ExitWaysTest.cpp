// Every way out of the app, as a process on a display of its own with the renderer it picks by
// itself (the software renderer on its own thread where there is no GPU): its window closed as
// a window manager asks, Ctrl+C, the session's logout and a closed terminal, each at several
// moments after start, the last while an effect follows the pointer. Each ends the process in
// order, by itself, well within the bound. Then the ends no device may hold: a stopped sound
// server, the display gone, and a second start against a first copy that is stopped dead.
#include "AppProcess.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <csignal>
#include <optional>

using namespace lunaroo::e2e;

namespace {

// The exit test's generous bound: the app's own is 1 s (tools/bench/exit-times.sh measures it);
// this one only has to tell a hang from a slow machine.
constexpr int kEndsWithinMs = 10000;
// What the watchdog says when it had to end a close that did not finish by itself.
const QByteArray kForcedEnd = "chiusura non finita";

QString integrityOf(const QString& database)
{
    QString result;
    {
        QSqlDatabase check =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exitWays"));
        check.setDatabaseName(database);
        if (check.open()) {
            QSqlQuery integrity(check);
            if (integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next())
                result = integrity.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exitWays"));
    return result;
}

// The seconds of play written for the child today, or -1 when no row was written.
int secondsPlayed(const QString& database, const QString& profileId)
{
    int seconds = -1;
    {
        QSqlDatabase check =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exitDay"));
        check.setDatabaseName(database);
        if (check.open()) {
            QSqlQuery row(check);
            row.prepare(
                QStringLiteral("SELECT seconds_played FROM day_record_rows WHERE profile_id = ?"));
            row.addBindValue(profileId);
            if (row.exec() && row.next())
                seconds = row.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exitDay"));
    return seconds;
}

// The app started in a home of its own; its output is kept as it comes.
class RunningApp {
public:
    RunningApp(const QTemporaryDir& home, const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process_, &QProcess::readyRead, &process_,
                         [this] { output_ += process_.readAll(); });
        process_.start(QStringLiteral(LUNAROO_APP), {});
        database_ = QDir(home.path()).filePath(QStringLiteral("Documents/lunaroo.sqlite"));
    }
    ~RunningApp()
    {
        if (process_.state() != QProcess::NotRunning) {
            ::kill(pid_t(process_.processId()), SIGCONT);
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QProcess& process() { return process_; }
    pid_t pid() const { return pid_t(process_.processId()); }
    QString database() const { return database_; }
    QByteArray output()
    {
        output_ += process_.readAll();
        return output_;
    }
    bool waitFor(const QByteArray& line, int ms)
    {
        return QTest::qWaitFor([&] { return output().contains(line); }, ms);
    }
    // Milliseconds until the process ended, or -1 when it did not within the bound.
    qint64 msToEnd(int bound = kEndsWithinMs)
    {
        QElapsedTimer took;
        took.start();
        if (!QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, bound))
            return -1;
        output();
        return took.elapsed();
    }

private:
    QProcess process_;
    QByteArray output_;
    QString database_;
};

// The environment for a run on `display` with the renderer the app picks, its first frame and
// its sound engine said in the log.
QProcessEnvironment onDisplay(const QTemporaryDir& home, const XDisplay& display)
{
    QProcessEnvironment env = isolatedEnvironment(home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    env.remove(QStringLiteral("QSG_RENDER_LOOP"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("lunaroo.startup.info=true;lunaroo.audio.info=true"));
    // libxkbcommon-x11 hands strndup atom names that are not NUL-terminated, which the strict
    // string check reads past: the library's habit, not the app's.
    // The leak check at exit is the signal test's (ExitSignalsTest): here its report would fail
    // a test whose question is whether each way out ends the app by itself.
    if (env.contains(QStringLiteral("ASAN_OPTIONS"))) {
        QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
        sanitizer.remove(QStringLiteral("strict_string_checks=1"));
        sanitizer.replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
    }
    return env;
}

// The pointer swept across the window for about `ms`, as a child's hand leaves sparkles.
QStringList pointerSweep(int ms)
{
    QStringList arguments;
    for (int step = 0; step * 20 < ms; ++step) {
        const int x = 200 + (step * 37) % 880;
        const int y = 150 + (step * 23) % 500;
        arguments << QStringLiteral("mousemove") << QString::number(x) << QString::number(y)
                  << QStringLiteral("sleep") << QStringLiteral("0.02");
    }
    return arguments;
}

} // namespace

class ExitWaysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWayOutEndsTheAppByItself_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("afterFirstFrameMs");
        QTest::addColumn<bool>("sparkles");
        // Signal 0: the window closed as a window manager asks (WM_DELETE_WINDOW).
        const QList<QPair<const char*, int>> ways{
            {"window closed", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
        for (const auto& [way, signal] : ways) {
            QTest::addRow("%s at the first frame", way) << signal << 0 << false;
            QTest::addRow("%s 12 s in", way) << signal << 12000 << false;
            QTest::addRow("%s while sparkles follow the pointer", way) << signal << 2000 << true;
        }
    }

    void everyWayOutEndsTheAppByItself()
    {
        QFETCH(int, signal);
        QFETCH(int, afterFirstFrameMs);
        QFETCH(bool, sparkles);
        XDisplay display;
        if (!display.running())
            QSKIP("no Xvfb on this machine");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        seedOneChild(home);
        RunningApp app(home, onDisplay(home, display));
        QVERIFY2(app.waitFor("primo frame", 60000), app.output().right(900).constData());
        QTest::qWait(afterFirstFrameMs);
        QString window;
        QVERIFY(QTest::qWaitFor([&] { return !(window = display.windowOf(app.pid())).isEmpty(); },
                                10000));
        QProcess sweep;
        if (sparkles) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display.name());
            sweep.setProcessEnvironment(env);
            sweep.start(QStringLiteral("xdotool"), pointerSweep(3000));
            QTest::qWait(800);
        }

        if (signal == 0)
            QVERIFY(display.askToClose(window));
        else
            ::kill(app.pid(), signal);
        const qint64 ms = app.msToEnd();
        sweep.waitForFinished(5000);
        const QByteArray tail = app.output().right(900);
        QVERIFY2(ms >= 0, QByteArray("still running: " + tail).constData());
        qInfo("%s: ended after %lld ms", QTest::currentDataTag(), ms);
        QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.process().exitCode() == 0, tail.constData());
        QVERIFY2(!app.output().contains(kForcedEnd), tail.constData());
        QCOMPARE(integrityOf(app.database()), QStringLiteral("ok"));
        // The time played is written on the way out.
        QVERIFY(secondsPlayed(app.database(), QStringLiteral("1700000000000001")) >= 0);
    }

    // PulseAudio stopped dead (SIGSTOP) while the app plays through it: closing the sound
    // device never returns, and the app gives it up instead of waiting for ever.
    void aStoppedSoundServerDoesNotHoldTheExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void aStoppedSoundServerDoesNotHoldTheExit()
    {
        QFETCH(int, signal);
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty())
            QSKIP("no PulseAudio on this machine");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString socket = home.filePath(QStringLiteral("pulse-native"));
        QProcess server;
        QProcessEnvironment serverEnv = isolatedEnvironment(home);
        server.setProcessEnvironment(serverEnv);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                  QStringLiteral("--exit-idle-time=-1"),
                                  QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                                  QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                                  QStringLiteral("module-native-protocol-unix socket=%1 "
                                                 "auth-anonymous=1")
                                      .arg(socket)});
        QVERIFY(server.waitForStarted(5000));
        const auto endServer = qScopeGuard([&server] {
            ::kill(pid_t(server.processId()), SIGCONT);
            server.kill();
            server.waitForFinished(5000);
        });
        if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
            QSKIP("PulseAudio did not start here");

        QProcessEnvironment env = isolatedEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lunaroo.audio.info=true"));
        RunningApp app(home, env);
        QVERIFY2(app.waitFor("OpenAL pronto", 60000), app.output().right(900).constData());
        QTest::qWait(500);
        ::kill(pid_t(server.processId()), SIGSTOP);
        QTest::qWait(300);

        ::kill(app.pid(), signal);
        const qint64 ms = app.msToEnd();
        const QByteArray tail = app.output().right(900);
        QVERIFY2(ms >= 0, QByteArray("still running: " + tail).constData());
        qInfo("%s with the sound server stopped: ended after %lld ms", QTest::currentDataTag(), ms);
        QVERIFY2(app.process().exitCode() == 0, tail.constData());
        QVERIFY2(app.output().contains("dispositivo audio bloccato"), tail.constData());
        QVERIFY2(!app.output().contains(kForcedEnd), tail.constData());
        QCOMPARE(integrityOf(app.database()), QStringLiteral("ok"));
    }

    // The X server gone: Qt ends the app at once, and the day's play is written all the same.
    void theDisplayGoneStillWritesTheDay()
    {
        std::optional<XDisplay> display(std::in_place);
        if (!display->running())
            QSKIP("no Xvfb on this machine");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        seedOneChild(home);
        RunningApp app(home, onDisplay(home, *display));
        QVERIFY2(app.waitFor("primo frame", 60000), app.output().right(900).constData());
        QTest::qWait(3000);

        display->stop();
        const qint64 ms = app.msToEnd();
        const QByteArray tail = app.output().right(900);
        QVERIFY2(ms >= 0, QByteArray("still running: " + tail).constData());
        qInfo("ended %lld ms after the display went", ms);
        QVERIFY2(app.output().contains("display perso"), tail.constData());
        QCOMPARE(integrityOf(app.database()), QStringLiteral("ok"));
        const int seconds = secondsPlayed(app.database(), QStringLiteral("1700000000000001"));
        QVERIFY2(seconds >= 2, qPrintable(QStringLiteral("seconds played: %1").arg(seconds)));
    }

    // A first copy stopped dead (SIGSTOP) still has its socket accept the request: the second
    // start waits for the answer, which never comes, and says so.
    void aSecondStartAgainstAStoppedFirstCopySaysSo()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = isolatedEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lunaroo.startup.info=true"));
        RunningApp first(home, env);
        QVERIFY2(first.waitFor("primo frame", 60000), first.output().right(900).constData());
        ::kill(first.pid(), SIGSTOP);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(LUNAROO_APP), {});
        QVERIFY(second.waitForFinished(kEndsWithinMs));
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(said.contains("non risponde"), said.constData());
        QCOMPARE(second.exitCode(), 1);

        // Woken again, the first copy answers the next start by coming forward.
        ::kill(first.pid(), SIGCONT);
        QProcess third;
        third.setProcessEnvironment(env);
        third.start(QStringLiteral(LUNAROO_APP), {});
        QVERIFY(third.waitForFinished(kEndsWithinMs));
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(!third.readAllStandardError().contains("Istanza unica"));
        ::kill(first.pid(), SIGTERM);
        QVERIFY(first.msToEnd() >= 0);
    }

    // With a display, the start that gives up also says so in a small window of its own.
    void aSecondStartThatGivesUpShowsAWindow()
    {
        XDisplay display;
        if (!display.running())
            QSKIP("no Xvfb on this machine");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QProcessEnvironment env = onDisplay(home, display);
        RunningApp first(home, env);
        QVERIFY2(first.waitFor("primo frame", 60000), first.output().right(900).constData());
        ::kill(first.pid(), SIGSTOP);

        RunningApp second(home, env);
        QString window;
        QVERIFY2(QTest::qWaitFor(
                     [&] { return !(window = display.windowOf(second.pid())).isEmpty(); }, 20000),
                 second.output().right(900).constData());
        QVERIFY(second.output().contains("non risponde"));
        QCOMPARE(display.xdotool({QStringLiteral("getwindowname"), window}),
                 QStringLiteral("Lunaroo"));
        QVERIFY(display.askToClose(window));
        QVERIFY(second.msToEnd() >= 0);
        QCOMPARE(second.process().exitCode(), 1);
        ::kill(first.pid(), SIGCONT);
    }
};

QTEST_GUILESS_MAIN(ExitWaysTest)
#include "ExitWaysTest.moc"
