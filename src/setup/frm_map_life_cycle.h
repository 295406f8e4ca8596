#pragma once

#include <string>

// The answer to File > Exit's question as decimal text ("7" is No).
inline std::string gstrMsgBoxAnswer;
