// The app never opens an Internet socket: every screen of the route table (and every game page
// opened from its setup screen) is visited under a seccomp filter that refuses socket() for
// AF_INET and AF_INET6 in every thread and records the attempt with a stack trace. Unix-domain
// sockets (speech-dispatcher, the single-instance server) stay allowed.
#include "AppFlow.h"
#include "custom_themes/CustomThemeService.h"
#include "support/Profiles.h"

#include <QTest>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <qcoro/qcorotask.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// The sanitizer runtime's own entry point, under its reserved name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

using namespace lunaroo;

namespace {

std::atomic<int> blockedSockets{0};
std::atomic<bool> expectingOne{false};

// The call returns EACCES, as a sandboxed process would see it, and the app goes on.
void refuse(void* context)
{
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = -EACCES;
}

void onBlockedSocket(int, siginfo_t*, void* context)
{
    blockedSockets.fetch_add(1);
    if (expectingOne.load())
        return refuse(context);
    static constexpr char message[] = "NoNetworkTest: an AF_INET/AF_INET6 socket was refused\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    if (__sanitizer_print_stack_trace)
        __sanitizer_print_stack_trace();
    refuse(context);
}

// socket(domain, ...) and socketpair(domain, ...) trap for the two Internet families.
bool installGuard()
{
    struct sigaction action {};
    action.sa_sigaction = onBlockedSocket;
    action.sa_flags = SA_SIGINFO;
    if (sigaction(SIGSYS, &action, nullptr) != 0)
        return false;
    constexpr auto arch = offsetof(seccomp_data, arch);
    constexpr auto nr = offsetof(seccomp_data, nr);
    constexpr auto domain = offsetof(seccomp_data, args[0]);
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, arch),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, nr),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socketpair, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, domain),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &filter) == 0;
}

} // namespace

class NoNetworkTest : public e2e::AppFlow {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(installGuard());
        // The guard itself: an Internet socket is refused and counted, a local one is not.
        const int local = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(local >= 0);
        ::close(local);
        QCOMPARE(blockedSockets.load(), 0);
        expectingOne = true;
        QCOMPARE(::socket(AF_INET6, SOCK_DGRAM, 0), -1);
        QCOMPARE(errno, EACCES);
        expectingOne = false;
        QCOMPARE(blockedSockets.exchange(0), 1);
    }

    void everyScreenStaysOffTheNetwork()
    {
        // A first run starts at onboarding; then the family has a child with stars to spend.
        QVERIFY(harness->start());
        QVERIFY(harness->waitForLocation(QStringLiteral("/onboarding")));
        QVERIFY(harness->settle());
        harness->registry().familyNotifier().upsert(test::child(QStringLiteral("1")));
        QVERIFY(harness->waitFor(
            [&] { return harness->registry().contentState() == Registry::LoadState::data; },
            30000));
        const QString themeId = QCoro::waitFor(harness->registry().customThemeService().createTheme(
            QStringLiteral("1"), QStringLiteral("🏠"), QStringLiteral("Casa")));

        // Each screen gets 400 ms for what it starts on being shown.
        const QString failed = visitEveryScreen(themeId, QStringLiteral("hot_cross_buns"), 400,
                                                [] { return blockedSockets.load() == 0; });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

QTEST_MAIN(NoNetworkTest)
#include "NoNetworkTest.moc"
