#pragma once
// Plain copies and file lists are handled by workers that may finish in any order. Each copy gets
// a ticket in the order it was copied; the processor remembers the tickets of what it holds so that
// an older copy never overwrites a newer one's arrays nor lands after it in the history.
#include <cstdint>
#include <vector>

struct CopyOrder {
  std::vector<uint64_t> historyTickets;  // parallel to the items of the history "&&th"
  uint64_t tempArraysTicket = 0;         // the copy the eleven temporary arrays were built from
  uint64_t fileListTicket = 0;           // the file list "tfile" was built from
};
