/*
 * Turns the game's picture and cursor resources, and picture files on disk, into QImages, and
 * finds files by name regardless of letter case. LoadPictureFile reads a file under a size limit,
 * then DecodePicture picks a decoder by extension. JPEG goes through libjpeg, scaled down when a
 * smaller picture is wanted, or through JpegDc's DC-only reader when a multi-scan picture would
 * need too much coefficient memory. BMP goes through a hand-written parser that may keep only
 * every step-th pixel, and ICO goes through Qt. Each decoder refuses a side beyond kMaxPictureSide
 * before it allocates, and reports failures as text in *error when one is given.
 */
#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTextStream>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

namespace vz {

// Reads a PNG compiled into the resources and converts it to RGB32, dropping any alpha; a name
// with no resource gives the null image unchanged.
QImage BitmapResource(const std::string& name) {
    QImage image(QStringLiteral(":/bitmaps/%1.png").arg(QString::fromStdString(name)));
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Loads a cursor PNG from the resources and its hot spot from hotspots.txt, whose lines read "name
// x y". A cursor with no matching line keeps (0, 0), and when several lines match, the last one
// wins. Returns false only when the picture itself is missing.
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

// Finds a file the way a case-insensitive file system would. The name as given is tried first;
// then backslashes are taken as separators and each component is matched against the directory's
// entries, ignoring case. A component with no match is appended as written, so the result is
// always a path, possibly to nothing. For example, "Sounds\Bark.WAV" under a directory holding
// sounds/bark.wav resolves to .../sounds/bark.wav.
std::string ResolveCaseInsensitive(const std::string& dir, const std::string& name) {
    QDir base(QString::fromStdString(dir));
    // A backslash can be part of a real file name: /home/me/a\b.bmp
    const QString asGiven = base.filePath(QString::fromStdString(name));
    if (QFileInfo::exists(asGiven)) return asGiven.toStdString();
    QString rel = QString::fromStdString(name);
    rel.replace('\\', '/');
    // After the backslash replacement, an absolute name skips the case matching entirely and is
    // returned as it stands.
    if (QFileInfo(rel).isAbsolute()) return rel.toStdString();
    QString current = base.absolutePath();
    const QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = current + '/' + part;
        // An exact match avoids listing the directory; only a miss pays for entryList.
        if (QFileInfo::exists(exact)) { current = exact; continue; }
        QString found;
        // Hidden entries are listed too, so dot-files match as well; the first case-insensitive
        // match in listing order wins.
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) { found = e; break; }
        current += '/' + (found.isEmpty() ? part : found);
    }
    return current.toStdString();
}

// True only for a regular file, so a directory matching the name counts as missing.
bool FileExistsCaseInsensitive(const std::string& dir, const std::string& name) {
    return QFileInfo(QString::fromStdString(ResolveCaseInsensitive(dir, name))).isFile();
}

// ---- JPEG ---------------------------------------------------------------

namespace {
// The jpeg_error_mgr must stay the first member: libjpeg hands back only a pointer to it, which
// OnJpegError casts back to the whole struct to reach the jump buffer and message.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's exit on error: it formats the message into the struct and jumps back to the
// setjmp in DecodeJpeg, which destroys the decompressor and reports the text.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A file that ends before its picture does is damaged: the library would fill
// the missing rows with grey and only warn.
void OnJpegMessage(j_common_ptr info, int level) {
    // A negative level is a warning; only the premature end is raised to an error, and the other
    // warnings are merely counted.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnJpegError(info);
    if (level < 0) ++info->err->num_warnings;
}

// A multi-scan JPEG (progressive, or sequential with a scan per component)
// makes libjpeg keep every coefficient of the picture until its last scan,
// whatever the output scale: 384 MB for 8192 x 8192. At an eighth of the size
// a block is one pixel, its DC coefficient's: this reads those alone, skips
// the rest, and gives what libjpeg gives at 1/8 (the same rounding, chroma
// replicated, the same colour conversion) in a few MB.
class JpegDc {
public:
    // Reads from a borrowed buffer that must outlive Decode. One object decodes one picture, since
    // its frame and table state is never reset.
    JpegDc(const unsigned char* data, std::size_t size) : d_(data), n_(size) {}
    QImage Decode(std::string& why);

private:
    // A canonical Huffman table. For each code length it holds the smallest and largest code and
    // where that length's symbols start in values; a maxCode of -1 marks a length with no codes.
    struct Huffman {
        bool defined = false;
        int minCode[17] = {}, maxCode[17] = {}, first[17] = {};
        unsigned char values[256] = {};
    };
    // h and v are the sampling factors, and table is the quantisation table named by the frame.
    // dcTable and acTable are the tables named by the latest scan, and pred is the running DC
    // prediction. dc holds one value per block, stride blocks to a row.
    struct Component {
        int id = 0, h = 1, v = 1, table = 0;
        int dcTable = 0, acTable = 0, quant0 = 0, pred = 0;
        bool quantLatched = false;
        int blocksWide = 0, blocksHigh = 0;  // of the component itself
        int stride = 0;                      // of its blocks as whole MCUs hold them
        std::vector<std::int32_t> dc;
    };
    // Records the reason and returns false, so a parser can end with return Fail(...).
    static bool Fail(std::string& why, const char* text) {
        why = std::string("JPEG error: ") + text;
        return false;
    }
    static QImage None(std::string& why, const char* text) {
        Fail(why, text);
        return QImage();
    }
    bool Frame(std::size_t at, std::size_t length, std::string& why);
    bool Tables(std::size_t at, std::size_t length, bool huffman, std::string& why);
    bool Scan(std::size_t at, std::size_t length, std::string& why);
    // Entropy-coded bits, most significant first; past a marker only zero bits come.
    void Fill();
    int Bits(int count);
    int Decode(const Huffman& table);
    void Restart();
    std::size_t SkipEntropyData(std::size_t at) const;

