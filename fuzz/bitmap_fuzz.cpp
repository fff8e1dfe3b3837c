// The bitmap length check and the game's own bitmap decoder under libFuzzer:
// any bytes at the start of a picture file must be measured without a crash
// or undefined behaviour, the answer is never negative, and it comes from
// the headers alone - the bytes after the first 64 change nothing. Any file
// is decoded without a crash, and a decoded picture has a pixel, opaque, for
// every place of its size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/BitmapDecode.h"
#include "files/BitmapHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int64_t needed = orv::ui::BitmapBytesNeeded(data, size);
    if (needed < 0) {
        std::fprintf(stderr, "negative length %lld\n", static_cast<long long>(needed));
        std::abort();
    }
    if (size > 64 && orv::ui::BitmapBytesNeeded(data, 64) != needed) {
        std::fprintf(stderr, "the length depends on more than the headers\n");
        std::abort();
    }
    orv::ui::DecodedBitmap picture;
    if (orv::ui::DecodeBitmap(data, size, picture)) {
        const bool whole =
            picture.width > 0 && picture.height > 0 &&
            picture.pixels.size() == std::size_t(picture.width) * std::size_t(picture.height);
        bool opaque = true;
        for (std::uint32_t p : picture.pixels) opaque = opaque && (p >> 24) == 0xff;
        if (!whole || !opaque) {
            std::fprintf(stderr, "a decoded picture with holes or see-through pixels\n");
            std::abort();
        }
    }
    return 0;
}
