#pragma once
// The toolkit opens the display as it starts, and when it cannot, it says so in words of its own
// and aborts. Until then its messages are held: when the display cannot be opened, one line names
// it instead, and the program ends with status 1.
#include <string>

// Before the toolkit starts. display: the display the command line names; empty when none.
void HoldToolkitMessagesUntilTheDisplayOpens(const std::string& display);
// Once the toolkit has started: what it said meanwhile is said as usual, and so is what follows.
void ReleaseToolkitMessages();
