#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <jpeglib.h>
#include <jerror.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

QImage BitmapResource(const std::string& name) {
    QImage image(QStringLiteral(":/bitmaps/%1.png").arg(QString::fromStdString(name)));
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

bool CursorResource(const std::string& name, QImage& image, QPoint& hotSpot) {
    const QString qname = QString::fromStdString(name);
    image = QImage(QStringLiteral(":/cursors/%1.png").arg(qname));
    if (image.isNull()) return false;
    hotSpot = QPoint(0, 0);
    QFile spots(QStringLiteral(":/cursors/hotspots.txt"));
    if (spots.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&spots);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(' ', Qt::SkipEmptyParts);
            if (parts.size() == 3 && parts[0] == qname) hotSpot = QPoint(parts[1].toInt(), parts[2].toInt());
        }
    }
    return true;
}

std::string ResolveCaseInsensitive(const std::string& dir, const std::string& name) {
    QDir base(QString::fromStdString(dir));
    // A backslash can be part of a real file name: /home/me/a\b.bmp
    const QString asGiven = base.filePath(QString::fromStdString(name));
    if (QFileInfo::exists(asGiven)) return asGiven.toStdString();
    QString rel = QString::fromStdString(name);
    rel.replace('\\', '/');
    if (QFileInfo(rel).isAbsolute()) return rel.toStdString();
    QString current = base.absolutePath();
    const QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = current + '/' + part;
        if (QFileInfo::exists(exact)) { current = exact; continue; }
        QString found;
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) { found = e; break; }
        current += '/' + (found.isEmpty() ? part : found);
    }
    return current.toStdString();
}

bool FileExistsCaseInsensitive(const std::string& dir, const std::string& name) {
    return QFileInfo(QString::fromStdString(ResolveCaseInsensitive(dir, name))).isFile();
}

// ---- files chosen from outside --------------------------------------------

namespace {
// Opens `path` for reading only when it is a regular file of at most `cap`
// bytes; -1 otherwise, with `result` telling why. The file's type is checked
// before the open (a FIFO would block in open, a device might never end) and
// again on the descriptor, in case the name was swapped in between.
int OpenRegularFile(const std::string& path, std::int64_t cap, FileRead& result, std::string* error,
                    std::int64_t* size = nullptr) {
    auto refuse = [&](FileRead why, const std::string& text) {
        result = why;
        if (error) *error = text;
        return -1;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return refuse(FileRead::CannotOpen, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse(FileRead::Refused, "Not a regular file");
    if (st.st_size > cap) return refuse(FileRead::Refused, "File too large");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(FileRead::CannotOpen, std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > cap) {
        ::close(fd);
        return refuse(FileRead::Refused, "Not a regular file of a readable size");
    }
    if (size) *size = st.st_size;
    result = FileRead::Ok;
    return fd;
}
}  // namespace

FileRead ReadRegularFile(const std::string& path, std::int64_t cap, QByteArray& bytes, std::string* error) {
    bytes.clear();
    FileRead result = FileRead::Ok;
    std::int64_t size = 0;
    const int fd = OpenRegularFile(path, cap, result, error, &size);
    if (fd < 0) return result;
    // One byte more than the file had: a file that grew meanwhile is read no further than its cap.
    QByteArray data(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > cap) break;
            data.resize(std::min<qsizetype>(qsizetype(cap) + 1, data.size() * 2));
        }
        const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string text = std::strerror(errno);
            ::close(fd);
            if (error) *error = text;
            return FileRead::CannotOpen;
        }
        got += n;
    }
    ::close(fd);
    if (got > cap) {
        if (error) *error = "File too large";
        return FileRead::Refused;
    }
    data.resize(got);
    bytes = std::move(data);
    return FileRead::Ok;
}

// ---- JPEG ---------------------------------------------------------------

