// Linked into every test program and the driver.

#ifdef __SANITIZE_ADDRESS__

// Libraries stay loaded: once the GL driver is gone, what its globals held looks leaked, and by nobody.
extern "C" int dlclose(void*) {
    return 0;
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