    const unsigned char* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
    std::uint32_t buffer_ = 0;
    int bitsLeft_ = 0;
    // Set when entropy data ran to the end of the buffer with no marker; Decode then reports the
    // file as cut short.
    bool ranOut_ = false;
    bool progressive_ = false, sequential_ = false, jfif_ = false;
    int adobeTransform_ = -1;  // none seen
    int width_ = 0, height_ = 0, maxH_ = 1, maxV_ = 1, mcusWide_ = 0, mcusHigh_ = 0, restartInterval_ = 0;
    int quant0_[4] = {};  // each table's DC quantiser
    bool quantDefined_[4] = {};
    Huffman dcTables_[4], acTables_[4];
    std::vector<Component> components_;
};

// Keeps at least 25 bits in the buffer, aligned to its top. A stuffed 0xFF 0x00 pair yields one
// 0xFF byte, while a marker or the end of data feeds zero bytes without advancing, so reads never
// pass n_. For example, with 20 bits left, the next byte is shifted left by 4 into bits 11..4,
// leaving 28.
void JpegDc::Fill() {
    while (bitsLeft_ <= 24) {
        std::uint32_t byte = 0;
        if (pos_ < n_ && d_[pos_] != 0xff) {
            byte = d_[pos_++];
        } else if (pos_ + 1 < n_ && d_[pos_] == 0xff && d_[pos_ + 1] == 0) {
            byte = 0xff;
            pos_ += 2;
        } else if (pos_ + 1 >= n_) {
            ranOut_ = true;  // no marker ends the data: the file was cut
        }
        buffer_ |= byte << (24 - bitsLeft_);
        bitsLeft_ += 8;
    }
}

// Takes count bits from the top of the buffer; count must not exceed the 25 Fill guarantees, and
// callers ask for at most 15. A count of zero costs nothing and leaves the buffer untouched.
int JpegDc::Bits(int count) {
    if (count == 0) return 0;
    Fill();
    const int v = int(buffer_ >> (32 - count));
    buffer_ <<= count;
    bitsLeft_ -= count;
    return v;
}

// Peeks 16 bits and tries lengths 1 to 16. The first length whose prefix is no greater than that
// length's largest code is taken, and its symbol is found by the prefix's offset from minCode.
// Returns -1 with the buffer untouched when no length matches, which callers treat as corrupt
// data.
int JpegDc::Decode(const Huffman& table) {
    Fill();
    const std::uint32_t next = buffer_ >> 16;
    for (int length = 1; length <= 16; ++length) {
        const int code = int(next >> (16 - length));
        if (code <= table.maxCode[length]) {
            buffer_ <<= length;
            bitsLeft_ -= length;
            return table.values[table.first[length] + code - table.minCode[length]];
        }
    }
    return -1;
}

// At each restart interval, the bit buffer is dropped, the restart marker is skipped when present,
// and every component's DC prediction starts again from zero.
void JpegDc::Restart() {
    buffer_ = 0;
    bitsLeft_ = 0;
    if (pos_ + 1 < n_ && d_[pos_] == 0xff && d_[pos_ + 1] >= 0xd0 && d_[pos_ + 1] <= 0xd7) pos_ += 2;
    for (Component& c : components_) c.pred = 0;
}

// Where the next marker but a restart begins.
std::size_t JpegDc::SkipEntropyData(std::size_t at) const {
    // Stuffed bytes and restart markers are passed over; with no other marker, the end of the
    // buffer is returned.
    while (at + 1 < n_) {
        if (d_[at] == 0xff && d_[at + 1] != 0 && !(d_[at + 1] >= 0xd0 && d_[at + 1] <= 0xd7)) return at;
        ++at;
    }
    return n_;
}

// Parses the frame header: 8-bit samples only, one or three components, each with sampling factors
// 1 to 4 that divide the largest. Blocks are counted per component and rounded up, while dc is
// sized for whole MCUs so interleaved scans can also store the padding blocks. For example, 100 x
// 60 with luma 2x2 and chroma 1x1 gives MCUs of 16 x 16 pixels, 7 wide and 4 high. Luma then has
// 13 x 8 blocks with stride 14, and chroma 7 x 4 blocks with stride 7.
bool JpegDc::Frame(std::size_t at, std::size_t length, std::string& why) {
    if (length < 6 || d_[at] != 8) return Fail(why, "unsupported frame");
    height_ = int(d_[at + 1] << 8 | d_[at + 2]);
    width_ = int(d_[at + 3] << 8 | d_[at + 4]);
    const int count = d_[at + 5];
    if (width_ == 0 || height_ == 0 || width_ > kMaxPictureSide || height_ > kMaxPictureSide ||
        (count != 1 && count != 3) || length < std::size_t(6 + 3 * count))
        return Fail(why, "unsupported frame");
    for (int i = 0; i < count; ++i) {
        Component c;
        c.id = d_[at + 6 + 3 * i];
        c.h = d_[at + 7 + 3 * i] >> 4;
        c.v = d_[at + 7 + 3 * i] & 15;
        c.table = d_[at + 8 + 3 * i] & 3;
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) return Fail(why, "bad sampling");
        maxH_ = std::max(maxH_, c.h);
        maxV_ = std::max(maxV_, c.v);
        components_.push_back(std::move(c));
    }
    mcusWide_ = (width_ + 8 * maxH_ - 1) / (8 * maxH_);
    mcusHigh_ = (height_ + 8 * maxV_ - 1) / (8 * maxV_);
    for (Component& c : components_) {
        if (maxH_ % c.h || maxV_ % c.v) return Fail(why, "unsupported sampling");
        c.blocksWide = ((width_ * c.h + maxH_ - 1) / maxH_ + 7) / 8;
        c.blocksHigh = ((height_ * c.v + maxV_ - 1) / maxV_ + 7) / 8;
        c.stride = mcusWide_ * c.h;
        c.dc.assign(std::size_t(c.stride) * std::size_t(mcusHigh_ * c.v), 0);
    }
    return true;
}

