// String commands not built yet.
#include "engine/unbuilt.h"

// The command table takes the address of each handler named here, so a name that leaves this list
// needs a definition elsewhere or the program will not link.
VX_UNBUILT(RunGetString)
VX_UNBUILT(RunGetOddString)
VX_UNBUILT(RunGetEvenString)
VX_UNBUILT(RunReplaceString)
VX_UNBUILT(RunReplaceOddString)
VX_UNBUILT(RunReplaceEvenString)
VX_UNBUILT(RunModifyString)
VX_UNBUILT(RunModifyOddString)
VX_UNBUILT(RunModifyEvenString)
VX_UNBUILT(RunAppendAfterString)
VX_UNBUILT(RunAppendAfterOddString)
VX_UNBUILT(RunAppendAfterEvenString)
VX_UNBUILT(RunAppendBeforeString)
VX_UNBUILT(RunAppendBeforeOddString)
VX_UNBUILT(RunAppendBeforeEvenString)
VX_UNBUILT(RunSplitString)
