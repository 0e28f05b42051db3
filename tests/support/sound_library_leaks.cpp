// The sound libraries below Qt Multimedia and the sound font keep a little memory to the end of the
// process: GLib's set-up as GStreamer loads, the PulseAudio client that finds no sound server, and the
// synthesiser refusing a sound font whose instruments name samples it does not have. Only
// allocations made inside those libraries are excused from the leak check; whatever our code leaks still
// fails.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libpulsecommon\n"
           "leak:libfluidsynth.so\n";
}
