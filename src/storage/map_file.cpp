#include "storage/map_file.h"

namespace {
constexpr size_t kMapHeaderBytes = 48;
}

MapFile decodeMapFile(std::string_view bytes)
{
    MapFile m;
    FileWorld& w = m.world;
    ByteReader in(bytes);
    if (bytes.size() < kMapHeaderBytes)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long, shorter than the " +
                      std::to_string(kMapHeaderBytes) + "-byte header");
    m.gameType = in.byte("the header");
    m.landDensity = in.byte("the header");
    m.cityDensity = in.byte("the header");
    m.version = in.int16("the header");
    in.int16("the header");
    w.columns = in.int16("the header");
    w.rows = in.int16("the header");
    w.totNumOfPieces = in.int32("the header");
    w.cities = in.byte("the header");
    checkWorldSize(w);
    m.player1Bank = in.int32("the header");
    m.player2Bank = in.int32("the header");
    m.greenCapital = in.int32("the header");
    m.redCapital = in.int32("the header");
    m.whosTurn = in.byte("the header");
    m.author = in.fixedText("the header");
    checkCapital(w, m.greenCapital, "Green's capital");
    checkCapital(w, m.redCapital, "Red's capital");

    const size_t strings = static_cast<size_t>(w.totNumOfPieces - w.firstUnit() + 1) + w.cities;
    if (in.remaining() < worldRecordBytes(w) + strings)
        throw BadFile("the file is " + std::to_string(bytes.size()) + " bytes long; its header needs at least " +
                      std::to_string(kMapHeaderBytes + worldRecordBytes(w) + strings));
    readSquares(in, w, {}, {});
    readPieceRecords(in, w, {}, {});
    readCargoStrings(in, w);
    readCityNames(in, w);
    checkNoTrailingBytes(in);
    checkWorldIndexes(w);
    return m;
}