// Parses a segment of quantisation or Huffman tables, which may hold several tables. For
// quantisation, only each table's first entry is kept, 8-bit or 16-bit by the kind nibble. Huffman
// tables are built from the 16 length counts, refusing counts beyond 256 symbols or beyond the
// codes a length can hold.
bool JpegDc::Tables(std::size_t at, std::size_t length, bool huffman, std::string& why) {
    const std::size_t end = at + length;
    while (at < end) {
        const int kind = d_[at] >> 4, slot = d_[at] & 15;
        ++at;
        if (!huffman) {  // only the first entry, the DC's, matters here
            if (slot > 3 || kind > 1 || at + (kind ? 128 : 64) > end) return Fail(why, "bad quantisation table");
            quant0_[slot] = kind ? int(d_[at] << 8 | d_[at + 1]) : d_[at];
            quantDefined_[slot] = true;
            at += kind ? 128 : 64;
            continue;
        }
        if (slot > 3 || kind > 1 || at + 16 > end) return Fail(why, "bad Huffman table");
        Huffman& t = kind ? acTables_[slot] : dcTables_[slot];
        int total = 0, code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int count = d_[at + std::size_t(length) - 1];
            if (total + count > 256 || code + count > (1 << length)) return Fail(why, "bad Huffman table");
            t.first[length] = total;
            t.minCode[length] = code;
            t.maxCode[length] = count ? code + count - 1 : -1;
            // Canonical codes: the next length's codes start right after this length's, doubled.
            // For example, counts 0, 2, 1 give length 2 the codes 0 and 1, and length 3 starts at
            // (0 + 2) << 1 = 4.
            code = (code + count) << 1;
            total += count;
        }
        at += 16;
        if (at + std::size_t(total) > end) return Fail(why, "bad Huffman table");
        std::copy(d_ + at, d_ + at + total, t.values);
        at += std::size_t(total);
        t.defined = true;
    }
    return true;
}

