// A picture file the game cannot use is caught when it is loaded, with the
// reason in words: a short file would otherwise load half black without a word.
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <stdexcept>

#include "core/Fatal.h"
#include "core/ThrowOnFatal.h"
#include "files/Language.h"
#include "files/PictureStrip.h"
#include "files/Pictures.h"
#include "paint/PaintEffects.h"

using namespace orv::ui;

using orv::testkit::FatalThrown;
using orv::testkit::throwOnFatal;

namespace {

// Builds a BMP in memory. For 570 x 270 at 24 bits, each row is 1710 bytes padded to 1712, giving
// 1712 * 270 + 54 = 462294 bytes, the total the truncation messages below quote.
QByteArray bitmapBytes(int width, int height, QColor color = Qt::darkGreen) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A bitmap file of one kind, written byte by byte, 7 x 4 pixels of the
// colours below; `expected` gets what Windows shows of it.
struct BmpKind {
    const char* name;
    int header;  // 12, 40, 108 or 124 bytes
    // Bits per pixel: up to 8 means palette indices, and 16, 24 or 32 means colours stored
    // directly.
    int bits;
    int compression;  // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    // A top-down bitmap is written with a negative height and its rows in top-to-bottom order.
    bool topDown = false;
    // Chooses 5-6-5 over 5-5-5 for 16-bit pixels, which also changes the red and green masks.
    bool rgb565 = false;
    bool fullPalette = false;  // no count of colours: as many as the bits allow
};
// The first colour is what skipped pixels of a run-length bitmap show.
const QRgb kColours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)};
// At 7 pixels wide, no row's bytes come out to a multiple of 4 on their own, so padding is always
// exercised.
constexpr int kW = 7, kH = 4;  // rows padded to 4 bytes, runs to 2

