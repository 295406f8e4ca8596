#pragma once
// Cuts the byte stream from the other machine into messages at each end
// mark ";6~9;". The longest real message (a world row of the largest map) is
// a few kilobytes, so a frame longer than 64 KiB before its end mark is a
// damaged or hostile stream: the reader stops and says so.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class FrameReader {
public:
    static constexpr size_t kMaxFrame = 64 * 1024;

    // Adds bytes; returns the messages they complete, without end marks, in
    // order, up to a frame that passes the limit. After an overflow it takes
    // nothing more.
    std::vector<std::string> feed(std::string_view bytes);
    // True once a frame proved longer than kMaxFrame.
    bool overflowed() const { return overflowed_; }
    // Bytes of the unfinished frame kept so far, with the start of an end
    // mark at its end.
    size_t pending() const { return buffer_.size(); }

private:
    // Takes nothing more and lets go of what it kept.
    void stop();

    std::string buffer_;
    // Where the search for the next end mark resumes.
    size_t searched_ = 0;
    bool overflowed_ = false;
};
