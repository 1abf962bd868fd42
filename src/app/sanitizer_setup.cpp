// Part of every sanitized program that holds the game: the game, playtest, the tests and the benchmark. It keeps the
// system libraries' own leaks out of the reports.

// What a graphics driver's globals point to would count as leaked once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

// libsndfile loses this when it refuses a damaged Ogg file, and gives no handle to close.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