// Parses a scan header and decodes its DC data into the components' dc arrays. Progressive scans
// of AC coefficients are skipped unread. A first DC scan stores each value shifted left by al, and
// a refinement scan (ah > 0) ORs one more bit into place. Sequential scans also read past each
// block's AC codes.
bool JpegDc::Scan(std::size_t at, std::size_t length, std::string& why) {
    if (components_.empty() || length < 1) return Fail(why, "scan before frame");
    const int count = d_[at];
    if (count < 1 || count > 4 || length < std::size_t(4 + 2 * count)) return Fail(why, "bad scan");
    std::vector<Component*> in;
    for (int i = 0; i < count; ++i) {
        const int id = d_[at + 1 + 2 * i];
        auto it = std::find_if(components_.begin(), components_.end(), [id](const Component& c) { return c.id == id; });
        if (it == components_.end()) return Fail(why, "bad scan");
        it->dcTable = d_[at + 2 + 2 * i] >> 4;
        it->acTable = d_[at + 2 + 2 * i] & 15;
        if (it->dcTable > 3 || it->acTable > 3) return Fail(why, "bad scan");
        in.push_back(&*it);
    }
    const int ss = d_[at + 1 + 2 * count], se = d_[at + 2 + 2 * count];
    const int ah = d_[at + 3 + 2 * count] >> 4, al = d_[at + 3 + 2 * count] & 15;
    // The entropy data starts right after the header, and any bits left over from an earlier scan
    // are dropped.
    pos_ = at + length;
    buffer_ = 0;
    bitsLeft_ = 0;
    if (progressive_ && ss > 0) {  // AC coefficients only: nothing here for an eighth
        pos_ = SkipEntropyData(pos_);
        return true;
    }
    // Capping al keeps the stored value inside 32 bits, because pred is clamped to 2^16: 2^16 x
    // 2^13 = 2^29.
    if (al > 13 || (sequential_ && (ss != 0 || se < 1))) return Fail(why, "bad scan");
    for (Component* c : in) {
        if (!c->quantLatched) {  // the table in force at the component's first scan
            if (!quantDefined_[c->table]) return Fail(why, "no quantisation table");
            c->quant0 = quant0_[c->table];
            c->quantLatched = true;
        }
        if ((ah == 0 && !dcTables_[c->dcTable].defined) || (sequential_ && !acTables_[c->acTable].defined))
            return Fail(why, "no Huffman table");
        // The DC prediction starts from zero at each scan, as it does at each restart.
        c->pred = 0;
    }
    const auto block = [&](Component& c, int bx, int by) {
        std::int32_t& dc = c.dc[std::size_t(by) * std::size_t(c.stride) + std::size_t(bx)];
        if (ah > 0) {  // one more bit of every DC
            if (Bits(1)) dc |= std::int32_t(1) << al;
            return true;
        }
        const int size = Decode(dcTables_[c.dcTable]);
        if (size < 0 || size > 15) return false;
        int diff = Bits(size);
        // Turns a magnitude category into a signed difference. With size 3, the bits 010 (2) are
        // below 4 and mean 2 - 7 = -5, while 110 (6) means +6.
        if (size > 0 && diff < (1 << (size - 1))) diff -= (1 << size) - 1;
        c.pred += diff;
        c.pred = std::clamp(c.pred, -(1 << 16), 1 << 16);  // a lying stream must not overflow
        dc = std::int32_t(c.pred) * (std::int32_t(1) << al);
        // A symbol with zero size ends the block, unless it is the run of sixteen zeros (0xF0).
        // Otherwise its zero run and the coefficient's bits are skipped.
        for (int k = 1; sequential_ && k <= se;) {  // the AC coefficients, read past
            const int rs = Decode(acTables_[c.acTable]);
            if (rs < 0) return false;
            if ((rs & 15) == 0 && rs != 0xf0) break;
            Bits(rs & 15);
            k += (rs >> 4) + 1;
        }
        return true;
    };
    // A scan of one component walks that component's own blocks row by row; a scan of several
    // walks MCUs, each holding h x v blocks of every component in turn.
    const bool interleaved = in.size() > 1;
    const int units = interleaved ? mcusWide_ * mcusHigh_ : in[0]->blocksWide * in[0]->blocksHigh;
    for (int unit = 0; unit < units; ++unit) {
        // Restart intervals count units, which are MCUs or single blocks depending on the scan;
        // the first unit never restarts.
        if (restartInterval_ > 0 && unit > 0 && unit % restartInterval_ == 0) Restart();
        if (interleaved) {
            const int mx = unit % mcusWide_, my = unit / mcusWide_;
            for (Component* c : in)
                for (int v = 0; v < c->v; ++v)
                    for (int h = 0; h < c->h; ++h)
                        if (!block(*c, mx * c->h + h, my * c->v + v)) return Fail(why, "corrupt data");
        } else if (!block(*in[0], unit % in[0]->blocksWide, unit / in[0]->blocksWide)) {
            return Fail(why, "corrupt data");
        }
    }
    // Whatever the scan left unread is skipped up to the next marker.
    pos_ = SkipEntropyData(pos_);
    return true;
}

