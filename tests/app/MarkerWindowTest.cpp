// The high-contrast marker in the real window, read back from the frame.
// Off, the frame is the rules' frame pixel for pixel. On, the marker stands
// out at least 4.5:1 in luminance contrast against the ball under it, the
// blocks around it and the board, for normal vision and under simulated
// protanopia, deuteranopia and tritanopia; the plain marker, measured the
// same way, does not. It writes no depth, so picking is as before, and the
// choice is remembered.
#include <GL/gl.h>

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ProgramFixture.h"
#include "app/window/PlayerSettings.h"
#include "view/FrameDrawing.h"
#include "view/Picking.h"

namespace kuvaro {
namespace {

// The simulation of colour vision deficiency of Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE Transactions on Visualization and Computer Graphics
// 15(6), 2009: their matrices for dichromacy (severity 1.0), applied to
// linear RGB.
struct Vision {
    const char* name;
    std::array<double, 9> matrix;
};

constexpr std::array<Vision, 4> Visions = {{
    {"normal", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"protanopia",
     {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998}},
    {"deuteranopia",
     {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881}},
    {"tritanopia",
     {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900}},
}};

// sRGB to linear light.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of the pixel as the vision sees it.
double Luminance(QRgb pixel, const Vision& vision) {
    const std::array<double, 3> rgb = {Linear(qRed(pixel)), Linear(qGreen(pixel)),
                                       Linear(qBlue(pixel))};
    const std::array<double, 3> weights = {0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (int row = 0; row < 3; ++row) {
        double seen = 0;
        for (int column = 0; column < 3; ++column)
            seen += vision.matrix[static_cast<std::size_t>(row * 3 + column)] *
                    rgb[static_cast<std::size_t>(column)];
        luminance += weights[static_cast<std::size_t>(row)] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How far the marker stands out: over every pixel around it, the contrast
// of that pixel against the marker's colour that stands out most from it;
// the least of these.
double LeastContrast(const std::vector<QRgb>& marker, const std::vector<QRgb>& around,
                     const Vision& vision) {
    std::vector<double> markerLuminances;
    for (const QRgb pixel : marker)
        markerLuminances.push_back(Luminance(pixel, vision));
    const auto [darkest, lightest] =
        std::minmax_element(markerLuminances.begin(), markerLuminances.end());
    double least = 21;
    for (const QRgb pixel : around) {
        const double luminance = Luminance(pixel, vision);
        least = std::min(least,
                         std::max(Contrast(luminance, *darkest), Contrast(luminance, *lightest)));
    }
    return least;
}

class MarkerWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The marker on its ball at (12, 12), pile blocks below it, the
        // flying figure's blocks above it, the board left and right.
        GameState& s = state();
        for (const int x : {11, 12, 13})
            s.Board.set(x, 11, 1);
        s.Figure.clear();
        for (const int i : {1, 2, 3})
            s.Figure.set(i, 1, 1);
        s.FigureX = 10;
        s.FigureY = 12;
    }
    void TearDown() override {
        PlayerSettings::Save({});
        ProgramFixture::TearDown();
    }
    void chooseHighContrast(bool on) {
        PlayerChoices choices = window().game().choices();
        choices.MarkerHighContrast = on;
        window().game().ChangeChoices(choices);
        ASSERT_EQ(window().markerHighContrast(), on);
    }
    // The device pixel where a point of the marker's cell appears, the
    // cell's centre at world (2, 2).
    QPointF onFrame(double dx, double dy, double z) {
        window().makeCurrent();
        const WindowPoint p = ProjectToWindow(2 + dx, 2 + dy, z, deviceHeight());
        return {p.x, p.y};
    }
};

TEST_F(MarkerWindowTest, OffTheFrameIsTheRulesFramePixelForPixel) {
    const QImage off = drawnFrame();
    DrawFrame(FramePicture::Of(state()));
    EXPECT_TRUE(lastFrame() == off);
    chooseHighContrast(true);
    EXPECT_FALSE(drawnFrame() == off);
    chooseHighContrast(false);
    EXPECT_TRUE(drawnFrame() == off);
}

TEST_F(MarkerWindowTest, OnItStandsOutForEveryEyeWhereThePlainMarkerDoesNot) {
    const QImage plain = drawnFrame();
    chooseHighContrast(true);
    const QImage marked = drawnFrame();

    // The pixels the high-contrast marker drew; everything else within a
    // cell and a half of the marker's centre is what lies around it.
    const QPointF centre = onFrame(0, 0, 0.83);
    const double cell = std::abs(onFrame(1, 0, 0.83).x() - centre.x());
    std::vector<QRgb> drawn, around;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                drawn.push_back(marked.pixel(x, y));
            } else if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < 1.5 * cell) {
                around.push_back(marked.pixel(x, y));
            }
        }
    }
    ASSERT_GT(drawn.size(), static_cast<std::size_t>(cell * cell / 4)) << "no marker drawn";
    ASSERT_GT(around.size(), static_cast<std::size_t>(4 * cell * cell));

    // The plain marker: the top face of its block, where the black square
    // stands, less a pixel at its edges.
    const auto black = [&marked](int x, int y) {
        return x >= 0 && y >= 0 && x < marked.width() && y < marked.height() &&
               qGray(marked.pixel(x, y)) < 8;
    };
    std::vector<QRgb> plainMarker;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (black(x, y) && black(x - 1, y) && black(x + 1, y) && black(x, y - 1) &&
                black(x, y + 1))
                plainMarker.push_back(plain.pixel(x, y));
        }
    }
    ASSERT_FALSE(plainMarker.empty());

    for (const Vision& vision : Visions) {
        const double highContrast = LeastContrast(drawn, around, vision);
        const double plainContrast = LeastContrast(plainMarker, around, vision);
        EXPECT_GE(highContrast, 4.5) << vision.name;
        EXPECT_LT(plainContrast, 4.5) << vision.name;
        RecordProperty(std::string("contrast_") + vision.name,
                       QString::number(plainContrast, 'f', 2).toStdString() + " plain, " +
                           QString::number(highContrast, 'f', 2).toStdString() + " high");
    }
}

TEST_F(MarkerWindowTest, ItWritesNoDepthSoPickingIsAsBefore) {
    drawnFrame();
    const std::vector<float> plain = depthOfLastFrame();
    chooseHighContrast(true);
    drawnFrame();
    EXPECT_TRUE(depthOfLastFrame() == plain);
}

TEST_F(MarkerWindowTest, TheNextStartDrawsItAgain) {
    chooseHighContrast(true);
    ASSERT_TRUE(PlayerSettings::FinishSaving(std::chrono::seconds(5)));
    program_.reset();
    program_ = KuvaroProgram::start(runtime_.path());
    ASSERT_TRUE(program_);
    EXPECT_TRUE(window().markerHighContrast());
}

}  // namespace
}  // namespace kuvaro
