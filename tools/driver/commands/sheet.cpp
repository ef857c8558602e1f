// A contact sheet: small copies of frames laid out in a grid, to look over many screens at once.

#include <cstdio>

#include "base/files.h"
#include "driver/command.h"
#include "driver/screen_faults.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::driving {
namespace {

/// Pixels: tall enough to read a button's word, small enough for a sheet of thirty screens.
constexpr int ThumbnailHeight = 560;
constexpr int Gap = 16;
constexpr int DefaultColumns = 6;
/// The look's ink, behind and between the pictures.
constexpr std::array<std::uint8_t, 4> Background{22, 14, 58, 255};

struct Thumbnail {
    std::string caption;
    /// What `inspect` found wrong with the frame, so that the page's captions point a reader at it.
    std::vector<std::string> faults;
    int width = 0;
    /// RGBA, the top row first.
    std::vector<std::uint8_t> pixels;
};

std::vector<Thumbnail> thumbnails;
const StartState thumbnailsAtStart{[] { thumbnails.clear(); }, [] { return thumbnails.empty(); }};

std::uint8_t Byte(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

/// Each pixel of the copy is the mean of the block of the frame that it stands for, so thin lines stay visible.
Thumbnail Shrink(Texture& frame, std::string caption) {
    const int width = std::max(1, frame.Width() * ThumbnailHeight / frame.Height());
    const float scale = static_cast<float>(frame.Height()) / ThumbnailHeight;
    Thumbnail thumbnail{.caption = std::move(caption), .width = width};
    thumbnail.pixels.reserve(static_cast<std::size_t>(width) * ThumbnailHeight * 4);
    for (int row = 0; row < ThumbnailHeight; ++row) {
        const int top = frame.Height() - 1 - static_cast<int>(row * scale);
        const int bottom = std::max(frame.Height() - static_cast<int>((row + 1) * scale), 0);
        for (int column = 0; column < width; ++column) {
            const int left = static_cast<int>(column * scale);
            const int right = std::min(std::max(static_cast<int>((column + 1) * scale), left + 1), frame.Width());
            Color sum{0, 0, 0, 0};
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x < right; ++x) sum = sum + frame.GetPixel(x, y);
            }
            const float count = static_cast<float>((top - bottom + 1) * (right - left));
            for (const float channel : {sum.r, sum.g, sum.b}) thumbnail.pixels.push_back(Byte(channel / count));
            thumbnail.pixels.push_back(255);
        }
    }
    return thumbnail;
}

TexturePtr LayOut(int columns) {
    int cellWidth = 0;
    for (const Thumbnail& thumbnail : thumbnails) cellWidth = std::max(cellWidth, thumbnail.width);
    const int count = static_cast<int>(thumbnails.size());
    const int rows = (count + columns - 1) / columns;
    const int width = Gap + std::min(columns, count) * (cellWidth + Gap), height = Gap + rows * (ThumbnailHeight + Gap);
    const TexturePtr sheet = Texture::Create({.width = width, .height = height, .mipmaps = false});
    std::span<std::uint8_t> pixels = sheet->Pixels();
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::copy(Background.begin(), Background.end(), &pixels[at]);
    for (int index = 0; index < count; ++index) {
        const Thumbnail& thumbnail = thumbnails[index];
        const int left = Gap + index % columns * (cellWidth + Gap) + (cellWidth - thumbnail.width) / 2;
        const int top = Gap + index / columns * (ThumbnailHeight + Gap);
        for (int row = 0; row < ThumbnailHeight; ++row) {
            // The sheet's row 0 is at its bottom.
            const std::size_t to = (static_cast<std::size_t>(height - 1 - top - row) * width + left) * 4;
            const auto from = thumbnail.pixels.begin() + static_cast<std::ptrdiff_t>(row) * thumbnail.width * 4;
            std::copy(from, from + thumbnail.width * 4, pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return sheet;
}

/// The captions, one a line, numbered in the order of the pictures: left to right, then down. Each fault that
/// `inspect` found in a picture follows its caption, on a line of its own that starts with "!".
std::string Captions() {
    std::string text;
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        text += Format("{0}. {1}\n", index + 1, thumbnails[index].caption);
        for (const std::string& fault : thumbnails[index].faults) text += "   ! " + fault + "\n";
    }
    return text;
}

std::size_t FaultCount() {
    std::size_t count = 0;
    for (const Thumbnail& thumbnail : thumbnails) count += thumbnail.faults.size();
    return count;
}

/// `sheet add CAPTION` keeps a small copy of this frame, and what `inspect` finds wrong with it. `sheet save NAME
/// [COLUMNS]` lays out what was kept since the last save, in the order taken, as NAME-WxH-LANGUAGE.png beside
/// NAME-WxH-LANGUAGE.txt with the captions and the faults.
void Sheet(Driver& driver, Words& words) {
    Window& window = driver.GetWindow();
    if (words.Take("add")) {
        const TexturePtr frame = window.Capture();
        thumbnails.push_back(Shrink(*frame, words.Rest()));
        thumbnails.back().faults = ScreenFaults::Find();
        return;
    }
    if (!words.Take("save")) throw Failure{"sheet add CAPTION or sheet save NAME [COLUMNS]"};
    const std::string name = words.Next();
    const int columns = words.IsEmpty() ? DefaultColumns : static_cast<int>(words.Number());
    if (name.empty() || columns < 1) throw Failure{"sheet save NAME [COLUMNS]"};
    if (thumbnails.empty()) throw Failure{"the sheet is empty: sheet add a frame first"};
    const TexturePtr frame = window.Capture();
    const std::string base =
        Format("{0}-{1}x{2}-{3}", name, frame->Width(), frame->Height(), LocalizationManager::AppliedLanguage());
    const std::filesystem::path picture = std::filesystem::absolute(base + ".png");
    if (!Files::Replace(picture, LayOut(columns)->EncodePng()) ||
        !Files::Replace(std::filesystem::absolute(base + ".txt"), Captions()))
        throw Failure{"cannot write " + picture.string()};
    // A sheet is there to be looked at, so a fault is told rather than ending the run before the other pages.
    if (const std::size_t faults = FaultCount(); faults > 0)
        std::fprintf(stderr, "%s: inspect finds %zu faults, listed in its captions\n", base.c_str(), faults);
    thumbnails.clear();
}

const CommandRegistration command{"sheet", Sheet};

} // namespace
} // namespace QovGameLogic::driving