// Walks the segments from the start marker to the end marker. Frames, tables, restart intervals
// and scans go to their parsers, and JFIF and Adobe segments are noted for the colour choice; any
// other segment is skipped by its length. Each block's DC then becomes one output pixel, with
// colour converted as libjpeg does.
QImage JpegDc::Decode(std::string& why) {
    if (n_ < 4 || d_[0] != 0xff || d_[1] != 0xd8) return None(why, "not a JPEG");
    bool ended = false;
    for (pos_ = 2; pos_ + 2 <= n_;) {
        if (d_[pos_] != 0xff) return None(why, "bad marker");
        const int marker = d_[pos_ + 1];
        if (marker == 0xff) {  // fill byte
            ++pos_;
            continue;
        }
        if (marker == 0xd9) {
            ended = true;
            break;
        }
        // A marker with no room for its length ends the walk with ended still false, so the file
        // is reported as cut short.
        if (pos_ + 4 > n_) break;
        const std::size_t length = std::size_t(d_[pos_ + 2] << 8 | d_[pos_ + 3]);
        const std::size_t at = pos_ + 4;
        // The stored length counts its own two bytes, so the segment's body is length - 2 bytes
        // starting at at.
        if (length < 2 || at + length - 2 > n_) return None(why, "premature end of data");
        bool ok = true;
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            // A second frame would append to components_ and break the sizes already derived from
            // the first.
            if (!components_.empty()) return None(why, "two frames");
            progressive_ = marker == 0xc2;
            sequential_ = !progressive_;
            ok = Frame(at, length - 2, why);
        } else if (marker >= 0xc3 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            return None(why, "unsupported coding");
        } else if (marker == 0xc4 || marker == 0xdb) {
            ok = Tables(at, length - 2, marker == 0xc4, why);
        } else if (marker == 0xdd) {
            if (length < 4) return None(why, "bad restart interval");
            restartInterval_ = d_[at] << 8 | d_[at + 1];
        } else if (marker == 0xe0 && length >= 7 && std::memcmp(d_ + at, "JFIF", 5) == 0) {
            jfif_ = true;
        } else if (marker == 0xee && length >= 14 && std::memcmp(d_ + at, "Adobe", 5) == 0) {
            adobeTransform_ = d_[at + 11];
        }
        if (!ok) return QImage();
        if (marker == 0xda) {
            if (!Scan(at, length - 2, why)) return QImage();
        } else {
            pos_ = at + length - 2;
        }
    }
    // A file cut short is damaged, as libjpeg holds it.
    if (components_.empty() || !ended || ranOut_) return None(why, "premature end of data");

    // One pixel per 8 x 8 block, rounded up: 100 x 60 gives 13 x 8.
    QImage image((width_ + 7) / 8, (height_ + 7) / 8, QImage::Format_RGB32);
    if (image.isNull()) return None(why, "out of memory");
    // One block is one sample: (DC x quantiser + 4) / 8 + 128, as libjpeg's 1x1
    // inverse DCT; a component of fewer blocks is spread over the pixels.
    std::vector<std::vector<unsigned char>> samples;
    std::vector<std::vector<int>> columns;
    for (Component& c : components_) {
        std::vector<unsigned char> own(c.dc.size());
        for (std::size_t i = 0; i < own.size(); ++i)
            own[i] = (unsigned char)std::clamp<std::int64_t>(((std::int64_t(c.dc[i]) * c.quant0 + 4) >> 3) + 128, 0, 255);
        samples.push_back(std::move(own));
        std::vector<int> column(std::size_t(image.width()));
        // Maps an output column to the component's block column. With luma 2 wide and chroma 1,
        // output column 5 reads chroma block 5 x 1 / 2 = 2.
        for (int x = 0; x < image.width(); ++x) column[std::size_t(x)] = x * c.h / maxH_;
        columns.push_back(std::move(column));
        // Each DC array is freed once converted, so only the byte samples remain alongside the
        // image.
        c.dc = {};
    }
    // libjpeg's choice: JFIF is YCbCr; then Adobe's transform flag; then the components' names.
    const bool named = components_.size() == 3 && components_[0].id == 'R' && components_[1].id == 'G' &&
                       components_[2].id == 'B';
    const bool rgb = components_.size() == 3 && !jfif_ && (adobeTransform_ >= 0 ? adobeTransform_ == 0 : named);
    // YCbCr to RGB in libjpeg's fixed point.
    constexpr int kScale = 16, kHalf = 1 << (kScale - 1);
    // The conversion factors in 16-bit fixed point; kHalf makes the shift round to nearest.
    constexpr int kCrR = int(1.40200 * (1 << kScale) + 0.5), kCbG = int(0.34414 * (1 << kScale) + 0.5),
                  kCrG = int(0.71414 * (1 << kScale) + 0.5), kCbB = int(1.77200 * (1 << kScale) + 0.5);
    const std::size_t count = components_.size();
    for (int y = 0; y < image.height(); ++y) {
        const unsigned char* row[3] = {};
        const int* column[3] = {};
        for (std::size_t i = 0; i < count; ++i) {
            const Component& c = components_[i];
            // Rows are spread the same way as columns: output row y reads block row y x v / maxV.
            row[i] = samples[i].data() + std::size_t(y * c.v / maxV_) * std::size_t(c.stride);
            column[i] = columns[i].data();
        }
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = row[0][column[0][x]];
            if (count == 1) {
                out[x] = qRgb(a, a, a);
                continue;
            }
            const int b = row[1][column[1][x]], c = row[2][column[2][x]];
            if (rgb) {
                out[x] = qRgb(a, b, c);
                continue;
            }
            const int cb = b - 128, cr = c - 128;
            const int red = a + ((kCrR * cr + kHalf) >> kScale);
            const int green = a + ((-kCbG * cb - kCrG * cr + kHalf) >> kScale);
            const int blue = a + ((kCbB * cb + kHalf) >> kScale);
            out[x] = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        }
    }
    return image;
}

