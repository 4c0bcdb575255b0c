// The command line on Linux (commandline.cpp): read before the platform opens.
#pragma once

// The name the program was started by, for the start of its messages.
const char *programName(int argc, char **argv);

// Reads the options of the layer and of GTK and takes them out of argv. True:
// go on and open the display. False: end now with *exitCode, after --help or
// --version (0, written to stdout, 1 if that fails) or a wrong option or an
// argument (2, said on stderr).
bool readCommandLine(int *argc, char ***argv, int *exitCode);
