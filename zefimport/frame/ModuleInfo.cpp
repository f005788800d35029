// Placeholder unit so the module library has a source while it grows.
extern "C" const char* zefimport_name() { return "ZefImport"; }