namespace {
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A file that ends before its picture does is damaged: the library would fill
// the missing rows with grey and only warn.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnJpegError(info);
    if (level < 0) ++info->err->num_warnings;
}
}  // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error) {
    // Everything the decoder touches lives behind one pointer that is never
    // reassigned after setjmp, so a longjmp leaves no indeterminate locals.
    struct State {
        jpeg_decompress_struct info{};
        JpegError err{};
        QImage image;
    };
    const auto state = std::make_unique<State>();
    State* s = state.get();
    s->info.err = jpeg_std_error(&s->err.mgr);
    s->err.mgr.error_exit = OnJpegError;
    s->err.mgr.emit_message = OnJpegMessage;
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = std::string("JPEG error: ") + s->err.message;
        return QImage();
    }
    jpeg_create_decompress(&s->info);
    jpeg_mem_src(&s->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->info, TRUE);
    // The size comes from the header: nothing is allocated for a picture that is refused.
    if (s->info.image_width == 0 || s->info.image_height == 0 || s->info.image_width > unsigned(kMaxPictureSide) ||
        s->info.image_height > unsigned(kMaxPictureSide)) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = "JPEG error: picture too large";
        return QImage();
    }
    // Straight into the layout of Format_RGB32, with the fourth byte set to 0xFF.
    s->info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&s->info);
    if (s->info.output_components != 4) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = "JPEG error: unsupported picture";
        return QImage();
    }
    s->image = QImage(int(s->info.output_width), int(s->info.output_height), QImage::Format_RGB32);
    if (s->image.isNull()) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = "JPEG error: out of memory";
        return QImage();
    }
    while (s->info.output_scanline < s->info.output_height) {
        JSAMPROW row = s->image.scanLine(int(s->info.output_scanline));
        jpeg_read_scanlines(&s->info, &row, 1);
    }
    jpeg_finish_decompress(&s->info);
    jpeg_destroy_decompress(&s->info);
    return std::move(s->image);
}

// ---- BMP ----------------------------------------------------------------

namespace {
std::uint32_t U16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t U32(const unsigned char* p) { return U16(p) | U16(p + 2) << 16; }

// One colour of a bit-field pixel, scaled to 0..255.
struct Channel {
    explicit Channel(std::uint32_t m) : mask(m) {
        if (!mask) return;
        while (!((mask >> shift) & 1)) ++shift;
        max = mask >> shift;
    }
    int Of(std::uint32_t pixel) const {
        return max ? int((std::uint64_t((pixel & mask) >> shift) * 255 + max / 2) / max) : 0;
    }
    std::uint32_t mask;
    int shift = 0;
    std::uint32_t max = 0;
};
}  // namespace

