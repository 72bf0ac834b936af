#pragma once
// The stored form of an array, the bytes of the DATA column: a binary archive of library version 16
// written for 4-byte int and long, strings as UTF-16LE code units. Arrays stored by earlier versions
// of the program and by other builds of it must stay readable, so the form is fixed byte for byte.
#include <string>
#include <string_view>

#include "engine/vorn_array.h"

// Throws std::bad_alloc when memory runs out.
std::string WriteStoredForm(const CVornArray& array);

// Fills array (expected empty) and returns true; returns false and leaves array untouched when the
// bytes are not exactly one array in this form. No count is trusted before the bytes it needs are
// known to be there, so a damaged blob can neither shorten an array nor cause a huge allocation.
bool ReadStoredForm(std::string_view bytes, CVornArray& array);
