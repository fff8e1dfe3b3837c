#include "files/Pictures.h"

#include <QBuffer>
#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>

#include "core/Fatal.h"
#include "files/BitmapDecode.h"
#include "files/BitmapHeader.h"
#include "files/GameFiles.h"
#include "files/Language.h"
#include "files/PictureStrip.h"

namespace orv::ui {
namespace {

// What tells a file's contents changed without reading them. The change
// time catches a picture put back with its old modification time.
struct FileStamp {
    qint64 size = -1;
    std::filesystem::file_time_type written;
    QDateTime changed;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(info.filesystemFilePath(), ec);
    if (ec) return {};
    return {info.size(), written, info.metadataChangeTime()};
}

struct Prepared {
    FileStamp stamp;  // taken before the read, so a change during it counts
    QImage image;
};

// A prepared picture as the screens take it: the painting and the cells
// share 32-bit words (PictureCells), so one kept at 24 bits a pixel is
// widened back, and stays so for every battle to come.
const QImage& taken(QImage& image) {
    if (image.format() == QImage::Format_RGB888) image.convertTo(QImage::Format_RGB32);
    return image;
}

std::map<QString, Prepared>& prepared() {
    static std::map<QString, Prepared> pictures;
    return pictures;
}

// A cell that shares the picture's pixels, keeping them while it lives.
QImage sharedCell(const QImage& picture, QRect area) {
    auto* owner = new QImage(picture);
    const uchar* first =
        owner->constBits() + area.y() * owner->bytesPerLine() + area.x() * (owner->depth() / 8);
    QImage cell(
        first, area.width(), area.height(), owner->bytesPerLine(), owner->format(),
        [](void* kept) { delete static_cast<QImage*>(kept); }, owner);
    cell.setColorTable(owner->colorTable());
    cell.setDevicePixelRatio(owner->devicePixelRatio());
    cell.setDotsPerMeterX(owner->dotsPerMeterX());
    cell.setDotsPerMeterY(owner->dotsPerMeterY());
    return cell;
}

// A reader that takes its picture as a bitmap. One left to guess the format
// loads every image format plugin there is to ask it.
void readAsBitmap(QImageReader& reader) {
    reader.setFormat("BMP");
    reader.setAutoDetectImageFormat(false);
}

// Null when there is no such picture.
QImage storedBitmap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file);
    readAsBitmap(reader);
    return reader.read();
}

QPixmap storedPixmap(const char* id, Qt::ImageConversionFlags flags) {
    const QString name = QString::fromUtf8(id) + QStringLiteral(".bmp");
    // Read once per language: every screen made anew shares the same
    // picture, and so the same picture at the game's scale.
    // Never destroyed: a pixmap must not outlive the application object.
    static auto& kept = *new std::map<QString, QPixmap>;
    const bool english = CurrentLanguage() == Language::English;
    const QString key = QString::number(int(flags)) +
                        (english ? QStringLiteral("/en/") : QStringLiteral("/")) + name;
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // A picture with words has an English version beside it; a set without
    // one still plays, with the Japanese picture.
    QImage image;
    if (english) image = storedBitmap(QStringLiteral(":/stored/en/") + name);
    if (image.isNull()) image = storedBitmap(QStringLiteral(":/stored/") + name);
    if (image.isNull()) FatalError("Cannot load the stored picture " + std::string(id));
    const QPixmap pixmap = QPixmap::fromImage(std::move(image), flags);
    kept[key] = pixmap;
    return pixmap;
}

}  // namespace

QPixmap StoredPixmap(const char* id) {
    return storedPixmap(id, Qt::AutoColor);
}

QPixmap StoredBackground(const char* id) {
    return storedPixmap(id, Qt::NoFormatConversion);
}

