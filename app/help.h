#pragma once

// Opens the help document in the desktop's viewer: help/help.html under the working directory,
// else beside the program. A missing document or viewer is not reported.
void openHelpDocument();
