#include <gtest/gtest.h>

// The sound font library keeps a little memory of GLib's to the end of the process; only allocations
// made inside GLib are excused from the leak check.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
