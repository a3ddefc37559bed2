#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

#include "GlWindow.h"

namespace kuvaro::test {

// BMP files written for the tests; the game's own pictures are not needed.
void WriteBmp(const QString& path, const QImage& picture);
void WriteSolidBmp(const QString& path, int width, int height, const QColor& colour);
// The first 54 bytes of a 24-bit BMP claiming the given size, without pixels.
void WriteBmpHeaderOnly(const QString& path, int32_t width, int32_t height);

// One plain colour per scene picture, so that a pixel tells which list drew
// it: the channels that are on differ from picture to picture (bool3, never
// drawn, shares white with about).
struct ScenePicture {
    const char* name;
    Rgb colour;
};
constexpr std::array<ScenePicture, 8> ScenePictures{{
    {"bool1.bmp", {255, 0, 255}},
    {"bool2.bmp", {255, 0, 0}},
    {"bool3.bmp", {255, 255, 255}},
    {"pole.bmp", {0, 255, 0}},
    {"next.bmp", {0, 0, 255}},
    {"demo.bmp", {0, 255, 255}},
    {"exit.bmp", {255, 255, 0}},
    {"about.bmp", {255, 255, 255}},
}};
constexpr Rgb FigureColour = ScenePictures[0].colour;
constexpr Rgb PileColour = ScenePictures[1].colour;
constexpr Rgb BoardColour = ScenePictures[3].colour;

void WriteScenePictures(const QString& directory);

// Lit and textured, a plain picture keeps which channels are on: those stay
// equal to one another and the others stay dark. The background's clear
// colour matches no picture.
bool ShowsPicture(const Rgb& pixel, const Rgb& pictureColour);

}  // namespace kuvaro::test
