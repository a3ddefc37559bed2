#include "CueSounds.h"

namespace kuvaro {

namespace {

// Equal-tempered pitches of the notes the sounds use.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, B5 = 987.77;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

// A short hollow knock, low and woody (odd harmonics), sagging a little:
// the pile moved.
CueSound shiftMade() {
    Note knock{.lengthMs = 75,
               .hertz = E4,
               .glide = 0.92,
               .harmonics = {1, 0.12, 0.5, 0.08, 0.25},
               .attackMs = 2,
               .decayMs = 30};
    return {Cue::ShiftMade, {knock}, CueLoudnessDb};
}

// A quick bright chirp, two octaves above the knock, rising by a fourth,
// nearly pure: the figure turned.
CueSound turn() {
    Note chirp{.lengthMs = 95,
               .hertz = B5,
               .glide = 1.335,
               .harmonics = {1, 0.2},
               .attackMs = 5,
               .decayMs = 70};
    return {Cue::Turn, {chirp}, CueLoudnessDb};
}

// A low thud that sags in pitch: the figure stuck to the pile.
CueSound landing() {
    Note thud{.lengthMs = 160,
              .hertz = 110,
              .glide = 0.7,
              .harmonics = {1, 0.6, 0.3, 0.15},
              .attackMs = 3,
              .decayMs = 70};
    return {Cue::Landing, {thud}, CueLoudnessDb};
}

// A bright, rich note for the ring sounds. Each note of an arpeggio rings on
// under the next ones, softer as it climbs, so that their sum stays round
// instead of peaking where they meet.
Note bell(double startMs, double lengthMs, double hertz, double level) {
    return {.startMs = startMs,
            .lengthMs = lengthMs,
            .hertz = hertz,
            .harmonics = {1, 0.6, 0.4, 0.3, 0.2},
            .attackMs = 6,
            .decayMs = 240,
            .level = level};
}

// A rising major arpeggio: the ring around the marker cut out.
CueSound ringCutNear() {
    return {
        Cue::RingCutNear,
        {bell(0, 200, C6, 1), bell(50, 200, E6, 0.7), bell(100, 200, G6, 0.55)},
        CueLoudnessDb};
}

// The same arpeggio from an octave lower, longer and fuller: the ring at
// distance 2, the bigger prize.
CueSound ringCutFar() {
    return {Cue::RingCutFar,
            {bell(0, 220, C5, 1), bell(40, 220, E5, 0.75), bell(80, 220, G5, 0.6),
             bell(120, 240, C6, 0.5), bell(160, 220, E6, 0.45)},
            CueLoudnessDb};
}

// Two notes stepping down, a block taken away and dropped elsewhere.
CueSound blockRelocated() {
    const std::vector<double> tone{1, 0.35, 0.1};
    return {Cue::BlockRelocated,
            {{.lengthMs = 85, .hertz = G5, .harmonics = tone, .attackMs = 3, .decayMs = 40},
             {.startMs = 80,
              .lengthMs = 90,
              .hertz = D5,
              .harmonics = tone,
              .attackMs = 3,
              .decayMs = 45}},
            CueLoudnessDb};
}

Note motifNote(double startMs, double lengthMs, double hertz) {
    return {.startMs = startMs,
            .lengthMs = lengthMs,
            .hertz = hertz,
            .harmonics = {1, 0.5, 0.3, 0.15},
            .attackMs = 6,
            .decayMs = 150};
}

// A falling triad, the last note sagging: the game is over.
CueSound gameOver() {
    Note last = motifNote(260, 130, C4);
    last.glide = 0.94;
    return {Cue::GameOver, {motifNote(0, 135, G4), motifNote(130, 135, E4), last}, CueLoudnessDb};
}

// A rising triad: a new game begins.
CueSound newGame() {
    const std::vector<double> tone{1, 0.45, 0.2};
    auto note = [&tone](double startMs, double hertz) {
        return Note{.startMs = startMs,
                    .lengthMs = 120,
                    .hertz = hertz,
                    .harmonics = tone,
                    .attackMs = 5,
                    .decayMs = 90};
    };
    return {Cue::NewGame, {note(0, C5), note(90, E5), note(180, G5)}, CueLoudnessDb};
}

}  // namespace

std::vector<CueSound> allCueSounds() {
    return {shiftMade(),  turn(),           landing(),  ringCutNear(),
            ringCutFar(), blockRelocated(), gameOver(), newGame()};
}

}  // namespace kuvaro
