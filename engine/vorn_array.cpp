/*
 * Takes an array's length from whichever list its dimension tag selects.
 */
#include "engine/vorn_array.h"

bool CVornArray::Length(uint64_t& length) const {
  if (dimension == kOneDim) {
    length = items.size();
    return true;
  }
  if (dimension == kTwoDim) {
    length = rows.size();
    return true;
  }
  return false;
}
