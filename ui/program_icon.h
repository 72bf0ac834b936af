#pragma once
// The program's icon for its windows and the tray.
#include <QIcon>

// The same picture drawn at each size that taskbars, window lists and trays ask for (16, 24, 32,
// 48 and 128 pixels square), so that none of them shows the largest one scaled down.
QIcon ProgramIcon();
