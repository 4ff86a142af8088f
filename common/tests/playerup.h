#ifndef PLAYERUP_H
#define PLAYERUP_H

class MPlay;

// Brings a player's process up as a program's window does once shown, so
// that a test of what sounds do does not time the process's start, which a
// busy machine stretches past the player's wait for a sound; whether it
// came up within timeout milliseconds.
bool playerup(const MPlay &player, int timeout);

#endif
