// The app itself, as a process: Ctrl+C (SIGINT), the session's logout (SIGTERM), a closed
// terminal (SIGHUP) and its window destroyed from outside close it in order, as closing the
// window does: exit code 0, the lock let go, the
// database whole. The time each took is printed for the record. Its commands run without a
// display: a copy saved and restored, a refused file, a restore while the app is open.
#include "AppProcess.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <csignal>
#include <optional>

using namespace lunaroo::e2e;

// Each test runs the built application as a child process in a temporary home of its own and
// judges it from outside, by exit code, output and the files it leaves. The second and third tests
// use its command-line options, the first its ordinary run.
class ExitSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row combines three choices: which signal ends the app, whether its speech server is
    // stopped first, and whether the renderer variables are taken away.
    void aSignalClosesTheAppInOrder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("freezeSpeech");
        QTest::addColumn<bool>("appChoosesBackend");
        QTest::newRow("SIGINT") << SIGINT << false << false;
        QTest::newRow("SIGTERM") << SIGTERM << false << false;
        QTest::newRow("SIGHUP") << SIGHUP << false << false;
        // The speech server stopped dead (SIGSTOP): the app gives up on it and still ends.
        QTest::newRow("SIGTERM, speech server frozen") << SIGTERM << true << false;
        QTest::newRow("SIGINT, speech server frozen") << SIGINT << true << false;
        // The renderer the app picks by itself on a machine without a usable GPU.
        QTest::newRow("SIGTERM, renderer chosen by the app") << SIGTERM << false << true;
        // Signal 0: its window destroyed on a real X display (xdotool windowclose).
        QTest::newRow("window destroyed from outside") << 0 << false << true;
        QTest::newRow("window destroyed from outside, speech server frozen") << 0 << true << true;
    }

    // Waits until the app is up, optionally freezes its speech server, triggers the exit and only
    // then looks at the output, the database and the file permissions.
    void aSignalClosesTheAppInOrder()
    {
        QFETCH(int, signal);
        QFETCH(bool, freezeSpeech);
        QFETCH(bool, appChoosesBackend);
        // Declared before the process, so it is destroyed after it: a failed check returns early,
        // QProcess then kills the app, and the directory is removed last.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = isolatedEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const bool destroyWindow = signal == 0;
        // Only the window rows need an X server, so the others never start one. It too is declared
        // before the process and outlives it.
        std::optional<XDisplay> display;
        if (destroyWindow) {
            display.emplace();
            if (!display->running())
                QSKIP("no Xvfb on this machine");
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display->name());
            // libxkbcommon-x11 hands strndup atom names that are not NUL-terminated, which the
            // strict string check reads past: the library's habit, not the app's.
            QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
            sanitizer.remove(QStringLiteral("strict_string_checks=1"));
            // Written back only where it was set already; otherwise an empty variable would be
            // added to the app's environment.
            if (env.contains(QStringLiteral("ASAN_OPTIONS")))
                env.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
        }
        if (appChoosesBackend) {
            env.remove(QStringLiteral("QT_QUICK_BACKEND"));
            env.remove(QStringLiteral("QSG_RENDER_LOOP"));
        }
        QProcess app;
        app.setProcessEnvironment(env);
        // Both streams end up in one output, so the message looked for at the end is found
        // whichever stream carried it.
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(LUNAROO_APP), {});
        QVERIFY(app.waitForStarted(10000));

        // Started: the database is there and the first screen has asked for its window.
        const QString database =
            QDir(home.path()).filePath(QStringLiteral("Documents/lunaroo.sqlite"));
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(database); }, 60000),
                 app.readAll().constData());
        QTest::qWait(1500);
        // An app that died during start-up must fail here, not pass for one that closed when
        // asked.
        QCOMPARE(app.state(), QProcess::Running);
        pid_t server = 0;
        if (freezeSpeech) {
            // The app starts the speech server after its first frame, to list the voices.
            (void)QTest::qWaitFor([&] { return (server = speechServerOf(home)) > 0; }, 20000);
            // Without a speech server this row has nothing to test. The app is killed outright and
            // waited for, so that it is gone before its home is removed.
            if (server <= 0) {
                ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
                app.waitForFinished();
                QSKIP("no speech server started on this machine");
            }
            ::kill(server, SIGSTOP);
            QTest::qWait(500);
        }
        // Runs on each way out from here, failed checks included, since those return from the
        // function. SIGCONT comes first because a stopped process does not act on SIGTERM until it
        // continues. The test for a positive pid matters as well: kill() with pid 0 would signal
        // the test's own process group.
        const auto thawServer = qScopeGuard([server] {
            if (server > 0) {
                ::kill(server, SIGCONT);
                ::kill(server, SIGTERM);
            }
        });

        QString window;
        if (destroyWindow) {
            // The window may not be there at the first search, so the search is repeated. An empty
            // answer still splits into one empty string, which keeps last() valid and makes the
            // wait go on.
            const QStringList search{QStringLiteral("search"), QStringLiteral("--pid"),
                                     QString::number(app.processId())};
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             window = display->xdotool(search).split(QLatin1Char('\n')).last();
                             return !window.isEmpty();
                         },
                         20000),
                     "the app's window is not on the display");
        }

        QElapsedTimer took;
        took.start();
        if (destroyWindow)
            (void)display->xdotool({QStringLiteral("windowclose"), window});
        else
            ::kill(static_cast<pid_t>(app.processId()), signal);
        // The result is kept rather than checked at once: the time and the output are collected
        // first, so a hang is reported with what the app had printed.
        const bool ended = app.waitForFinished(20000);
        const qint64 ms = took.elapsed();
        const QByteArray output = app.readAll();
        QVERIFY2(ended, output.constData());
        qInfo("exit after %s%s: %lld ms",
              destroyWindow ? "its window destroyed"
                            : qPrintable(QStringLiteral("signal %1").arg(signal)),
              freezeSpeech ? " with the speech server frozen" : "", ms);
        // The test log cuts a long message: the end of the output holds the reason.
        const QByteArray outputEnd = output.right(900);
        // Checked before the exit code, which means something only for a process that ended by
        // itself. An app killed by the signal, with no handler of its own, would be reported as a
        // crash here.
        QVERIFY2(app.exitStatus() == QProcess::NormalExit, outputEnd.constData());
        QVERIFY2(app.exitCode() == 0, outputEnd.constData());
        // Exit code 0 alone does not show which way the app went out; this message in its output
        // is asked for as well.
        QVERIFY2(output.contains("chiusura in ordine"), outputEnd.constData());

        {
            // The inner scope ends the query and the connection object before removeDatabase(),
            // which warns about a connection still in use otherwise.
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exitCheck"));
            check.setDatabaseName(database);
            QVERIFY(check.open());
            QSqlQuery integrity(check);
            // SQLite answers with the single row "ok" when it finds nothing wrong, and with
            // descriptions of the problems otherwise.
            QVERIFY(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next());
            QCOMPARE(integrity.value(0).toString(), QStringLiteral("ok"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("exitCheck"));

        // The children's names and photos: for the owner's eyes only.
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // Mode 0600 passes and 0640 does not, because of the group's read bit. The folder of the
        // preferences is held to the same rule, where 0700 passes.
        const auto onlyOwner = [](QFileDevice::Permissions permissions) {
            return !(permissions &
                     (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
        };
        // Masked because Qt also reports the bits of the current user, which would make a plain
        // comparison with the owner's bits fail.
        QCOMPARE(QFile::permissions(database) & owner, owner);
        QVERIFY(onlyOwner(QFile::permissions(database)));
        const QString preferences = home.filePath(QStringLiteral(".config/Lunaroo/Lunaroo.ini"));
        // Without a window manager nothing moves the window, so nothing may have been stored.
        if (!destroyWindow)
            QVERIFY(QFile::exists(preferences));
        // In the window rows the file may be missing, but if it was written its permissions count
        // there too.
        if (QFile::exists(preferences)) {
            QVERIFY(onlyOwner(QFile::permissions(preferences)));
            QVERIFY(onlyOwner(QFile::permissions(QFileInfo(preferences).absolutePath())));
        }
    }

    // The steps build on each other in one home: the copy saved first is restored over a sound
    // database, then over a ruined one, and is offered once more while the app holds its lock.
    void theCommandsSaveAndRestoreACopyWithoutADisplay()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = isolatedEnvironment(home);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Returns the exit code, or -1 for a command that did not end within a minute and -2 for
        // one that crashed; neither can be mistaken for a real code. The environment is captured
        // by reference, so later changes to it reach later runs.
        const auto run = [&](const QStringList& arguments, QByteArray* err = nullptr) {
            QProcess command;
            command.setProcessEnvironment(env);
            command.start(QStringLiteral(LUNAROO_APP), arguments);
            if (!command.waitForFinished(60000))
                return -1;
            if (err)
                *err = command.readAllStandardError();
            return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -2;
        };
        const QString copy = home.filePath(QStringLiteral("family.lunaroo"));
        QCOMPARE(run({QStringLiteral("--version")}), 0);
        QCOMPARE(run({QStringLiteral("--backup"), copy}), 0);
        QVERIFY(QFile::exists(copy));
        QCOMPARE(run({QStringLiteral("--restore"), copy}), 0);
        const QDir copies(home.filePath(QStringLiteral(".local/share/Lunaroo/Lunaroo/copies")));
        QCOMPARE(copies.entryList(QDir::Files).size(), 1); // what the restore replaced

        // A database scribbled over cannot be copied: it is set aside whole and the copy
        // comes back in its place.
        const QDir documents(home.filePath(QStringLiteral("Documents")));
        {
            QFile database(documents.filePath(QStringLiteral("lunaroo.sqlite")));
            // Truncating drops the old content, so nothing of the SQLite header remains. The block
            // closes the file at its end, which flushes the bytes before the next command opens
            // it.
            QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
            database.write(QByteArray("not a database at all ").repeated(400));
        }
        QCOMPARE(run({QStringLiteral("--restore"), copy}), 0);
        QCOMPARE(documents.entryList({QStringLiteral("lunaroo-damaged-*.sqlite")}).size(), 1);
        // Still the one file from the first restore: the ruined database went to the documents
        // folder under its new name and added nothing here.
        QCOMPARE(copies.entryList(QDir::Files).size(), 1);
        {
            // The file under the usual name has to be a sound database again, not just be present.
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("restored"));
            check.setDatabaseName(documents.filePath(QStringLiteral("lunaroo.sqlite")));
            QVERIFY(check.open());
            QSqlQuery integrity(check);
            QVERIFY(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next());
            QCOMPARE(integrity.value(0).toString(), QStringLiteral("ok"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("restored"));

        QByteArray err;
        const QString notes = home.filePath(QStringLiteral("notes.txt"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        // Closed explicitly, as the object lives on to the end of the test and buffered bytes
        // might not be on disk when the command reads the file.
        file.close();
        // A refused file gives code 1, while a restore blocked by the running app gives 3 below,
        // so the two refusals can be told apart.
        QCOMPARE(run({QStringLiteral("--restore"), notes}, &err), 1);
        QVERIFY2(err.contains("This file is not a Lunaroo copy"), err.constData());
        // One newline means one line of message, with no further warnings on the error stream.
        QCOMPARE(err.count('\n'), 1);

        // While the app is open its lock refuses a restore.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(LUNAROO_APP), {});
        QVERIFY(app.waitForStarted(10000));
        const QString lock =
            home.filePath(QStringLiteral(".local/share/Lunaroo/Lunaroo/instance.lock"));
        // The lock file is the sign that the app has come far enough to refuse others; restoring
        // earlier would race with its start-up.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(lock); }, 60000));
        QCOMPARE(run({QStringLiteral("--restore"), copy}, &err), 3);
        QVERIFY2(err.contains("close it"), err.constData());
        // On Unix this sends SIGTERM, so the app closes in the way the first test checks.
        app.terminate();
        QVERIFY(app.waitForFinished(20000));
    }

    void theReportIsWrittenWithoutADisplay()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = isolatedEnvironment(home);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The words looked for in the report and in the error are English, so the language must
        // not depend on the machine.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        {
            // The child is written straight into the preferences file the app will read. The block
            // ends both objects before the command starts, so this process no longer holds the
            // file's settings while the app runs.
            auto preferences = std::make_shared<lunaroo::Preferences>(
                home.filePath(QStringLiteral(".config/Lunaroo/Lunaroo.ini")));
            lunaroo::FamilyNotifier family(preferences);
            family.upsert(lunaroo::test::child(QStringLiteral("c1"), QStringLiteral("Bea")));
        }
        const auto run = [&](const QStringList& arguments, QByteArray* err) {
            QProcess command;
            command.setProcessEnvironment(env);
            command.start(QStringLiteral(LUNAROO_APP), arguments);
            if (!command.waitForFinished(60000))
                return -1;
            *err = command.readAllStandardError();
            return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -2;
        };
        QByteArray err;
        const QString pdf = home.filePath(QStringLiteral("bea.pdf"));
        // The child is stored as "Bea" and asked for as "bea": the name is found regardless of
        // case.
        QCOMPARE(
            run({QStringLiteral("--report"), QStringLiteral("bea"), QStringLiteral("--out"), pdf},
                &err),
            0);
        QProcess text;
        // The tool has to be installed on the machine; the "-" makes it print the text to standard
        // output instead of writing a file.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QByteArray words = text.readAllStandardOutput();
        QVERIFY2(words.contains("Bea") && words.contains("Words learned"), words.constData());

        // An unknown name has a code of its own, 4, and the message repeats the name as it was
        // given. No empty or half-made PDF may be left behind.
        QCOMPARE(run({QStringLiteral("--report"), QStringLiteral("Nobody"), QStringLiteral("--out"),
                      home.filePath(QStringLiteral("nobody.pdf"))},
                     &err),
                 4);
        QVERIFY2(err.contains("no child is called Nobody"), err.constData());
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("nobody.pdf"))));
    }
};

// The test process needs an event loop for its waits but no window, so it runs without a display
// itself; only the children it starts may need one.
QTEST_GUILESS_MAIN(ExitSignalsTest)
#include "ExitSignalsTest.moc"
