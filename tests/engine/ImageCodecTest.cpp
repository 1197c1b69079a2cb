/*
 * Encodes generated pictures, decodes them again and compares the pixels, then feeds damaged or
 * missing input to the decoders. JPEG results are judged by average error because the format is
 * lossy, whereas PNG results must match byte for byte. Surfaces are converted to one known byte
 * layout before comparison, since a loader may choose another. Files go into a temporary folder
 * that the fixture creates before each test and deletes after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Smooth ramps in every channel with four flat blocks: what a dress-up snapshot looks like to a codec.
std::vector<uint8_t> TestPicture(int w, int h) {
    // Widening to size_t before multiplying keeps the byte count out of int arithmetic. Both sides
    // must be at least 4, or the quarter sizes used below become zero divisors.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
            // The sine keeps this channel between 28 and 228, so the conversion to a byte cannot
            // wrap.
            p[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + y) * 0.02));
            // Integer division cuts the picture into quarters. At 400 x 400, the cells painted
            // flat cover x 100 to 199 and x 200 to 299, both at y 100 to 199.
            const int bx = x / (w / 4), by = y / (h / 4);
            if (by == 1 && (bx == 1 || bx == 2)) {
                p[0] = bx == 1 ? 220 : 30;
                p[1] = 40;
                p[2] = bx == 1 ? 60 : 200;
            }
        }
    }
    return rgb;
}

// The surface's pixels as tight RGB rows.
std::vector<uint8_t> ToRgb24(SDL_Surface* surface) {
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
    std::vector<uint8_t> out(static_cast<size_t>(rgb->w) * rgb->h * 3);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
        // Copied row by row because a surface's pitch may exceed w * 3; one block copy would bring
        // the padding along and shift the later rows.
        std::copy(row, row + rgb->w * 3, out.begin() + static_cast<ptrdiff_t>(y) * rgb->w * 3);
    }
    return out;
}

struct Difference {
    double mean = 0;
    double farOff = 0;  // share of samples more than 16 levels away
};
// Both buffers must have the same non-zero size: the loop indexes b by a's length, and the sums
// are divided by that length.
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    for (size_t i = 0; i < a.size(); ++i) {
        // The bytes are promoted to int before the subtraction, so a negative difference is kept
        // and abs sees its true size.
        const int e = std::abs(a[i] - b[i]);
        d.mean += e;
        d.farOff += e > 16 ? 1 : 0;
    }
    d.mean /= static_cast<double>(a.size());
    d.farOff /= static_cast<double>(a.size());
    return d;
}

class ImageCodecTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The dummy driver needs no display, and the
    // final 1 overrides a value already set in the environment.
    static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests running at the same time in separate
        // folders.
        dir_ =
            fs::temp_directory_path() / ("velmora-codec-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<uint8_t> ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a test loads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
};

}  // namespace

TEST_F(ImageCodecTest, JpegRoundTripKeepsSizeAndColours) {
    constexpr int kSize = 400;
    const std::vector<uint8_t> picture = TestPicture(kSize, kSize);
    const std::vector<uint8_t> jpeg = EncodeJpeg(picture.data(), kSize, kSize);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8) << "starts with a JPEG start-of-image marker";
    // The raw picture is 400 * 400 * 3 = 480000 bytes, so the JPEG must stay below 48000.
    EXPECT_LT(jpeg.size(), picture.size() / 10) << "actually compressed";

    SurfacePtr decoded(DecodeImage(jpeg, "encoded snapshot"));
    // ASSERT rather than EXPECT, because the lines below dereference the surface.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->w, kSize);
    EXPECT_EQ(decoded->h, kSize);
    const std::vector<uint8_t> back = ToRgb24(decoded.get());
    const Difference d = Compare(picture, back);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.farOff, 0.01) << "4:2:0 smears colour only along the blocks' edges";

    // Inside a flat block the colour survives almost exactly.
    const size_t centre = (static_cast<size_t>(150) * kSize + 150) * 3;
    // The sample at (150, 150) is in the middle of the first flat block, 50 pixels from its left
    // and top edges and so beyond the reach of colour smeared across them. The expected channels
    // are 220, 40 and 60.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back[centre + c], picture[centre + c], 4) << "channel " << c;
}

TEST_F(ImageCodecTest, JpegQualityTradesSizeForFidelity) {
    constexpr int kSize = 400;
    const std::vector<uint8_t> picture = TestPicture(kSize, kSize);
    size_t lastSize = 0;
    double lastError = 1e9;
    // The qualities must ascend, as each round is compared with the one before. The starting
    // values of lastSize and lastError let the first round pass.
    for (int quality : {20, 75, 95}) {
        SCOPED_TRACE(quality);
        const std::vector<uint8_t> jpeg = EncodeJpeg(picture.data(), kSize, kSize, quality);
        SurfacePtr decoded(DecodeImage(jpeg));
        ASSERT_TRUE(decoded);
        const double error = Compare(picture, ToRgb24(decoded.get())).mean;
        EXPECT_GT(jpeg.size(), lastSize);
        EXPECT_LT(error, lastError);
        lastSize = jpeg.size();
        lastError = error;
    }
}

TEST_F(ImageCodecTest, JpegOfNothingIsEmpty) {
    // Thirty bytes are exactly 10 x 1 RGB pixels, so each case below has just one bad argument:
    // the pointer, the width or the height.
    const std::vector<uint8_t> pixels(30, 0);
    struct Case {
        const uint8_t* rgb;
        int w, h;
    };
    for (const Case& c : {Case{nullptr, 10, 1}, Case{pixels.data(), 0, 1}, Case{pixels.data(), 10, -1}}) {
        EXPECT_TRUE(EncodeJpeg(c.rgb, c.w, c.h).empty()) << c.w << "x" << c.h;
    }
}

TEST_F(ImageCodecTest, CorruptBytesDecodeToNull) {
    constexpr int kSize = 64;
    const std::vector<uint8_t> picture = TestPicture(kSize, kSize);
    const fs::path png = dir_ / "good.png";
    ASSERT_TRUE(SavePngRGB24(picture.data(), kSize, kSize, png));
    const std::vector<uint8_t> good = ReadFile(png);
    const std::vector<uint8_t> jpeg = EncodeJpeg(picture.data(), kSize, kSize);

    std::vector<uint8_t> noise(4096);
    uint32_t seed = 12345;
    // A fixed seed makes the noise the same on each run. The unsigned arithmetic wraps modulo 2^32
    // by definition, and the top byte of the state is used.
    for (uint8_t& b : noise) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    std::vector<uint8_t> badChunk = good;
    badChunk[good.size() / 2] ^= 0xFF;  // breaks a checksum inside the picture data

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A PNG's closing IEND chunk is 12 bytes, made of a 4-byte length, a 4-byte type and a 4-byte
    // checksum, which is why the last case drops exactly that many. The JPEG cut at three quarters
    // loses its end-of-image marker in the same way.
    const Case cases[] = {
        {"empty", {}},
        {"noise", noise},
        {"a PNG cut in half", {good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2)}},
        {"a PNG with a damaged chunk", badChunk},
        {"a JPEG header and nothing else", {jpeg.begin(), jpeg.begin() + 20}},
        // The decoders would take these two for whole pictures.
        {"a JPEG cut short", {jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(jpeg.size() * 3 / 4)}},
        {"a PNG without its end chunk", {good.begin(), good.end() - 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SurfacePtr takes ownership at once, so a surface returned by mistake fails the test
        // without leaking.
        SurfacePtr surface(DecodeImage(c.bytes, c.name));
        EXPECT_FALSE(surface);
    }
    // Without this control, a decoder that refused everything would pass all the cases above.
    SurfacePtr control(DecodeImage(good));
    EXPECT_TRUE(control) << "the same bytes undamaged do decode";
}

TEST_F(ImageCodecTest, LoadImageFileOfAMissingOrCorruptFileIsNull) {
    EXPECT_FALSE(SurfacePtr(LoadImageFile(dir_ / "missing.png")));
    // The first eight bytes are a valid PNG signature, so the file is recognisable as PNG but
    // holds no usable chunk.
    WriteFile(dir_ / "corrupt.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
    EXPECT_FALSE(SurfacePtr(LoadImageFile(dir_ / "corrupt.png")));
    WriteFile(dir_ / "jpeg-named.png", EncodeJpeg(TestPicture(16, 16).data(), 16, 16));
    EXPECT_TRUE(SurfacePtr(LoadImageFile(dir_ / "jpeg-named.png"))) << "the content decides, not the name";
}

TEST_F(ImageCodecTest, PngSavesLosslessly) {
    // A row is 37 * 3 = 111 bytes, not a multiple of 4, so a surface that aligns its rows has
    // padding and a mix-up of pitch and width shows.
    constexpr int kW = 37, kH = 21;  // odd sizes catch row-pitch mistakes
    const std::vector<uint8_t> picture = TestPicture(kW, kH);
    const fs::path rgbFile = dir_ / "rgb.png";
    ASSERT_TRUE(SavePngRGB24(picture.data(), kW, kH, rgbFile));
    SurfacePtr loaded(LoadImageFile(rgbFile));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, kW);
    EXPECT_EQ(loaded->h, kH);
    EXPECT_EQ(ToRgb24(loaded.get()), picture);

    // A straight-alpha surface keeps its alpha.
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32));
    // Half-transparent red and fully transparent blue. Premultiplying would turn the 255 of the
    // first into 128 and wipe out the blue of the second, so both must come back unchanged.
    const uint8_t texels[8] = {255, 0, 0, 128, 0, 0, 255, 0};
    std::copy(std::begin(texels), std::end(texels), static_cast<uint8_t*>(rgba->pixels));
    ASSERT_TRUE(SavePng(rgba.get(), dir_ / "rgba.png"));
    SurfacePtr back(LoadImageFile(dir_ / "rgba.png"));
    ASSERT_TRUE(back);
    // The loader may pick another channel order, so the surface is brought to R, G, B, A bytes
    // before they are compared.
    SurfacePtr asRgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(asRgba->pixels),
                                   static_cast<uint8_t*>(asRgba->pixels) + 8),
              std::vector<uint8_t>(std::begin(texels), std::end(texels)));

    EXPECT_FALSE(SavePng(nullptr, dir_ / "none.png"));
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(SavePngRGB24(picture.data(), kW, kH, dir_ / "no-such-folder" / "x.png"));
}