// A multi-scan picture keeps this much of libjpeg's memory, in coefficients.
constexpr std::int64_t kMaxJpegCoefficientBytes = 16 << 20;
// What libjpeg keeps for a multi-scan picture: 64 coefficients per block for every block of every
// component. For example, an 8192 x 8192 grey picture is 1024 x 1024 blocks, 128 MB with a
// two-byte JCOEF.
std::int64_t CoefficientBytes(const jpeg_decompress_struct& info) {
    std::int64_t blocks = 0;
    for (int i = 0; i < info.num_components; ++i)
        blocks += std::int64_t(info.comp_info[i].width_in_blocks) * info.comp_info[i].height_in_blocks;
    return blocks * DCTSIZE2 * std::int64_t(sizeof(JCOEF));
}
}  // namespace

// Decodes a JPEG into RGB32 with libjpeg. An empty cover decodes at full size. Otherwise the
// picture is shrunk by the largest of 8, 4 or 2 that still leaves it at least as large as cover on
// both sides. A multi-scan picture whose coefficients would pass kMaxJpegCoefficientBytes goes to
// JpegDc instead, always at an eighth. Failure returns a null image and, when error is given, the
// reason.
QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error, QSize cover) {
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
    // Reached a second time through longjmp from OnJpegError; after that, only what s points to is
    // used.
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = std::string("JPEG error: ") + s->err.message;
        return QImage();
    }
    jpeg_create_decompress(&s->info);
    // libjpeg reads straight from data, which must stay valid until the decompressor is destroyed.
    jpeg_mem_src(&s->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->info, TRUE);
    // The size comes from the header: nothing is allocated for a picture that is refused.
    if (s->info.image_width == 0 || s->info.image_height == 0 || s->info.image_width > unsigned(kMaxPictureSide) ||
        s->info.image_height > unsigned(kMaxPictureSide)) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = "JPEG error: picture too large";
        return QImage();
    }
    if (!cover.isEmpty()) {
        // JpegDc produces only an eighth of the size, so it is used only when the caller wants a
        // reduced picture.
        if (jpeg_has_multiple_scans(&s->info) && CoefficientBytes(s->info) > kMaxJpegCoefficientBytes) {
            jpeg_destroy_decompress(&s->info);
            std::string why;
            QImage image = JpegDc(data, size).Decode(why);
            if (image.isNull() && error) *error = why;
            return image;
        }
        // The smallest of the scales 1/8, 1/4 and 1/2 whose output still covers what is shown.
        for (const unsigned denominator : {8u, 4u, 2u}) {
            // For example, a 4000 x 3000 picture shown in 640 x 480: at 1/8 it is 500 wide, too
            // narrow; at 1/4 it is 1000 x 750, which covers, so 1/4 is chosen.
            if (s->info.image_width / denominator >= unsigned(cover.width()) &&
                s->info.image_height / denominator >= unsigned(cover.height())) {
                s->info.scale_num = 1;
                s->info.scale_denom = denominator;
                break;
            }
        }
    }
    // Straight into the layout of Format_RGB32, with the fourth byte set to 0xFF.
    s->info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&s->info);
    // Anything but four bytes a pixel would not match the RGB32 rows that are written below.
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
    // Each row is decoded straight into the image's own scanline, so no second buffer is needed.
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
// Little-endian readers, the byte order of every BMP field.
std::uint32_t U16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t U32(const unsigned char* p) { return U16(p) | U16(p + 2) << 16; }

