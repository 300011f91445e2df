// The real OpenAL Soft engine when its output device does not open in time: the wave output
// into a pipe that nobody reads blocks the open. OpenAL Soft reads its configuration once per
// process, so this case has a program of its own.
#include "audio/OpenAlEngine.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lunaroo;
using lunaroo::test::await;
using namespace std::chrono_literals;

TEST(OpenAlOpenTimeout, LeavesNoConfigurationFileAndTheUsersSettingBehind)
{
    // GIVEN the user's own configuration, a private temporary folder and a device that hangs.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("unread.wav")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    const QByteArray userConfig = QFile::encodeName(dir.filePath(QStringLiteral("alsoft.conf")));
    test::writeFile(QFile::decodeName(userConfig),
                    "[general]\ndrivers = wave\n[wave]\nfile = " + pipe + "\n");
    qputenv("ALSOFT_CONF", userConfig);
    qputenv("ALSOFT_DRIVERS", "wave");

    OpenAlOptions options;
    options.openTimeout = 500ms;
    OpenAlEngine engine(options);
    EXPECT_THROW(await(engine.init()), AudioError);
    EXPECT_EQ(qgetenv("ALSOFT_CONF"), userConfig);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp"))).isEmpty());

    // The abandoned open goes on once the pipe has a reader; drained so that it can end.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    char drain[4096];
    QElapsedTimer clock;
    clock.start();
    while (!QThreadPool::globalInstance()->waitForDone(10) && clock.elapsed() < 10000) {
        while (::read(reader, drain, sizeof drain) > 0) {
        }
    }
    ::close(reader);
}
