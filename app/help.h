// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the help document in the desktop's viewer: help/help.html under the working directory,
// else beside the program, else in the installed data folder (../share/attenuator beside the
// program's folder). A missing document or viewer is not reported.
void openHelpDocument();
