#pragma once
// The text lines of a PDF file our printer wrote, read back for a test: one
// line per text block, in the order drawn. It knows only what Qt's PDF
// writer produces (one embedded font with a ToUnicode map, compressed page
// contents); empty lines draw nothing and so do not appear.

#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> pdfTextLines(const std::filesystem::path& file);
// The number of pages in the file.
int pdfPageCount(const std::filesystem::path& file);
