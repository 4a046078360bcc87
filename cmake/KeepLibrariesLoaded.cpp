// Linked into sanitized programs only. Once the graphics driver is unloaded, what its globals hold looks
// leaked and has no name to be told from ours by. Left loaded, it is plainly still in use.
extern "C" int dlclose(void*) {
    return 0;
}
