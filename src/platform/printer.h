#pragma once
// The printer: a document of text lines goes to the system's default printer
// with its default page and font. Tests send the pages to a PDF file instead.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Prints lines top to bottom, a new page when one is full, and ends the
// document. RuntimeError when there is no printer to print on.
void printLines(const std::vector<std::string>& lines);

// From now on documents go to file as PDF; nullopt goes back to the default
// printer.
void setPrintToPdfFile(std::optional<std::filesystem::path> file);
