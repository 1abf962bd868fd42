// Only in sanitized builds. What a graphics driver's globals point to would count as leaked once it is unloaded.
extern "C" int dlclose(void*) { return 0; }