// One colour of a bit-field pixel, scaled to 0..255.
struct Channel {
    // Finds the mask's lowest set bit and the largest value above it; Of scales a field to 0..255
    // with rounding, and an empty mask always gives 0. For example, mask 0x03e0 gives shift 5 and
    // max 31, so a field of 16 becomes (16 x 255 + 15) / 31 = 132.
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

// Parses a bitmap from memory. It takes a core header or an info header of the sizes listed, with
// 1, 4, 8, 16, 24 or 32-bit uncompressed pixels, 16 or 32-bit bit fields, or 8 and 4-bit
// run-length data. Every offset is checked against size before it is read. When a cover size is
// given, only every step-th row and column is kept.
QImage DecodeBmp(const unsigned char* data, std::size_t size, std::string* error, QSize cover) {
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
        // The fields read below reach byte 50 of the file, inside the 54 bytes an info header
        // needs.
        if (size < 14 + 40) return fail("truncated header");
        width = std::int32_t(U32(data + 18));
        height = std::int32_t(U32(data + 22));
        bits = U16(data + 28);
        compression = U32(data + 30);
        // A colour count of 0 means a full table of 1 << bits entries.
        colours = U32(data + 46);
        if (infoSize == 64 && compression > 2) return fail("unsupported compression");  // OS/2 Huffman and RLE24
    } else {
        return fail("unsupported header");
    }
    // pos walks past the header, then any masks, then the colour table, to the earliest place the
    // pixels may start.
    std::uint64_t pos = 14 + infoSize;
    if (pos > size) return fail("truncated header");
    // A negative height means the top row is stored first.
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
        // A header of 52 bytes or more holds the masks itself, at byte 54. A 40-byte header is
        // followed by them: 16 bytes when compression is 6, 12 otherwise.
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
        // For example, a 4-bit picture with no count reads 16 entries of 4 bytes, 64 bytes in all.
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
    // Only every step-th row and column of a picture at least twice what is shown both ways.
    const int step = cover.isEmpty() ? 1 : std::max(1, std::min(w / cover.width(), h / cover.height()));
    const int shownW = (w + step - 1) / step, shownH = (h + step - 1) / step;

