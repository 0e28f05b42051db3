// The sound libraries below Qt Multimedia and the sound font keep a little memory to the end of the
// process: GLib's set-up as GStreamer loads, and the PulseAudio client that finds no sound server. Only
// allocations made inside those libraries are excused from the leak check; whatever our code leaks still
// fails.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libpulsecommon\n";
}
