#pragma once
// The map maker's one way of refusing: the error sound and a box titled
// "ERROR!" with the text, waited for.

#include <string>

void MapMakerDisplayErrorP(const std::string& text);
// The usual refusal of two lines.
void MapMakerDisplayErrorP(const std::string& first, const std::string& second);
