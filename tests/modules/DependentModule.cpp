// A library that exports no module entry of its own but links against one that does
// (test_entry_provider): the runtime must not take the provider's entry for this
// library's.

extern "C" const void* test_module_methods();

extern "C" __attribute__((visibility("default"))) const void* test_dependent_marker() { return test_module_methods(); }
