// Keeps what the system's libraries hold on to out of the leak checker's reports.

#if __has_feature(address_sanitizer)

/// Graphics drivers keep allocations in their globals, which would count as lost, and have no name to suppress them by,
/// once the driver is unloaded. So nothing is.
extern "C" int dlclose(void*) noexcept { return 0; }

/// SDL connects to the desktop's message bus, whose library never frees one table.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }  // NOLINT

#endif