QByteArray bitmapOfKind(const BmpKind& k, QImage& expected) {
    // Writes the low `bytes` bytes of v in little-endian order, as BMP fields are stored.
    auto put = [](QByteArray& out, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xff));
    };
    // Palette size: 1-bit gives 2, while 4-bit and 8-bit give 4. Direct-colour kinds get 0 and
    // carry no palette.
    const int colours = k.bits <= 8 ? std::min(4, 1 << k.bits) : 0;
    // A diagonal pattern of palette indices. For 1-bit, taking it modulo 2 leaves only red and
    // blue alternating.
    auto index = [&](int x, int y) { return (x + 2 * y) % (colours ? colours : 4); };
    expected = QImage(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) expected.setPixel(x, y, kColours[index(x, y)]);

    QByteArray pixels;
    if (k.compression == 1 || k.compression == 2) {
        // Rows from the bottom: written as it is; a jump over 3 pixels; an
        // early end of line after 4; an early end of the picture.
        const bool four = k.compression == 2;
        // Writes an encoded run of one pixel. In RLE4 the index goes in the high nibble, which is
        // the one pixel the count of 1 uses.
        auto run = [&](int x, int y) {
            put(pixels, 1, 1);
            // y counts file rows from the bottom, so file row 1 maps to image row kH - 2.
            put(pixels, quint32(index(x, kH - 1 - y)) << (four ? 4 : 0), 1);
        };
        // Absolute mode: escape 0, then the count 7, then the raw indices. RLE4 packs two per byte
        // for x = 0, 2, 4, 6, with the index at x = 7 filling the unused low nibble.
        put(pixels, 0, 1);  // row 0: absolute
        put(pixels, kW, 1);
        for (int x = 0; x < kW; x += four ? 2 : 1)
            put(pixels,
                four ? quint32(index(x, kH - 1) << 4 | index(x + 1, kH - 1))
                     : quint32(index(x, kH - 1)),
                1);
        // Absolute data must end on a 2-byte boundary. RLE8 uses 2 + 7 = 9 bytes and gets one pad
        // byte, while RLE4 uses 2 + 4 = 6 and needs none.
        if (pixels.size() % 2) put(pixels, 0, 1);
        put(pixels, 0, 2);  // end of line
        run(0, 1);
        run(1, 1);
        // Delta escape 0, 2, then dx = 3 and dy = 0: x 2..4 of this row are skipped.
        put(pixels, 0, 1), put(pixels, 2, 1), put(pixels, 3, 1), put(pixels, 0, 1);
        for (int x = 5; x < kW; ++x) run(x, 1);
        put(pixels, 0, 2);
        // Only 4 pixels are written, then end of line, leaving x 4..6 of file row 2 unset.
        for (int x = 0; x < 4; ++x) run(x, 2);
        put(pixels, 0, 2);
        // Written little-endian, this becomes bytes 0, 1: end of picture, so file row 3 (image row
        // 0) is never written.
        put(pixels, 0x100, 2);  // end of the picture
        // Every skipped pixel is expected as kColours[0]: x 2..4 of image row 2, x 4..6 of image
        // row 1, and all of image row 0.
        for (int x = 2; x < 5; ++x) expected.setPixel(x, kH - 2, kColours[0]);
        for (int x = 4; x < kW; ++x) expected.setPixel(x, kH - 3, kColours[0]);
        for (int x = 0; x < kW; ++x) expected.setPixel(x, 0, kColours[0]);
    } else {
        for (int row = 0; row < kH; ++row) {
            // Rows go into the file bottom-up unless the kind is top-down.
            const int y = k.topDown ? row : kH - 1 - row;
            QByteArray line;
            quint32 acc = 0;
            int filled = 0;
            for (int x = 0; x < kW; ++x) {
                const QRgb c = kColours[index(x, y)];
                const quint32 r = qRed(c), g = qGreen(c), b = qBlue(c);
                if (k.bits <= 8) {
                    // Indices are packed from the most significant bit, and the byte is flushed
                    // once 8 bits are full.
                    acc = acc << k.bits | quint32(index(x, y));
                    if ((filled += k.bits) == 8) put(line, acc, 1), acc = 0, filled = 0;
                } else if (k.bits == 16) {
                    // Red 255 becomes 31 << 11 = 0xf800 in 5-6-5 and 31 << 10 = 0x7c00 in 5-5-5,
                    // matching the masks written below.
                    put(line,
                        k.rgb565 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                 : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3,
                        2);
                } else {
                    // Little-endian gives blue, green, red byte order. At 32 bits a fourth zero
                    // byte follows.
                    put(line, b | g << 8 | r << 16, k.bits / 8);
                }
            }
            // The leftover bits are moved to the top of the last byte. For example, seven 1-bit
            // pixels leave 7 bits, shifted left by 1.
            if (filled) put(line, acc << (8 - filled), 1);
            while (line.size() % 4) line.append('\0');
            pixels += line;
        }
    }
    QByteArray info;
    const bool masks = k.compression == 3;
    // Masks for the bit-field kinds and for the V4 and V5 headers.
    const quint32 red = k.rgb565 ? 0xf800 : 0x7c00, green = k.rgb565 ? 0x07e0 : 0x03e0;
    if (k.header == 12) {
        // The 12-byte core header holds a 16-bit width and height, then planes and bits, with no
        // compression or colour count.
        put(info, 12, 4), put(info, kW, 2), put(info, kH, 2), put(info, 1, 2), put(info, k.bits, 2);
    } else {
        // Written as 32 bits, a negative height marks the rows as top-down.
        put(info, quint32(k.header), 4), put(info, kW, 4), put(info, k.topDown ? -kH : kH, 4);
        put(info, 1, 2), put(info, quint32(k.bits), 2), put(info, quint32(k.compression), 4);
        // Image size, then the horizontal and vertical resolution fields.
        put(info, quint32(pixels.size()), 4), put(info, 2835, 4), put(info, 2835, 4);
        // A colour count of 0 means the palette is as large as the bits allow.
        put(info, quint32(k.fullPalette ? 0 : colours), 4), put(info, 0, 4);
        // Bit-field masks follow a 40-byte header and are part of the V4 and V5 headers
        // themselves.
        if (masks || k.header > 40) put(info, red, 4), put(info, green, 4), put(info, 0x1f, 4);
        if (k.header > 40) {
            put(info, 0, 4);           // alpha mask
            put(info, 0x73524742, 4);  // sRGB
            // Fills the rest of the V4 or V5 header with zeros up to its declared size, 108 or 124
            // bytes.
            info.append(QByteArray(k.header - info.size(), '\0'));
        }
    }
    // The old header has no count of colours: its palette is always full.
    const int entries = (k.header == 12 || k.fullPalette) && colours ? 1 << k.bits : colours;
    for (int i = 0; i < entries; ++i)
        put(info, i < colours ? kColours[i] & 0xffffff : 0, k.header == 12 ? 3 : 4);
    // File header: "BM", the file size, 4 reserved bytes, and the offset of the pixels, which is
    // 14 bytes plus the header and palette.
    QByteArray file("BM");
    put(file, quint32(14 + info.size() + pixels.size()), 4);
    put(file, 0, 4);
    put(file, quint32(14 + info.size()), 4);
    return file + info + pixels;
}

