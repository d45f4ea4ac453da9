// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

// Starts the program: the title, the twelve windows in their start-up order, then the event
// loop with the intro window; returns when the intro window has closed.
int runApplication(int& argc, char** argv);

// Ignores SIGXFSZ for the whole run: a save over the user's file-size limit then fails with
// "Stream write error" and keeps every report, instead of ending the program.
void ignoreFileSizeLimitSignal();

// Loads Qt's own texts in Russian (context menus, folder views, standard dialogs) into
// `translator` and installs it, whatever the user's locale; without the catalogue Qt's English
// texts stay.
void installQtTranslation(QTranslator& translator);

// Maps the design's font families onto the fonts installed with the program.
void substituteDesignFonts();
