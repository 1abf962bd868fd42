// Part of every sanitized program that holds the game: the game, playtest, the tests and the benchmark. It keeps the
// system libraries' own leaks out of the reports.

// What a graphics driver's globals point to would count as leaked once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

// libsndfile loses this when it refuses a damaged Ogg file, and gives no handle to close. The window's D-Bus connection
// keeps what it read until its library is shut down, which is unsafe while other libraries may hold a connection.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\nleak:libdbus-1.so\n"; }