QImage DecodeBmp(const unsigned char* data, std::size_t size, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = std::string("Bitmap error: ") + why;
        return QImage();
    };
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return fail("not a bitmap");
    const std::uint64_t offBits = U32(data + 10);
    const std::uint64_t infoSize = U32(data + 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, colours = 0;
    std::uint64_t entrySize = 4;
    if (infoSize == 12) {  // the old core header: 16-bit sizes, three-byte colours
        width = U16(data + 18);
        height = U16(data + 20);
        bits = U16(data + 24);
        entrySize = 3;
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108 ||
               infoSize == 124) {
        if (size < 14 + 40) return fail("truncated header");
        width = std::int32_t(U32(data + 18));
        height = std::int32_t(U32(data + 22));
        bits = U16(data + 28);
        compression = U32(data + 30);
        colours = U32(data + 46);
        if (infoSize == 64 && compression > 2) return fail("unsupported compression");  // OS/2 Huffman and RLE24
    } else {
        return fail("unsupported header");
    }
    std::uint64_t pos = 14 + infoSize;
    if (pos > size) return fail("truncated header");
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0) return fail("empty picture");
    if (width > kMaxPictureSide || height > kMaxPictureSide) return fail("picture too large");
    const bool rle8 = compression == 1 && bits == 8, rle4 = compression == 2 && bits == 4;
    const bool fields = (compression == 3 || compression == 6) && (bits == 16 || bits == 32);
    const bool plain = compression == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
                                            bits == 32);
    if (!rle8 && !rle4 && !fields && !plain) return fail("unsupported format");
    if (topDown && (rle8 || rle4)) return fail("unsupported format");

    std::uint32_t masks[3] = {0x7c00, 0x03e0, 0x001f};  // 16 bits: five of each
    if (bits == 24 || bits == 32) masks[0] = 0xff0000, masks[1] = 0xff00, masks[2] = 0xff;
    if (fields) {
        const unsigned char* at = data + 14 + 40;
        if (infoSize == 40) {  // the masks follow the header
            at = data + pos;
            pos += compression == 6 ? 16 : 12;
            if (pos > size) return fail("truncated header");
        }
        for (int i = 0; i < 3; ++i) masks[i] = U32(at + 4 * i);
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    // Indices beyond the colour table are black.
    QRgb palette[256];
    std::fill(std::begin(palette), std::end(palette), qRgb(0, 0, 0));
    if (bits <= 8) {
        const std::uint64_t count = colours ? colours : 1u << bits;
        if (count > 256) return fail("bad colour table");
        if (pos + count * entrySize > size) return fail("truncated colour table");
        for (std::uint64_t i = 0; i < count; ++i) {
            const unsigned char* c = data + pos + i * entrySize;
            palette[i] = qRgb(c[2], c[1], c[0]);
        }
        pos += count * entrySize;
    }
    // Pixels start where the header says, but never inside the header or the colours.
    const std::uint64_t start = std::max(offBits, pos);
    if (start > size) return fail("truncated pixels");
    const int w = int(width), h = int(height);

    if (!rle8 && !rle4) {
        const std::uint64_t stride = (std::uint64_t(w) * bits + 31) / 32 * 4;
        if (start + stride * std::uint64_t(h) > size) return fail("truncated pixels");
        QImage image(w, h, QImage::Format_RGB32);
        if (image.isNull()) return fail("out of memory");
        for (int row = 0; row < h; ++row) {
            const unsigned char* src = data + start + std::uint64_t(row) * stride;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : h - 1 - row));
            for (int x = 0; x < w; ++x) {
                switch (bits) {
                case 1: out[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
                case 4: out[x] = palette[(x & 1) ? src[x >> 1] & 15 : src[x >> 1] >> 4]; break;
                case 8: out[x] = palette[src[x]]; break;
                case 24: out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
                default: {
                    const std::uint32_t v = bits == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
                    out[x] = qRgb(red.Of(v), green.Of(v), blue.Of(v));
                }
                }
            }
        }
        return image;
    }

    // Run-length encoded, bottom row first. Pixels a stream skips (by a jump, an
    // early end of line or of the picture) keep colour 0.
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) return fail("out of memory");
    image.fill(palette[0]);
    int x = 0, y = 0;
    auto put = [&](int index) {
        if (x >= w) return;
        reinterpret_cast<QRgb*>(image.scanLine(h - 1 - y))[x++] = palette[index];
    };
    while (y < h) {
        if (pos + 2 > size) return fail("truncated pixels");
        const int count = data[pos], code = data[pos + 1];
        pos += 2;
        if (count > 0) {  // a run of one index (RLE8) or of two alternating ones (RLE4)
            for (int i = 0; i < count; ++i) put(rle8 ? code : (i & 1) ? code & 15 : code >> 4);
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            break;
        } else if (code == 2) {  // jump right and up
            if (pos + 2 > size) return fail("truncated pixels");
            x = std::min(w, x + data[pos]);
            y += data[pos + 1];
            pos += 2;
        } else {  // `code` literal indices, padded to a whole word
            const std::uint64_t bytes = rle8 ? std::uint64_t(code) : (std::uint64_t(code) + 1) / 2;
            if (pos + bytes + (bytes & 1) > size) return fail("truncated pixels");
            for (int i = 0; i < code; ++i) {
                const unsigned char b = data[pos + (rle8 ? i : i / 2)];
                put(rle8 ? b : (i & 1) ? b & 15 : b >> 4);
            }
            pos += bytes + (bytes & 1);
        }
    }
    return image;
}

// ---- any picture file ---------------------------------------------------

QImage DecodePicture(const QByteArray& bytes, const std::string& kind, std::string* error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    if (kind == "jpg" || kind == "jpeg") return DecodeJpeg(data, size, error);
    if (kind == "bmp") return DecodeBmp(data, size, error);
    if (kind == "ico") {
        // Qt reads icons of at most 256 x 256, and checks the size of one held as PNG before it allocates.
        QImage image;
        image.loadFromData(bytes, "ICO");
        if (image.isNull() && error) *error = "Invalid picture";
        return image;
    }
    if (error) *error = "Unknown picture file extension";
    return QImage();
}

QImage LoadPictureFile(const std::string& path, std::string* error, bool* cannotOpen) {
    if (cannotOpen) *cannotOpen = false;
    const std::string kind = QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
    std::string readError;
    FileRead read = FileRead::Ok;
    QByteArray bytes;
    if (kind == "bmp" || kind == "ico" || kind == "jpg" || kind == "jpeg") {
        read = ReadRegularFile(path, kMaxPictureFileBytes, bytes, &readError);
    } else {  // no picture kind: only whether the file can be opened matters
        const int fd = OpenRegularFile(path, kMaxPictureFileBytes, read, &readError);
        if (fd >= 0) ::close(fd);
    }
    if (read != FileRead::Ok) {
        if (cannotOpen) *cannotOpen = read == FileRead::CannotOpen;
        if (error) *error = readError;
        return QImage();
    }
    return DecodePicture(bytes, kind, error);
}

}  // namespace vz
