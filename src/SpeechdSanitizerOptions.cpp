// Linked into the programs that talk to the machine's speech server: the app itself (played
// with its real voices in the sanitizer build) and the tests that use the real engines.
// libspeechd parses the voice list with strstr over the whole reply, and the sanitizer's strstr
// checks the length of its argument on every call: minutes instead of milliseconds.
#if defined(LUNAROO_SANITIZE)
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name.
extern "C" const char* __asan_default_options()
{
    return "intercept_strstr=0";
}
#endif
