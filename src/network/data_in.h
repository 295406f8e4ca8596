#pragma once
// The receiving side: one message from the other machine, cut at its end
// mark, is replayed here. Every field is checked for length and range before
// anything changes; a message that fails a check is logged under "DataInP"
// and dropped whole.

#include <string>

void DataInP(const std::string& text);