QString PictureProblem(const QString& path, QSize atLeast, QImage& image) {
    image = QImage();  // whatever it held, never handed back as this file's
    const QFileInfo info(path);
    if (!info.exists()) return Tr("ファイルがありません");
    if (info.isDir()) return Tr("画像ファイルではなくフォルダです");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Tr("ファイルを読み取れません（%1）").arg(file.errorString());
    const qint64 size = file.size();
    if (size == 0) return Tr("ファイルが空です");
    const QByteArray head = file.peek(64);
    const qint64 needed = BitmapBytesNeeded(
        reinterpret_cast<const unsigned char*>(head.constData()), std::size_t(head.size()));
    if (needed > size)
        return Tr("ファイルが途中で切れています（%2 バイト中 %1 バイト）").arg(size).arg(needed);

    // The kinds Windows draws otherwise than the image reader are decoded
    // here; the reader takes every other, from the file itself: a bitmap,
    // the common case, as one, and any other picture the player put there
    // by what its contents say it is.
    QImageReader reader;
    if (head.startsWith("BM"))
        readAsBitmap(reader);
    else
        reader.setDecideFormatFromContent(true);
    QBuffer buffer;
    if (DecodedHere(reinterpret_cast<const unsigned char*>(head.constData()),
                    std::size_t(head.size()))) {
        buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        DecodedBitmap ours;
        const QByteArray& bytes = buffer.data();
        if (DecodeBitmap(reinterpret_cast<const unsigned char*>(bytes.constData()),
                         std::size_t(bytes.size()), ours)) {
            image = QImage(ours.width, ours.height, QImage::Format_RGB32);
            if (image.isNull())
                return Tr("画像を読み取れません（%1）").arg(QStringLiteral("out of memory"));
            for (int y = 0; y < ours.height; ++y)
                std::copy_n(ours.pixels.data() + std::size_t(y) * std::size_t(ours.width),
                            ours.width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
        }
    } else {
        reader.setDevice(&file);
    }
    if (image.isNull()) image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::UnsupportedFormatError)
            return Tr("画像ファイルではありません");
        return Tr("画像を読み取れません（%1）").arg(reader.errorString());
    }
    if (image.width() < atLeast.width() || image.height() < atLeast.height())
        return Tr("画像が小さすぎます: %1 x %2（%3 x %4 以上が必要です）")
            .arg(image.width())
            .arg(image.height())
            .arg(atLeast.width())
            .arg(atLeast.height());
    return {};
}

QImage LoadPicture(const QString& path, QSize atLeast) {
    const auto kept = prepared().find(path);
    if (kept != prepared().end()) {
        QImage& image = kept->second.image;
        const bool fits = image.width() >= atLeast.width() && image.height() >= atLeast.height();
        if (fits && stampOf(path) == kept->second.stamp) return taken(image);
        // Read anew below, and reported there when it is no longer fit.
        prepared().erase(kept);
    }
    QImage image;
    const QString problem = PictureProblem(path, atLeast, image);
    if (!problem.isEmpty())
        FatalError(Tr("画像 %1 を読み込めません: %2").arg(path, problem).toStdString());
    return image;
}

QImage LoadAppPicture(const std::string& relative, QSize atLeast) {
    return LoadPicture(ResolveAppPath(relative), atLeast);
}

bool PreparePicture(const QString& path, QSize atLeast, bool compact) {
    const FileStamp stamp = stampOf(path);
    QImage image;
    if (stamp.size < 0 || !PictureProblem(path, atLeast, image).isEmpty()) {
        prepared().erase(path);
        return false;
    }
    // Narrowed in place: the picture is never held twice.
    if (compact && image.format() == QImage::Format_RGB32) image.convertTo(QImage::Format_RGB888);
    prepared()[path] = Prepared{stamp, std::move(image)};
    return true;
}

QImage PreparedPicture(const QString& path) {
    const auto kept = prepared().find(path);
    if (kept == prepared().end() || stampOf(path) != kept->second.stamp) return {};
    return taken(kept->second.image);
}

std::vector<QImage> PictureCells(const QImage& picture, int cols, int rows) {
    struct Cut {
        qint64 key;
        int cols, rows;
        std::vector<QImage> cells;
    };
    // Never destroyed: images must not outlive the application object.
    static auto& cuts = *new std::deque<Cut>;
    for (const Cut& cut : cuts)
        if (cut.key == picture.cacheKey() && cut.cols == cols && cut.rows == rows) return cut.cells;
    PictureStrip strip;
    strip.SetCols(cols);
    strip.SetRows(rows);
    strip.SetPicture(picture);
    // Cells sharing the picture's pixels cost no copying; Qt wants shared
    // pixels to start on 4-byte boundaries, so other cells are copies.
    const int w = picture.width() / cols;
    const int h = picture.height() / rows;
    const bool share =
        w > 0 && h > 0 && picture.depth() % 8 == 0 && (w * (picture.depth() / 8)) % 4 == 0;
    std::vector<QImage> cells;
    cells.reserve(static_cast<size_t>(cols * rows));
    for (int i = 0; i < cols * rows; ++i)
        cells.push_back(share ? sharedCell(picture, {(i % cols) * w, (i / cols) * h, w, h})
                              : strip.GraphicCell(i));
    cuts.push_front({picture.cacheKey(), cols, rows, cells});
    if (cuts.size() > 8) cuts.pop_back();
    return cells;
}

QPixmap PixmapOf(const QImage& image) {
    static auto& kept = *new QCache<qint64, QPixmap>(16 * 1024 * 1024);
    if (const QPixmap* pixmap = kept.object(image.cacheKey())) return *pixmap;
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    const QPixmap result = *pixmap;
    kept.insert(image.cacheKey(), pixmap, std::max<qsizetype>(1, image.sizeInBytes()));
    return result;
}

}  // namespace orv::ui
