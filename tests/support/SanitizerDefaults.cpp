// The sanitizers' settings are part of the test program, so that it runs the same by hand as under CTest.

/// The Java machine raises and handles segmentation faults as part of its normal work.
/// The leak check at exit reads the dynamic thread-local blocks that it has seen handed out, and one of the Java
/// machine's threads can leave a stale entry there, which crashed the check after a passed test. Objects of the game
/// live in static thread-local storage, which is still searched for references.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "handle_segv=0:intercept_tls_get_addr=0";
}

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The Java machine, the graphics driver and the desktop's message bus, which a real window opens, are never shut down.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libnio.so\n"
           "leak:libzip.so\n"
           "leak:_dri.so\n"
           "leak:libEGL\n"
           "leak:libdbus-1.so\n";
}
