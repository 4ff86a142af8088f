#ifndef CLOSEONINPUT_H
#define CLOSEONINPUT_H

class QWidget;

// Runs the event loop; a line on standard input, or its end, closes window
// as a window manager does. Returns the loop's exit code.
int execclosingoninput(QWidget *window);

// Runs the event loop until a line on standard input, or its end.
void execuntilinput();

#endif
