#include <QCoreApplication>

#include <gtest/gtest.h>

// The sound libraries below Qt Multimedia keep a little memory to the end of the process: GLib's
// set-up as GStreamer loads, and the PulseAudio client that finds no sound server. Only allocations
// made inside those libraries are excused from the leak check; whatever our code leaks still fails.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libpulsecommon\n";
}

// Qt Multimedia's players need an application object.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
