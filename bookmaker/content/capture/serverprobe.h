#ifndef SERVERPROBE_H
#define SERVERPROBE_H

#include "captureprotocol.h"

// Why the sound server offers no input device, told by its socket, looked
// for as PulseAudio's clients look: the unix sockets that PULSE_SERVER
// names, else the user's and the system's.
namespace serverprobe {

// NoDevice when a socket takes a connect (a server runs, with no input),
// NotAnswering when one refuses it for a full queue (the server takes no
// connection: it has stalled), else NoServer.
captureprotocol::Exit whynodevice();

}

#endif
