// The font configuration and message bus libraries under Qt keep caches for
// the whole run and never free them; the leak checker is told so and keeps
// watching everything else. Linked into every executable of the help viewer.

#if defined(__SANITIZE_ADDRESS__)
#define ORBELO_HELP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBELO_HELP_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ORBELO_HELP_ADDRESS_SANITIZER
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif
