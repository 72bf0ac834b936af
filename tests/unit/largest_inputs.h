#pragma once
// Tests that drive texts of tens of millions of characters, at the commands' and the clipboard's
// own limits, start with VX_LARGEST_INPUTS(). The thread checker takes minutes over them and
// learns nothing that smaller texts don't tell it (which thread touches what does not depend on a
// text's length), so under it they are skipped; the normal and the address-checked builds run them.
#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
#define VX_LARGEST_INPUTS() GTEST_SKIP() << "texts at the limits run in the builds without the thread checker"
#else
#define VX_LARGEST_INPUTS() static_cast<void>(0)
#endif
