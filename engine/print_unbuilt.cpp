// Print commands not built yet.
#include "engine/unbuilt.h"

VX_UNBUILT(RunPrint)
VX_UNBUILT(RunPrintWithNoNewline)
