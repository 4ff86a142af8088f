#ifndef OWNSTREAMS_H
#define OWNSTREAMS_H

// Ends, on the sound server, the streams that this process plays into it,
// and with them what was written ahead into them, which is then never heard.
// Through the server's PulseAudio protocol, which PipeWire's server speaks
// too; does nothing where no such server answers, and waits for a stalled
// one for as long as it stays stalled.
void endownstreams();

#endif