    if (!rle8 && !rle4) {
        // Rows are padded to whole four-byte words: 10 pixels at 24 bits take 30 bytes, stored in
        // 32.
        const std::uint64_t stride = (std::uint64_t(w) * bits + 31) / 32 * 4;
        // The whole pixel area is checked once, so no read in the loops below can pass the end.
        if (start + stride * std::uint64_t(h) > size) return fail("truncated pixels");
        QImage image(shownW, shownH, QImage::Format_RGB32);
        if (image.isNull()) return fail("out of memory");
        for (int shownRow = 0; shownRow < shownH; ++shownRow) {
            const int row = shownRow * step;  // from the top
            // A bottom-up file stores the picture's last row first.
            const unsigned char* src = data + start + std::uint64_t(topDown ? row : h - 1 - row) * stride;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(shownRow));
            for (int shownX = 0; shownX < shownW; ++shownX) {
                const int x = shownX * step;
                switch (bits) {
                case 1: out[shownX] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
                // The high nibble holds the left pixel of each pair.
                case 4: out[shownX] = palette[(x & 1) ? src[x >> 1] & 15 : src[x >> 1] >> 4]; break;
                case 8: out[shownX] = palette[src[x]]; break;
                case 24: out[shownX] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
                default: {
                    const std::uint32_t v = bits == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
                    out[shownX] = qRgb(red.Of(v), green.Of(v), blue.Of(v));
                }
                }
            }
        }
        return image;
    }

    // Run-length encoded, bottom row first. Pixels a stream skips (by a jump, an
    // early end of line or of the picture) keep colour 0.
    QImage image(shownW, shownH, QImage::Format_RGB32);
    if (image.isNull()) return fail("out of memory");
    image.fill(palette[0]);
    int x = 0, y = 0;
    // y counts stored rows from the bottom; a row is kept when its distance from the top is a
    // multiple of step, the same rows the uncompressed path keeps.
    auto shownRow = [&] { return (h - 1 - y) % step == 0; };
    // x still advances for columns that are not kept, and pixels past the right edge are dropped.
    auto put = [&](int index) {
        if (x >= w) return;
        if (x % step == 0) reinterpret_cast<QRgb*>(image.scanLine((h - 1 - y) / step))[x / step] = palette[index];
        ++x;
    };
    while (y < h) {
        if (pos + 2 > size) return fail("truncated pixels");
        const int count = data[pos], code = data[pos + 1];
        pos += 2;
        // On a row that is not kept, a run only moves x forward.
        if (count > 0 && !shownRow()) {
            x = std::min(w, x + count);
        } else if (count > 0) {  // a run of one index (RLE8) or of two alternating ones (RLE4)
            for (int i = 0; i < count; ++i) put(rle8 ? code : (i & 1) ? code & 15 : code >> 4);
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            break;
        } else if (code == 2) {  // jump right and up
            if (pos + 2 > size) return fail("truncated pixels");
            x = std::min(w, x + data[pos]);
            // A jump may carry y past the last row, which ends the loop.
            y += data[pos + 1];
            pos += 2;
        } else {  // `code` literal indices, padded to a whole word
            // Literal data is padded to an even byte count: 5 RLE4 indices take 3 bytes and are
            // read as 4.
            const std::uint64_t bytes = rle8 ? std::uint64_t(code) : (std::uint64_t(code) + 1) / 2;
            if (pos + bytes + (bytes & 1) > size) return fail("truncated pixels");
            // On a row that is not kept, the literal indices are skipped by moving x, and the loop
            // below does not run.
            if (!shownRow()) x = std::min(w, x + code);
            for (int i = 0; i < code && shownRow(); ++i) {
                const unsigned char b = data[pos + (rle8 ? i : i / 2)];
                put(rle8 ? b : (i & 1) ? b & 15 : b >> 4);
            }
            pos += bytes + (bytes & 1);
        }
    }
    return image;
}

// ---- any picture file ---------------------------------------------------

QImage DecodePicture(const QByteArray& bytes, const std::string& kind, std::string* error, QSize cover) {
    // Chooses the decoder from kind, the lower-case extension. Only jpg, jpeg, bmp and ico are
    // pictures; anything else gives a null image and a reason.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = std::size_t(bytes.size());
    if (kind == "jpg" || kind == "jpeg") return DecodeJpeg(data, size, error, cover);
    if (kind == "bmp") return DecodeBmp(data, size, error, cover);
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

// Reads the file, bounded by kMaxPictureFileBytes, and decodes it by its lower-cased extension.
// For an extension no decoder knows, it only checks that the file opens, so the reason then comes
// from DecodePicture. cannotOpen separates a file that cannot be opened from other read or decode
// failures.
QImage LoadPictureFile(const std::string& path, std::string* error, bool* cannotOpen, QSize cover) {
    if (cannotOpen) *cannotOpen = false;
    const std::string kind = QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
    std::string readError;
    FileRead read = FileRead::Ok;
    QByteArray bytes;
    if (kind == "bmp" || kind == "ico" || kind == "jpg" || kind == "jpeg") {
        read = ReadRegularFile(path, kMaxPictureFileBytes, bytes, &readError);
    } else {  // no picture kind: only whether the file can be opened matters
        read = CheckRegularFile(path, kMaxPictureFileBytes, &readError);
    }
    if (read != FileRead::Ok) {
        if (cannotOpen) *cannotOpen = read == FileRead::CannotOpen;
        if (error) *error = readError;
        return QImage();
    }
    return DecodePicture(bytes, kind, error, cover);
}

}  // namespace vz
