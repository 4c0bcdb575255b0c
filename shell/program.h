// The program's one MainWindow and what its exit routine frees.
#pragma once

#include "screen/mainwindow.h"

// The one instance the window procedure serves. Tests build their own.
extern MainWindow mainWindow;

// What the exit routine does for the program's instance: lets go of the
// accessible object, frees the intro, the back buffer, the header pictures and
// fonts, the palette rows and the elements with their texts, then the two list
// blocks. Nothing is left for the window to show.
void releaseMainWindow(MainWindow &window);

// Frees the intro's picture and state, when the intro ends or the program does.
void releaseIntro(MainWindow &window);
