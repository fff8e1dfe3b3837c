#pragma once
// The bitmaps the image reader draws otherwise than Windows does, decoded
// here: 16 bits a pixel, whose 5 and 6-bit channels Windows stretches to
// the full range (31 -> 255, so a sprite sheet's pure blue stays the
// see-through blue and white stays white), and run-length coded 4 and
// 8-bit bitmaps, whose skipped pixels (a jump, an early end of line or of
// the picture) Windows leaves in the palette's first colour. The standard
// library only (it is fuzzed alone).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::ui {

struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xffRRGGBB, the top row first
};

// Decodes the whole bitmap file at `data` when it is one of the kinds above;
// false for every other file (left to the image reader) and for pictures of
// more than 16 million pixels. Bytes missing at the end leave their pixels
// in the fixed colour: the length check has refused such files already.
bool DecodeBitmap(const unsigned char* data, std::size_t size, DecodedBitmap& out);

// Whether DecodeBitmap takes the file, by its first bytes (54 are enough).
bool DecodedHere(const unsigned char* head, std::size_t size);

}  // namespace orv::ui
