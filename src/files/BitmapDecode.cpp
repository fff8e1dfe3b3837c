/*
 * Decodes two kinds of bitmap, as checked by DecodedHere, into a vector of opaque 0xAARRGGBB
 * pixels: 16-bit pixels with or without bit fields, and bottom-up 4- or 8-bit run-length data.
 * Every read goes through Bytes, so a short file reads as zeros rather than past its end.
 * DecodeBitmap fills a fresh picture with decode16 or decodeRle and moves it into the result only
 * when decoding succeeds.
 */
#include "files/BitmapDecode.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

namespace orv::ui {
namespace {

// Width and height each come from 32 bits, so their 64-bit product cannot overflow before this
// cap.
constexpr std::int64_t kMostPixels = std::int64_t(1) << 24;
constexpr std::uint32_t kOpaque = 0xff000000u;

// Reads past the end come back as 0.
struct Bytes {
    const unsigned char* data;
    std::size_t size;
    unsigned at(std::size_t i) const { return i < size ? data[i] : 0u; }
    std::uint32_t le16(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t le32(std::size_t i) const { return le16(i) | le16(i + 2) << 16; }
};

// One channel of a bit field, stretched to 0..255 with rounding.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t top = 0;  // the channel's largest value
    bool set(std::uint32_t m) {
        if (m == 0 || m > 0xffffu) return false;
        mask = m;
        shift = std::countr_zero(m);
        top = m >> shift;
        // Masks wider than 16 bits cannot fit a 16-bit pixel, and masks with gaps are refused. For
        // 0x7c00 the shift is 10 and top is 31; 31 & 32 is 0, so the mask is accepted.
        return (top & (top + 1)) == 0;  // contiguous bits
    }
    std::uint32_t operator()(std::uint32_t pixel) const {
        // With top 31, a value of 16 becomes (16 * 255 + 15) / 31 = 132, and 31 becomes 255.
        return (((pixel & mask) >> shift) * 255 + top / 2) / top;
    }
};

bool decode16(const Bytes& b, std::uint32_t compression, std::int64_t width, std::int64_t height,
              bool topDown, DecodedBitmap& out) {
    Channel r, g, bl;
    const bool fields = compression != 0;
    // Bit fields follow a 40-byte header, or sit inside a longer one: the same place.
    if (!r.set(fields ? b.le32(54) : 0x7c00u) || !g.set(fields ? b.le32(58) : 0x03e0u) ||
        !bl.set(fields ? b.le32(62) : 0x001fu))
        return false;
    // Masks sharing a bit are refused, so each bit feeds at most one channel.
    if ((r.mask & g.mask) || (r.mask & bl.mask) || (g.mask & bl.mask)) return false;
    const std::size_t pixelsAt = b.le32(10);
    // Rows are padded to 4 bytes: width 3 takes 6 bytes, stored in 8.
    const std::size_t stride = static_cast<std::size_t>((width * 2 + 3) / 4 * 4);
    for (std::int64_t row = 0; row < height; ++row) {
        const std::int64_t y = topDown ? row : height - 1 - row;
        std::uint32_t* line = out.pixels.data() + y * width;
        const std::size_t from = pixelsAt + static_cast<std::size_t>(row) * stride;
        for (std::int64_t x = 0; x < width; ++x) {
            const std::uint32_t p = b.le16(from + static_cast<std::size_t>(x) * 2);
            line[x] = kOpaque | r(p) << 16 | g(p) << 8 | bl(p);
        }
    }
    return true;
}

bool decodeRle(const Bytes& b, int bits, std::size_t paletteAt, std::uint32_t colours,
               std::int64_t width, std::int64_t height, DecodedBitmap& out) {
    // An index beyond the colours the file has shows black.
    std::uint32_t palette[256];
    std::fill(std::begin(palette), std::end(palette), kOpaque);
    const std::uint32_t most = 1u << bits;
    // A colour count of 0, or more than the bit depth allows, means all 2^bits entries.
    if (colours == 0 || colours > most) colours = most;
    // Palette entries are 4 bytes, blue first, so the low 24 bits of le32 are already 0xRRGGBB.
    for (std::uint32_t i = 0; i < colours; ++i)
        palette[i] = kOpaque | (b.le32(paletteAt + 4 * std::size_t(i)) & 0xffffffu);
    // Every pixel starts in the first colour; the runs paint over it.
    for (std::uint32_t& p : out.pixels) p = palette[0];

    std::int64_t x = 0, y = 0;  // y counts from the bottom row
    auto put = [&](unsigned index) {
        // Pixels off the picture are dropped, but x still advances, so a jump or a long run cannot
        // write outside the vector.
        if (x < width && y < height) out.pixels[(height - 1 - y) * width + x] = palette[index];
        ++x;
    };
    std::size_t at = b.le32(10);
    while (at + 1 < b.size && y < height) {
        const unsigned count = b.at(at), second = b.at(at + 1);
        at += 2;
        if (count > 0) {  // a run of one index, or of two nibbles taking turns
            // In 4-bit files the high nibble comes first: count 5 with 0x12 gives 1, 2, 1, 2, 1. A
            // run stops at the right edge.
            for (unsigned i = 0; i < count && x < width; ++i)
                put(bits == 8 ? second : (i % 2 ? second & 15u : second >> 4));
        } else if (second == 0) {  // end of line
            x = 0;
            ++y;
        } else if (second == 1) {  // end of the picture
            break;
        } else if (second == 2) {  // jump right and up
            x += b.at(at);
            y += b.at(at + 1);
            at += 2;
        } else {  // `second` indices as they are, padded to a 2-byte boundary
            const std::size_t bytes = bits == 8 ? second : (second + 1) / 2;
            for (unsigned i = 0; i < second; ++i) {
                const unsigned byte = b.at(at + (bits == 8 ? i : i / 2));
                put(bits == 8 ? byte : (i % 2 ? byte & 15u : byte >> 4));
            }
            // Absolute data is padded to 2 bytes: three 8-bit indices take 3 bytes and skip 4, and
            // three 4-bit ones take and skip 2.
            at += (bytes + 1) / 2 * 2;
        }
    }
    return true;
}

}  // namespace

bool DecodedHere(const unsigned char* head, std::size_t size) {
    const Bytes b{head, size};
    // 54 bytes are the 14-byte file header plus a 40-byte info header, enough for every field read
    // here.
    if (size < 54 || head[0] != 'B' || head[1] != 'M') return false;
    if (b.le32(14) < 40) return false;  // the old core header has neither kind
    const std::int64_t width = std::int32_t(b.le32(18));
    const std::int64_t rawHeight = std::int32_t(b.le32(22));
    const std::uint32_t bits = b.le16(28);
    const std::uint32_t compression = b.le32(30);
    const std::int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || width * height > kMostPixels) return false;
    const bool sixteen = bits == 16 && (compression == 0 || compression == 3 || compression == 6);
    // Run-length data needs a positive height, because decodeRle counts y from the bottom row.
    const bool rle =
        rawHeight > 0 && ((bits == 8 && compression == 1) || (bits == 4 && compression == 2));
    return sixteen || rle;
}

bool DecodeBitmap(const unsigned char* data, std::size_t size, DecodedBitmap& out) {
    if (!DecodedHere(data, size)) return false;
    const Bytes b{data, size};
    const std::uint32_t infoSize = b.le32(14);
    const std::int64_t width = std::int32_t(b.le32(18));
    const std::int64_t rawHeight = std::int32_t(b.le32(22));
    const std::uint32_t bits = b.le16(28);
    const std::uint32_t compression = b.le32(30);
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -rawHeight : rawHeight;
    const bool sixteen = bits == 16;

    DecodedBitmap picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.assign(static_cast<std::size_t>(width * height), kOpaque);
    // The palette starts right after the info header, 14 + infoSize bytes in. Offset 46 holds the
    // count of colours used.
    const bool done = sixteen ? decode16(b, compression, width, height, topDown, picture)
                              : decodeRle(b, static_cast<int>(bits), 14 + std::size_t(infoSize),
                                          b.le32(46), width, height, picture);
    // When decode16 refuses the masks, out is left as it was.
    if (done) out = std::move(picture);
    return done;
}

}  // namespace orv::ui
