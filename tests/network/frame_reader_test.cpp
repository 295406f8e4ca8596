// The byte stream cut into messages at each end mark, however the network
// splits it, and a stream without end marks stopped at 64 KiB.

#include "network/data_out.h"
#include "network/frame_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace {

// The stream handed to reader in pieces of `piece` bytes; the messages it
// gave back, in order.
Texts feedInPieces(FrameReader& reader, std::string_view stream, size_t piece)
{
    Texts got;
    for (size_t at = 0; at < stream.size(); at += piece)
        for (std::string& t : reader.feed(stream.substr(at, piece)))
            got.push_back(std::move(t));
    return got;
}

} // namespace

TEST(FrameReader, CutsAtEveryEndMarkWhereverThePiecesBreak)
{
    const std::string stream = "2100903000461;6~9;22;6~9;;6~9;10a;6~;6~9;";
    const Texts whole = {"2100903000461", "22", "", "10a;6~"};
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        SCOPED_TRACE(piece);
        FrameReader reader;
        EXPECT_EQ(feedInPieces(reader, stream, piece), whole);
        EXPECT_EQ(reader.pending(), 0u);
    }
}

TEST(FrameReader, AFrameLongerThan64KiBWithoutAnEndStopsTheReader)
{
    FrameReader reader;
    const std::string longest(FrameReader::kMaxFrame, '1');
    EXPECT_TRUE(reader.feed(longest).empty());
    EXPECT_FALSE(reader.overflowed()) << "64 KiB is still a frame";
    EXPECT_EQ(reader.feed(";6~9;"), Texts{longest});
    reader.feed(longest);
    reader.feed("1");
    EXPECT_TRUE(reader.overflowed());
    EXPECT_EQ(reader.pending(), 0u) << "nothing kept";
    EXPECT_TRUE(reader.feed("22;6~9;").empty()) << "a stopped reader takes nothing more";
}

// A frame past the limit is refused whether the network hands it over in
// one read, with its end mark and the next message in the same read, or in
// small pieces; what came whole before it is still handed on.
TEST(FrameReader, AFrameLongerThan64KiBIsRefusedHoweverTheBytesArrive)
{
    const std::string stream = "22;6~9;" + std::string(70 * 1024, '7') + "5612345;6~9;" + "22;6~9;";
    for (size_t piece : {stream.size(), size_t{70 * 1024}, size_t{4096}, size_t{1}}) {
        SCOPED_TRACE(piece);
        FrameReader reader;
        EXPECT_EQ(feedInPieces(reader, stream, piece), Texts{"22"});
        EXPECT_TRUE(reader.overflowed());
        EXPECT_EQ(reader.pending(), 0u);
    }
}

// A frame is taken or refused by its length alone: however its end mark is
// cut into pieces, the reader answers as it does to the frame in one piece.
TEST(FrameReader, AFrameIsTakenOrRefusedByItsLengthHoweverItsEndMarkIsSplit)
{
    const std::string_view mark = kMessageEnd;
    for (size_t length : {size_t{65533}, size_t{65535}, size_t{65536}, size_t{65537}}) {
        const std::string frame(length, '7');
        const bool taken = length <= FrameReader::kMaxFrame;
        FrameReader inOnePiece;
        const Texts whole = inOnePiece.feed(frame + std::string(mark));
        ASSERT_TRUE(whole == (taken ? Texts{frame} : Texts{})) << length;
        ASSERT_EQ(inOnePiece.overflowed(), !taken) << length;
        // Every way to cut the mark: bit i set cuts it after its byte i, and
        // the frame goes with the mark's first piece.
        for (unsigned cuts = 0; cuts < 1u << (mark.size() - 1); ++cuts) {
            SCOPED_TRACE(testing::Message() << length << " bytes, cuts " << cuts);
            FrameReader reader;
            Texts got;
            std::string piece = frame;
            for (size_t i = 0; i < mark.size(); ++i) {
                piece += mark[i];
                if (i + 1 == mark.size() || (cuts >> i & 1u)) {
                    for (std::string& t : reader.feed(piece))
                        got.push_back(std::move(t));
                    piece.clear();
                }
            }
            EXPECT_EQ(got.size(), whole.size());
            EXPECT_TRUE(got == whole) << "the frame as it came";
            EXPECT_EQ(reader.overflowed(), !taken);
            EXPECT_EQ(reader.pending(), 0u);
        }
    }
}
