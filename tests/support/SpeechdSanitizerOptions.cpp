// Linked into the programs that talk to the machine's speech server. libspeechd parses the voice
// list with strstr over the whole reply, and the sanitizer's strstr checks the length of its
// argument on every call: minutes instead of milliseconds.
#if defined(LUNAROO_SANITIZE)
extern "C" const char* __asan_default_options()
{
    return "intercept_strstr=0";
}
#endif
