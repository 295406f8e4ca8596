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

// The other machine decides what it sends and how often, and every bad
// message of its costs a line: unbounded, it could fill the disk through the
// log. A connection writes its first kPeerLinesPerConnection lines about the
// other machine's frames and messages, then one line saying the rest go
// unwritten; the next connection (messageConnectionNumber) starts the count
// anew. Only those lines count: a line of this machine's own is written
// whenever it comes, also while a message of the other's is being taken,
// and so is the one line of a connection this side drops (TcpLink), which
// would otherwise go unwritten just when a hostile peer caused it.
inline constexpr int kPeerLinesPerConnection = 100;

// Appends a line that the other machine's frames or messages cause (a
// refusal, or the link's word on them), counted against the connection's
// lines.
void writePeerMessageLine(const std::string& description, const std::string& procedureName);
