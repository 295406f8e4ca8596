#include "network/frame_reader.h"

#include "network/data_out.h"

#include <algorithm>

namespace {

// How many of the last bytes of text may be the start of an end mark whose
// rest has not arrived: they may not belong to the frame.
size_t markStartAtEnd(std::string_view text, std::string_view mark)
{
    for (size_t kept = std::min(text.size(), mark.size() - 1); kept > 0; --kept)
        if (text.ends_with(mark.substr(0, kept)))
            return kept;
    return 0;
}

} // namespace

std::vector<std::string> FrameReader::feed(std::string_view bytes)
{
    std::vector<std::string> messages;
    if (overflowed_)
        return messages;
    const std::string_view mark = kMessageEnd;
    buffer_.append(bytes);
    size_t start = 0;
    for (size_t at; (at = buffer_.find(mark, searched_)) != std::string::npos;) {
        // One read may carry a whole oversized frame and its end mark.
        if (at - start > kMaxFrame) {
            stop();
            return messages;
        }
        messages.emplace_back(buffer_, start, at - start);
        start = at + mark.size();
        searched_ = start;
    }
    buffer_.erase(0, start);
    // A mark may be split between this piece and the next.
    searched_ = buffer_.size() >= mark.size() ? buffer_.size() - (mark.size() - 1) : 0;
    // Only bytes that cannot be part of the end mark count against the
    // bound, so a frame is taken or refused by its length alone, however
    // the stream is split.
    if (buffer_.size() - markStartAtEnd(buffer_, mark) > kMaxFrame)
        stop();
    return messages;
}

void FrameReader::stop()
{
    overflowed_ = true;
    buffer_.clear();
    buffer_.shrink_to_fit();
}
