// What the program sets up before its first window: its names for the desktop, its
// fonts and Qt's Chinese dialog texts. The program, the start-up benchmark and the
// installed-tree probe all start through here, so they measure and check the same start.
#pragma once

// Call once, right after the QApplication is made.
void setUpTutorApplication();
