// Composes the game's six MIDI pieces and writes them as standard MIDI
// files: four selections of a minute or more for the Preferences menu, a
// fanfare for a won game and a lament for a lost one.
//
//   cmake -S tools/midi_music -B build-midi-tool -G Ninja
//   cmake --build build-midi-tool
//   build-midi-tool/midi_music src/resources/music
//
// Every piece is built from a chord progression: a melody drawn from the
// chord's tones (a fixed seed, so a re-run writes the same bytes), a bass
// line, an accompaniment figure and, where it suits, drums.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerQuarter = 480;

struct Event {
    int tick;
    int order; // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

class Song {
public:
    explicit Song(int bpm) { tempo(0, bpm); }

    void tempo(int tick, int bpm)
    {
        const int micros = 60'000'000 / bpm;
        add(tick, 0, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)});
    }
    void program(int channel, int instrument) { add(0, 0, {uint8_t(0xC0 | channel), uint8_t(instrument)}); }
    void volume(int channel, int value) { add(0, 0, {uint8_t(0xB0 | channel), 7, uint8_t(value)}); }
    void note(int channel, int tick, int length, int key, int velocity)
    {
        if (key < 0 || key > 127)
            return;
        add(tick, 2, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)});
        add(tick + length, 1, {uint8_t(0x80 | channel), uint8_t(key), 0});
    }

    std::vector<uint8_t> bytes() const
    {
        std::vector<Event> sorted = events_;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> track;
        int last = 0;
        for (const Event& e : sorted) {
            writeVariable(track, e.tick - last);
            last = e.tick;
            track.insert(track.end(), e.bytes.begin(), e.bytes.end());
        }
        // A bar of silence lets the last notes ring before the piece ends.
        writeVariable(track, kTicksPerQuarter * 2);
        track.insert(track.end(), {0xFF, 0x2F, 0x00});

        std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                     uint8_t(kTicksPerQuarter >> 8), uint8_t(kTicksPerQuarter & 0xFF),
                                     'M', 'T', 'r', 'k'};
        const uint32_t size = static_cast<uint32_t>(track.size());
        file.insert(file.end(), {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
        file.insert(file.end(), track.begin(), track.end());
        return file;
    }

private:
    void add(int tick, int order, std::vector<uint8_t> bytes) { events_.push_back({tick, order, std::move(bytes)}); }

    static void writeVariable(std::vector<uint8_t>& out, int value)
    {
        uint8_t buffer[4];
        int n = 0;
        buffer[n++] = value & 0x7F;
        while ((value >>= 7) > 0)
            buffer[n++] = uint8_t(0x80 | (value & 0x7F));
        while (n > 0)
            out.push_back(buffer[--n]);
    }

    std::vector<Event> events_;
};

// A chord as semitones above the key's tonic: root, third, fifth (and more).
using Chord = std::vector<int>;

struct Style {
    int bpm;
    int beatsPerBar;
    int tonic; // MIDI key of the tonic around middle C
    std::vector<Chord> progression; // one chord a bar, repeated
    int bars;
    int melodyInstrument;
    int padInstrument;
    int bassInstrument;
    bool drums;
    int melodyDensity; // notes per beat at most: 1 or 2
    unsigned seed;
};

// Drums on the General MIDI percussion channel.
void drumBar(Song& song, int bar, int beatsPerBar, bool march)
{
    constexpr int kChannel = 9, kKick = 36, kSnare = 38, kHat = 42;
    const int start = bar * beatsPerBar * kTicksPerQuarter;
    for (int beat = 0; beat < beatsPerBar; ++beat) {
        const int t = start + beat * kTicksPerQuarter;
        song.note(kChannel, t, 120, beat % 2 == 0 ? kKick : kSnare, beat == 0 ? 100 : 80);
        song.note(kChannel, t, 60, kHat, 50);
        song.note(kChannel, t + kTicksPerQuarter / 2, 60, kHat, 40);
        if (march && beat == beatsPerBar - 1) {
            song.note(kChannel, t + kTicksPerQuarter / 2, 60, kSnare, 60);
            song.note(kChannel, t + 3 * kTicksPerQuarter / 4, 60, kSnare, 70);
        }
    }
}

