// Resource ids of Tarnwick.exe.
#pragma once

#define IDI_TARNWICK 1
#define IDB_BACKGROUND 101
#define IDB_TITLE 102
#define IDB_BUTTON_START 103
#define IDB_BUTTON_ABOUT 104
#define IDB_CHECK 105
#define IDB_CROSS 106
