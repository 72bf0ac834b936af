// Line commands not built yet.
#include "engine/unbuilt.h"