std::vector<uint8_t> compose(const Style& s)
{
    constexpr int kMelody = 0, kPad = 1, kBass = 2;
    Song song(s.bpm);
    song.program(kMelody, s.melodyInstrument);
    song.program(kPad, s.padInstrument);
    song.program(kBass, s.bassInstrument);
    song.volume(kMelody, 110);
    song.volume(kPad, 70);
    song.volume(kBass, 95);
    std::mt19937 random(s.seed);
    const int barTicks = s.beatsPerBar * kTicksPerQuarter;
    int previous = s.tonic + 12;
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& chord = s.progression[bar % s.progression.size()];
        const int start = bar * barTicks;
        const bool lastBar = bar == s.bars - 1;
        // The pad holds the chord; the bass walks root and fifth.
        for (int tone : chord)
            song.note(kPad, start, barTicks - 10, s.tonic + tone, 60);
        for (int beat = 0; beat < s.beatsPerBar; ++beat) {
            const int tone = lastBar || beat % 2 == 0 ? chord[0] : chord[2 % chord.size()];
            song.note(kBass, start + beat * kTicksPerQuarter, kTicksPerQuarter - 20, s.tonic - 24 + tone, 90);
        }
        if (s.drums)
            drumBar(song, bar, s.beatsPerBar, s.melodyDensity == 2);
        if (lastBar) {
            song.note(kMelody, start, barTicks, s.tonic + 12 + chord[0], 100);
            continue;
        }
        // The melody steps to the nearest chord tone, now and then a passing
        // tone; the phrase's fourth bar rests on a long note.
        const bool phraseEnd = bar % 4 == 3;
        const int steps = phraseEnd ? 2 : s.beatsPerBar * s.melodyDensity;
        const int stepTicks = barTicks / steps;
        for (int i = 0; i < steps; ++i) {
            std::vector<int> candidates;
            for (int octave : {0, 12, 24})
                for (int tone : chord)
                    candidates.push_back(s.tonic + octave + tone);
            std::shuffle(candidates.begin(), candidates.end(), random);
            std::stable_sort(candidates.begin(), candidates.end(), [previous](int a, int b) {
                return std::abs(a - previous) < std::abs(b - previous);
            });
            // Never the same note twice running unless nothing else is near.
            int key = candidates[std::min<size_t>(1 + random() % 3, candidates.size() - 1)];
            if (!phraseEnd && i % 2 == 1 && random() % 3 == 0)
                key += (key > previous) ? -1 : 2; // a passing tone
            key = std::clamp(key, s.tonic + 2, s.tonic + 26);
            song.note(kMelody, start + i * stepTicks, stepTicks - 15, key, i == 0 ? 105 : 88);
            previous = key;
        }
    }
    return song.bytes();
}

// The fanfare: rising brass calls on the tonic, a held chord and a roll.
std::vector<uint8_t> victory()
{
    Song song(112);
    song.program(0, 56); // trumpet
    song.program(1, 61); // brass section
    song.program(2, 47); // timpani
    const int q = kTicksPerQuarter, tonic = 60;
    const struct {
        int beat, length, key;
    } call[] = {{0, 1, 0},   {1, 1, 4},   {2, 1, 7},  {3, 3, 12}, {6, 1, 7},   {7, 1, 12},
                {8, 1, 16},  {9, 3, 19},  {12, 1, 17}, {13, 1, 16}, {14, 1, 14}, {15, 1, 12},
                {16, 2, 14}, {18, 6, 12}};
    for (const auto& n : call)
        song.note(0, n.beat * q, n.length * q - 20, tonic + n.key, 110);
    const int chords[][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}};
    for (int c = 0; c < 4; ++c)
        for (int tone : chords[c])
            song.note(1, c * 6 * q, 6 * q - 30, tonic - 12 + tone, 80);
    for (int i = 0; i < 16; ++i)
        song.note(2, 18 * q + i * q / 4, q / 4, tonic - 24, 60 + i * 3);
    return song.bytes();
}

// The lament: a slow minor line over held strings.
std::vector<uint8_t> defeat()
{
    Song song(56);
    song.program(0, 71); // clarinet
    song.program(1, 48); // strings
    song.program(2, 42); // cello
    const int q = kTicksPerQuarter, tonic = 57; // A minor
    const int line[][2] = {{12, 2}, {11, 1}, {12, 1}, {15, 2}, {14, 2}, {12, 3}, {10, 1}, {8, 2},
                           {7, 2},  {8, 1},  {10, 1}, {12, 2}, {7, 2},  {5, 2},  {3, 2},  {0, 4}};
    int beat = 0;
    for (const auto& n : line) {
        song.note(0, beat * q, n[1] * q - 20, tonic + n[0], 85);
        beat += n[1];
    }
    const int chords[][3] = {{0, 3, 7}, {-4, 0, 3}, {-7, -3, 0}, {-5, -1, 2}, {0, 3, 7}};
    const int lengths[] = {8, 8, 8, 4, 4};
    int at = 0;
    for (int c = 0; c < 5; ++c) {
        for (int tone : chords[c])
            song.note(1, at * q, lengths[c] * q - 20, tonic + tone, 55);
        song.note(2, at * q, lengths[c] * q - 20, tonic - 24 + chords[c][0], 70);
        at += lengths[c];
    }
    return song.bytes();
}

bool write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // A march, a night piece, a convoy at speed and a slow waltz: each plays
    // a little over a minute before it starts again.
    const Style selections[] = {
        {120, 4, 60, {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {2, 5, 9}, {7, 11, 14}},
         34, 61, 48, 33, true, 2, 11},
        {84, 4, 57, {{0, 3, 7}, {8, 12, 15}, {3, 7, 10}, {10, 14, 17}, {0, 3, 7}, {5, 8, 12}, {7, 11, 14}, {0, 3, 7}},
         24, 73, 49, 32, false, 1, 23},
        {144, 4, 62, {{0, 3, 7}, {5, 9, 12}, {0, 3, 7}, {-2, 2, 5}, {3, 7, 10}, {5, 9, 12}, {-2, 2, 5}, {0, 3, 7}},
         42, 81, 89, 38, true, 2, 37},
        {108, 3, 55, {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}, {4, 7, 11}, {5, 9, 12}, {7, 11, 14}},
         40, 40, 48, 43, false, 1, 51},
    };
    bool ok = true;
    for (int i = 0; i < 4; ++i)
        ok &= write(folder + "/Selection" + std::to_string(i + 1) + ".mid", compose(selections[i]));
    ok &= write(folder + "/Victory.mid", victory());
    ok &= write(folder + "/Defeat.mid", defeat());
    if (!ok)
        std::fprintf(stderr, "could not write the pieces into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
