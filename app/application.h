#pragma once

// Starts the program: the title, the twelve windows in their start-up order, then the event
// loop with the intro window; returns when the intro window has closed.
int runApplication(int& argc, char** argv);

// Maps the design's font families onto the fonts installed with the program.
void substituteDesignFonts();
