#ifndef SERVERDEVICE_H
#define SERVERDEVICE_H

#include <QString>

// The ALSA device that reaches the desktop's sound server: ALSA's default
// where the server provides it, else the PulseAudio plugin's own device,
// which PipeWire's PulseAudio server answers too; empty where neither does.
// The PulseAudio plugin waits for a stalled server for as long as it stays
// stalled.
QString serverdevice();

// Whether the server answers on the ALSA device name now; waits as above.
bool serveranswers(const QString &name);

#endif
