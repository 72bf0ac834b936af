// Line commands not built yet.
#include "engine/unbuilt.h"

VX_UNBUILT(RunDeleteBlankLine)
VX_UNBUILT(RunDeleteDuplicateLine)
VX_UNBUILT(RunDuplicateLine)
VX_UNBUILT(RunSort)
VX_UNBUILT(RunReverse)
VX_UNBUILT(RunQuote)
VX_UNBUILT(RunSquote)
VX_UNBUILT(RunAlign)
VX_UNBUILT(RunUpperCase)
VX_UNBUILT(RunLowerCase)
