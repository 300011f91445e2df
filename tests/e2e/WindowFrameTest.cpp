// The first window under a window manager (openbox, on a display of its own): with the title bar
// and border it adds, the whole window stays on the screen, at 1280x800 and at 800x600.
#include "AppProcess.h"

#include <QStandardPaths>
#include <csignal>

using namespace lunaroo::e2e;

namespace {
// What xprop or xwininfo says, or "".
QString tool(const XDisplay& display, const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A tool that cannot start, or is still running after five seconds, gives the empty string,
    // which the checks on the frame and the position then turn into a failure.
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Takes the first line that begins with the name once trimmed and reads the number after its first
// colon: "  Width: 1280" gives 1280. With no such line the result is -1, which as an X or Y fails
// the check on the top left corner.
int field(const QString& text, const QString& name)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(name))
            return line.section(QLatin1Char(':'), 1).trimmed().toInt();
    }
    return -1;
}
} // namespace

// Each data row gets its own display, window manager, home folder and app, all locals of the one
// test function, so nothing carries over between the sizes.
class WindowFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFramedWindowIsWhollyOnTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1280x800") << 1280 << 800;
        QTest::newRow("800x600") << 800 << 600;
    }

    void theFramedWindowIsWhollyOnTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("no openbox on this machine");
        // Declared before the processes, so on an early return the app and the manager are
        // destroyed, and thereby killed, while their display still exists.
        XDisplay display(QStringLiteral("%1x%2x24").arg(width).arg(height));
        if (!display.running())
            QSKIP("no Xvfb on this machine");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess manager;
        QProcessEnvironment managerEnv = isolatedEnvironment(home);
        managerEnv.insert(QStringLiteral("DISPLAY"), display.name());
        manager.setProcessEnvironment(managerEnv);
        manager.start(openbox, {});
        QVERIFY(manager.waitForStarted(5000));
        // Being started only means that the process runs; this gives openbox time to take charge
        // of the display before the app shows its window.
        QTest::qWait(1000);

        QProcessEnvironment env = isolatedEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lunaroo.startup.info=true"));
        // Only that one option is cut and the others stay: "a=1:strict_string_checks=1" becomes
        // "a=1:". The manager keeps its own environment, made earlier.
        if (env.contains(QStringLiteral("ASAN_OPTIONS"))) {
            QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
            sanitizer.remove(QStringLiteral("strict_string_checks=1"));
            env.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
        }
        QProcess app;
        app.setProcessEnvironment(env);
        // Qt logs to standard error by default, so both channels are merged for the single read
        // below.
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(LUNAROO_APP), {});
        QByteArray output;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         // Added up over the polls, since the awaited text can arrive split
                         // between two reads.
                         output += app.readAll();
                         return output.contains("primo frame");
                     },
                     60000),
                 output.right(900).constData());
        QString window;
        QVERIFY(QTest::qWaitFor(
            [&] { return !(window = display.windowOf(app.processId())).isEmpty(); }, 10000));
        // The frame is the window manager's to draw; a moment for it and for the app to answer.
        QTest::qWait(2000);

        const QString extents =
            tool(display, QStringLiteral("xprop"),
                 {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
        // The property lists left, right, top, bottom: "= 1, 1, 20, 5" gives four pieces. Without
        // a value there is no equals sign, so one empty piece remains and the check fails.
        const QStringList frame = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        QVERIFY2(frame.size() == 4, qPrintable(extents));
        const int left = frame[0].trimmed().toInt(), right = frame[1].trimmed().toInt();
        const int top = frame[2].trimmed().toInt(), bottom = frame[3].trimmed().toInt();
        QVERIFY2(top > 0, "openbox gave the window no title bar");
        const QString info =
            tool(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        // xwininfo measures the window without the manager's frame, so the frame's widths have to
        // be added on each side below.
        const int x = field(info, QStringLiteral("Absolute upper-left X"));
        const int y = field(info, QStringLiteral("Absolute upper-left Y"));
        const int w = field(info, QStringLiteral("Width"));
        const int h = field(info, QStringLiteral("Height"));
        const QString where = QStringLiteral("window %1,%2 %3x%4, frame %5 %6 %7 %8")
                                  .arg(x)
                                  .arg(y)
                                  .arg(w)
                                  .arg(h)
                                  .arg(left)
                                  .arg(top)
                                  .arg(right)
                                  .arg(bottom);
        qInfo("%s", qPrintable(where));
        QVERIFY2(x - left >= 0 && y - top >= 0, qPrintable(where));
        // At width 1280, x 1, w 1278 and right 1 add up to 1280 and pass; one pixel more fails.
        QVERIFY2(x + w + right <= width && y + h + bottom <= height, qPrintable(where));

        // The app goes first, while its manager and display are still there, and must exit within
        // ten seconds.
        app.terminate();
        QVERIFY(app.waitForFinished(10000));
        manager.terminate();
        manager.waitForFinished(5000);
    }
};

// The test process opens no window itself, so it needs no display of its own; only the app does.
QTEST_GUILESS_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
