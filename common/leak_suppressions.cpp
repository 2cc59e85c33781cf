// Libraries under the programs that keep memory for the whole run and never
// free it: the font configuration and message bus libraries under Qt keep
// their caches, and Open Babel 3.1 loses a small array in every bond
// perception (OBMol::ConnectTheDots). LeakSanitizer is told to pass over
// those, and keeps watching everything else. Linked into every executable of
// a sanitizer build, the one place these are listed.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:OpenBabel::OBMol::ConnectTheDots\n";
}
