// Linked into every test program and the driver.

#ifdef __SANITIZE_ADDRESS__

// Libraries stay loaded: once the GL driver is gone, what its globals held looks leaked, and by nobody.
extern "C" int dlclose(void*) {
    return 0;
}

// The runtime guesses the extent of a library's dynamic TLS from where the block lies: one that the C library placed
// 16 bytes past a page boundary is taken for an old-style block and its "range" read from the bytes before it. The leak
// check then scans that garbage and crashes, on about one exit in four hundred. The C library takes those blocks from
// malloc, so the check finds what they hold without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

#endif
