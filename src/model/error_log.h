#pragma once
// The error reporter every procedure's guard calls, and the two switches that
// decide whether run-time errors are reported, skipped or fatal.

#include <string>

// Set once by the start-up form's load; nothing clears them.
inline bool gbolErrorTrapOn = false;
inline bool gbolErrorResumeNextOn = false;

// Appends one line to "TvErrorLog.txt" in the program folder:
// game id ~ day ~ date and time ~ procedure ~ description ~ whose turn, CR LF.
void ErrorHandlerWriteErrorP(const std::string& description, const std::string& procedureName);

// The line as written, without the date and time fixed: for the tests.
std::string errorLogLine(const std::string& dateTime, const std::string& description,
                         const std::string& procedureName);
