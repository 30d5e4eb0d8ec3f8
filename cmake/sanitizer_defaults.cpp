// Built into every program of a sanitizer build, so that none needs environment variables.

// The sanitizers' runtime looks these names up, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)

// These two libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// NOLINTEND(bugprone-reserved-identifier)
