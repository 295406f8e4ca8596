// A seeded game plays the same every time: after every turn of fifty days at
// skill 10 on the largest map, the piece array and the info bar's text hash
// to what this game gave when it was recorded. A change that only makes the
// game faster leaves them as they are; a change to the rules that moves them
// records them again (the failure prints the new list).

#include "support/autoplay.h"
#include "support/map_window.h"

#include "display/frm_map.h"
#include "model/pieces.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// FNV-1a, 64 bits.
class Hash {
public:
    // Feeds the value's bytes lowest first, so the hash does not depend on the host's byte order;
    // for example, a uint16_t of 0x1234 adds 0x34 and then 0x12.
    template <typename T> requires std::is_integral_v<T> void add(T value)
    {
        for (size_t i = 0; i < sizeof value; ++i)
            byte(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    }
    void add(const std::string& text)
    {
        // The length goes in before the characters, so "ab" then "c" hashes differently from "a"
        // then "bc".
        add(text.size());
        for (char c : text)
            byte(static_cast<uint8_t>(c));
    }
    std::string hex() const
    {
        // Sixteen hex digits plus the terminating null.
        char text[17];
        // Zero padding keeps every hash exactly sixteen characters wide, so the strings compare
        // field for field.
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h_));
        return text;
    }

private:
    // FNV-1a step: xor in the byte, then multiply by the 64-bit FNV prime, wrapping modulo 2^64.
    void byte(uint8_t b) { h_ = (h_ ^ b) * 0x100000001b3ULL; }
    // The 64-bit FNV offset basis, which every hash starts from.
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

// Hashes every record of Gpiece in array order, field by field. Adding, dropping or reordering a
// field here changes every recorded hash, and the list must then be recorded again.
std::string piecesHash()
{
    Hash h;
    for (const PieceInfo& p : Gpiece) {
        h.add(p.Cat), h.add(p.Typ), h.add(p.Loc), h.add(p.Own), h.add(p.Str), h.add(p.Spd), h.add(p.Fue);
        h.add(p.Val), h.add(p.Ord), h.add(p.Mis), h.add(p.Des), h.add(p.Pat), h.add(p.PatStr), h.add(p.Hnt);
        h.add(p.Alv), h.add(p.Age), h.add(p.Bat), h.add(p.Cry), h.add(p.OcT), h.add(p.OcI), h.add(p.PathStr);
    }
    return h.hex();
}

// What the info bar's box shows.
std::string infoBarHash(FrmMap& f)
{
    Hash h;
    // Only the text as shown is hashed, converted to std::string first.
    h.add(infoBarShown(f).toStdString());
    return h.hex();
}

TEST(SameGame, FiftySeededDaysAtSkillTenPlayTheSameEveryTime)
{
    // Per turn: the piece array's hash, then the info bar's.
    const std::vector<std::string> recorded = {
        "1c29b79e72eeb933 cdfd42e4085b8da1",
        "4c97b4f63bf7607a cdfd42e4085b8da1",
        "74f194b0ad9fe550 cdfd42e4085b8da1",
        "693c5fc091057883 cdfd42e4085b8da1",
        "d357300d33c7cff1 cdfd42e4085b8da1",
        "238ed9d5ba2e439c cdfd42e4085b8da1",
        "805442cb793e67b9 cdfd42e4085b8da1",
        "5eb2f3e8fcfe46b5 cdfd42e4085b8da1",
        "1032e852b3454ba0 cdfd42e4085b8da1",
        "6eec00f02d125213 cdfd42e4085b8da1",
        "a76b1d7b485ad83f cdfd42e4085b8da1",
        "2c779c2223a25949 cdfd42e4085b8da1",
        "b421c43519244fb4 cdfd42e4085b8da1",
        "461700287329e559 cdfd42e4085b8da1",
        "fafaa4427e82c232 cdfd42e4085b8da1",
        "3224a58453b90bdc cdfd42e4085b8da1",
        "a6caf2b2b25f5b90 cdfd42e4085b8da1",
        "11e068fb853a441b cdfd42e4085b8da1",
        "b1e5f406e4ef8671 cdfd42e4085b8da1",
        "73db9440fdaf03e9 cdfd42e4085b8da1",
        "fc706ac2a51c75a4 cdfd42e4085b8da1",
        "0218971f2ff42307 cdfd42e4085b8da1",
        "882a70378fbc58de cdfd42e4085b8da1",
        "636d093b61fa6c04 cdfd42e4085b8da1",
        "fa35d7c6b09eda07 cdfd42e4085b8da1",
        "a2371ffbe7793703 cdfd42e4085b8da1",
        "8e2f3c66fee746de cdfd42e4085b8da1",
        "3c7be3c88e0734fc cdfd42e4085b8da1",
        "9593405492d8e3ae cdfd42e4085b8da1",
        "6d19e56bb6fefda1 cdfd42e4085b8da1",
        "ea124338be9824ca cdfd42e4085b8da1",
        "45d8176b3316b3e8 cdfd42e4085b8da1",
        "073cd2027a79d174 cdfd42e4085b8da1",
        "4d978bf5ef9f46bd cdfd42e4085b8da1",
        "02cb02c5a2fd5dcb cdfd42e4085b8da1",
        "8b5794998c6e3afd cdfd42e4085b8da1",
        "d634a41390d59230 cdfd42e4085b8da1",
        "91cca96485749e78 cdfd42e4085b8da1",
        "d3d30453ac0e66fa cdfd42e4085b8da1",
        "f4a9facf2f2ae646 cdfd42e4085b8da1",
        "7d2eb21848895058 cdfd42e4085b8da1",
        "17ae83195d81c9a8 cdfd42e4085b8da1",
        "b3e79ac6a95667e7 cdfd42e4085b8da1",
        "97a4535f0f1cdb1d cdfd42e4085b8da1",
        "917b8b3807e9d1f4 cdfd42e4085b8da1",
        "b4ae110257f7bbf4 cdfd42e4085b8da1",
        "339a97cd8f8ab800 cdfd42e4085b8da1",
        "ccfae2845b4e74ae cdfd42e4085b8da1",
        "96471e92cc64847b cdfd42e4085b8da1",
        "684c56560398c2ff cdfd42e4085b8da1",
    };
    Autoplay game(300, 10, 2612u);
    std::vector<std::string> played;
    // A game that ends early stops the loop, leaving played shorter than recorded, which fails
    // below.
    for (int turn = 1; turn <= 50 && !gbolGameOver; ++turn) {
        const std::vector<std::string> problems = game.endTurn();
        // The message, and with it problems.front(), is only built when the assertion fails, that
        // is when the list is not empty.
        ASSERT_TRUE(problems.empty()) << "turn " << turn << ": " << problems.front();
        // One line per turn in the same "pieces info-bar" form as the recorded list.
        played.push_back(piecesHash() + " " + infoBarHash(game.window()));
    }
    size_t same = 0;
    // Counts the turns that match from the start; if turn 3 is the first to differ, same ends at 2
    // and the failure reports turn 2.
    while (same < played.size() && same < recorded.size() && played[same] == recorded[same])
        ++same;
    // Passes only when both lists have the same length and every line matched.
    if (same == played.size() && same == recorded.size())
        return;
    std::string list;
    for (const std::string& line : played)
        list += "        \"" + line + "\",\n";
    ADD_FAILURE() << "the game parts from the recorded one after turn " << same << "; it played:\n" << list;
}

} // namespace