// The fatal message of loading `path`, or "" when it loads.
QString loadFailure(const QString& path) {
    // Asks for room for 19 x 9 cells, so a picture that is too small is also a failure.
    try {
        LoadPicture(path, {19, 9});
    } catch (const FatalThrown& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;

    // Returns an empty path when the file cannot be opened for writing.
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes);
        return path;
    }

private slots:
    // Sets English so the problem texts below compare as written.
    void initTestCase() { UseLanguage(Language::English); }

    // First, with nothing but bitmaps read: a bitmap is read as one, with no
    // image format plugin loaded to guess its kind; any other picture by its
    // contents. A picture prepared small comes out as it was read, every time.
    void picturesAreReadAndPreparedAsTheyAre() {
        QImage expected, read;
        const auto prepared = [&](const QString& path) {
            // An empty problem means the file is readable and PictureProblem has filled `read`.
            QCOMPARE(PictureProblem(path, {1, 1}, read), QString());
            QVERIFY(PreparePicture(path, {1, 1}, true));
            // The prepared picture must equal what was read.
            QCOMPARE(PreparedPicture(path), read);
            // The same cacheKey shows LoadPicture hands back the prepared image itself instead of
            // reading the file again.
            QCOMPARE(LoadPicture(path).cacheKey(), PreparedPicture(path).cacheKey());
        };
        prepared(write("opaque.bmp", bitmapOfKind({"24-bit", 40, 24, 0}, expected)));
        QVERIFY(!StoredPixmap("App.Icon").isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        // /proc/self/maps lists the files mapped into this process. No image format plugin library
        // may be among them after the reads above.
        QVERIFY(maps.open(QIODevice::ReadOnly) && !maps.readAll().contains("/imageformats/"));
        QImage seeThrough(3, 2, QImage::Format_ARGB32);
        seeThrough.fill(qRgba(10, 20, 30, 40));
        // PNG bytes under a .bmp name: the loader has to go by the contents, not the name.
        QVERIFY(seeThrough.save(dir.filePath(QStringLiteral("see-through.bmp")), "PNG"));
        prepared(dir.filePath(QStringLiteral("see-through.bmp")));  // `read` holds the bitmap
    }

    void everyKindOfBitmapShowsAsWindowsShowsItWithItsBlueSeeThrough() {
        const BmpKind kinds[] = {
            {"1-bit", 40, 1, 0},
            {"4-bit", 40, 4, 0},
            {"8-bit", 40, 8, 0},
            {"8-bit-core-header", 12, 8, 0},
            {"24-bit", 40, 24, 0},
            {"24-bit-top-down", 40, 24, 0, true},
            {"24-bit-v4", 108, 24, 0},
            {"32-bit-v5", 124, 32, 0},
            {"16-bit-555", 40, 16, 0},
            {"16-bit-555-top-down", 40, 16, 0, true},
            {"16-bit-555-fields", 40, 16, 3},
            {"16-bit-565-fields", 40, 16, 3, false, true},
            {"16-bit-565-fields-v5", 124, 16, 3, false, true},
            {"16-bit-565-fields-v4-top-down", 108, 16, 3, true, true},
            {"rle8-with-skips", 40, 8, 1},
            {"rle4-with-skips", 40, 4, 2},
            {"rle8-full-palette", 40, 8, 1, false, false, true},
        };
        for (const BmpKind& k : kinds) {
            QImage expected;
            const QString path =
                write((std::string(k.name) + ".bmp").c_str(), bitmapOfKind(k, expected));
            QImage image;
            const QString problem = PictureProblem(path, {1, 1}, image);
            QVERIFY2(problem.isEmpty(), qPrintable(k.name + (": " + problem)));
            // Converting to RGB32 lets indexed and 16-bit results be compared pixel by pixel with
            // the expected image.
            image = image.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    QVERIFY2(image.pixel(x, y) == expected.pixel(x, y),
                             qPrintable(QStringLiteral("%1 at %2,%3: %4 where %5 is shown")
                                            .arg(k.name)
                                            .arg(x)
                                            .arg(y)
                                            .arg(image.pixel(x, y), 6, 16)
                                            .arg(expected.pixel(x, y), 6, 16)));
            // A sprite's pure blue lets the field show through.
            QImage field(kW, kH, QImage::Format_RGB32);
            field.fill(qRgb(0, 128, 0));
            // The key colour is given with blue in the high byte. It stands for the pure blue
            // qRgb(0, 0, 255) that the check below treats as see-through.
            orv::paint::PaintTransparentPicture(image, field, 0xFF0000);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    QVERIFY2(field.pixel(x, y) == (expected.pixel(x, y) == qRgb(0, 0, 255)
                                                       ? qRgb(0, 128, 0)
                                                       : expected.pixel(x, y)),
                             k.name);
        }
    }

    void errorsSpeakThePlayersLanguage() {
        const QString none = dir.filePath(QStringLiteral("none.bmp"));
        QImage image;
        // Switching back to English before comparing leaves the language right for later tests
        // even if a comparison fails.
        UseLanguage(Language::Japanese);
        const QString japanese = PictureProblem(none, {1, 1}, image);
        UseLanguage(Language::English);
        QCOMPARE(japanese, QStringLiteral("ファイルがありません"));
        QCOMPARE(PictureProblem(none, {1, 1}, image), QStringLiteral("the file is missing"));
    }

    void everyWayAPictureCanFailIsNamed() {
        // 462294 bytes in all, 54 of them header, so the cases below can cut it at exact sizes.
        const QByteArray field = bitmapBytes(570, 270);
        const QString folder = dir.filePath(QStringLiteral("folder.bmp"));
        // A folder named like a picture must be reported as a folder, not as a missing or
        // unreadable file.
        QVERIFY(QDir().mkpath(folder));
        struct Case {
            QString path;
            QSize atLeast;
            const char* problem;
        } cases[] = {
            {dir.filePath(QStringLiteral("none.bmp")), {1, 1}, "the file is missing"},
            {folder, {1, 1}, "it is a folder, not a picture file"},
            {write("empty.bmp", {}), {1, 1}, "the file is empty"},
            {write("text.bmp", "not a picture at all"), {1, 1}, "the file is not a picture"},
            {write("half.bmp", field.left(field.size() / 2)),
             {19, 9},
             "the file is truncated (231147 of 462294 bytes)"},
            {write("last-byte.bmp", field.left(field.size() - 1)),
             {19, 9},
             "the file is truncated (462293 of 462294 bytes)"},
            {write("header.bmp", field.left(30)), {1, 1}, "the file is truncated (30 of 54 bytes)"},
            {write("dot.bmp", bitmapBytes(1, 1)),
             {10, 1},
             "the picture is too small: 1 x 1 where at least 10 x 1 is needed"},
            {write("flat.bmp", bitmapBytes(645, 2)),
             {3, 3},
             "the picture is too small: 645 x 2 where at least 3 x 3 is needed"},
        };
        for (const Case& c : cases) {
            QImage image;
            QCOMPARE(PictureProblem(c.path, c.atLeast, image), QString::fromUtf8(c.problem));
        }
    }

    void aWholePictureLoadsWithExtraBytesAfterIt() {
        // Some painting programs pad the file; only a file short of its
        // pixels is refused.
        const QString path = write("padded.bmp", bitmapBytes(570, 270) + QByteArray(7, '\0'));
        QImage image;
        // The 7 extra bytes after the full 462294 are accepted.
        QCOMPARE(PictureProblem(path, {19, 9}, image), QString());
        QCOMPARE(image.size(), QSize(570, 270));
        // The last pixel is still read correctly, so the padding does not shift the rows.
        QCOMPARE(image.pixelColor(569, 269), QColor(Qt::darkGreen));
    }

    void aPreparedPictureServesOnlyWhileItsFileIsUnchanged() {
        // Failures must reach the test as exceptions so loadFailure can read their message.
        throwOnFatal();
        const QString path = write("prepared.bmp", bitmapBytes(570, 270));
        QVERIFY(PreparePicture(path, {19, 9}));
        const QImage prepared = PreparedPicture(path);
        QCOMPARE(LoadPicture(path, {19, 9}).cacheKey(), prepared.cacheKey());  // not read again
        // Each change comes a few milliseconds later, as file times run in ticks.
        QTest::qWait(20);
        // Rewriting the file with new contents makes the next load read it again.
        write("prepared.bmp", bitmapBytes(570, 270, Qt::red));
        QCOMPARE(LoadPicture(path, {19, 9}).pixelColor(0, 0), QColor(Qt::red));

        // Put back with its old modification time: its change time tells.
        PreparePicture(path, {19, 9});
        // Keeps the modification time so it can be put back after the rewrite.
        const auto written = std::filesystem::last_write_time(path.toStdString());
        QTest::qWait(20);
        write("prepared.bmp", bitmapBytes(570, 270, Qt::blue));
        // Restoring the old modification time leaves only the change time to show the file
        // differs.
        std::filesystem::last_write_time(path.toStdString(), written);
        QCOMPARE(LoadPicture(path, {19, 9}).pixelColor(0, 0), QColor(Qt::blue));

        // Broken after it was prepared, or before: the load still says so.
        PreparePicture(path, {19, 9});
        QTest::qWait(20);
        // Cut to 1000 of its 462294 bytes after it was prepared.
        write("prepared.bmp", bitmapBytes(570, 270).left(1000));
        QVERIFY(loadFailure(path).endsWith(
            "prepared.bmp: the file is truncated (1000 of 462294 bytes)"));
        // Preparing a broken file returns false instead of taking the fatal path.
        QVERIFY(!PreparePicture(path, {19, 9}));  // quietly
        QVERIFY(loadFailure(path).contains("truncated"));
        write("prepared.bmp", bitmapBytes(570, 270));
        PreparePicture(path, {19, 9});
        QVERIFY(QFile::remove(path));
        QVERIFY(loadFailure(path).endsWith("prepared.bmp: the file is missing"));
        // Puts the default fatal path back.
        orv::SetFatalHandler({});
    }

    void sharedCellsAreTheStripsCells() {
        // 4 pixels a cell, one left over each way; pixel formats of 4, 3, 1
        // byte (shared) and 1 bit (copied).
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888,
                                      QImage::Format_Indexed8, QImage::Format_Mono}) {
            std::vector<QImage> cells;
            PictureStrip strip;
            strip.SetCols(3);
            strip.SetRows(2);
            {
                // 13 x 9 cut into 3 x 2 cells of 4 pixels: column 12 and row 8 fall outside every
                // cell.
                QImage picture(13, 9, QImage::Format_RGB32);
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 13; ++x) picture.setPixel(x, y, qRgb(x * 19, y * 28, 90));
                strip.SetPicture(picture.convertToFormat(format));
                cells = PictureCells(strip.Picture(), 3, 2);
                // The strip's original picture is replaced, yet the cells cut from it must still
                // match, as the comparison below checks.
                strip.SetPicture(strip.Picture().copy());  // the cut picture goes
            }
            QCOMPARE(cells.size(), size_t(6));
            for (int i = 0; i < 6; ++i) QCOMPARE(cells[size_t(i)], strip.GraphicCell(i));
        }
    }

    void anUnreadableFileIsNotCalledMissing() {
        // Permissions do not stop root from reading, so the test cannot fail the read there.
        if (::geteuid() == 0) QSKIP("root reads every file");
        const QString path = write("locked.bmp", bitmapBytes(3, 1));
        // Only the owner's write bit is left, so opening for reading fails and the message carries
        // the system's reason.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QImage image;
        QCOMPARE(PictureProblem(path, {1, 1}, image),
                 QStringLiteral("the file cannot be read (Permission denied)"));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
