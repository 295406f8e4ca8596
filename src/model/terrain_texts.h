#pragma once
// The rule text shown when the player asks about a terrain square: lines
// joined by CR LF, some ending with one. "&&" is stored doubled because the
// information window shows the text as a label caption.

#include "model/rules.h"

#include <cstdint>
#include <string>

// The oil squares write the piece's own Val into the text.
std::string GetTerrainCommentF(int32_t piece, OptionalType type = std::nullopt);
