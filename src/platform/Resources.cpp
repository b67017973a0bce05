#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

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
    QString rel = QString::fromStdString(name);
    rel.replace('\\', '/');
    QDir base(QString::fromStdString(dir));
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
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = std::string("JPEG error: ") + s->err.message;
        return QImage();
    }
    jpeg_create_decompress(&s->info);
    jpeg_mem_src(&s->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->info, TRUE);
    s->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->info);
    if (s->info.output_components != 3 || s->info.output_width == 0 || s->info.output_height == 0 ||
        s->info.output_width > 16384 || s->info.output_height > 16384) {
        jpeg_destroy_decompress(&s->info);
        if (error) *error = "JPEG error: unsupported picture";
        return QImage();
    }
    s->image = QImage(int(s->info.output_width), int(s->info.output_height), QImage::Format_RGB888);
    while (s->info.output_scanline < s->info.output_height) {
        JSAMPROW row = s->image.scanLine(int(s->info.output_scanline));
        jpeg_read_scanlines(&s->info, &row, 1);
    }
    jpeg_finish_decompress(&s->info);
    jpeg_destroy_decompress(&s->info);
    return s->image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadPictureFile(const std::string& path, std::string* error) {
    const QString qpath = QString::fromStdString(path);
    const QString ext = QFileInfo(qpath).suffix().toLower();
    QFile file(qpath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString().toStdString();
        return QImage();
    }
    const QByteArray bytes = file.readAll();
    QImage image;
    if (ext == "jpg" || ext == "jpeg") {
        image = DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()), error);
    } else if (ext == "bmp" || ext == "ico") {
        image.loadFromData(bytes, ext == "bmp" ? "BMP" : "ICO");
        if (image.isNull() && error) *error = "Invalid picture";
    } else if (error) {
        *error = "Unknown picture file extension";
    }
    return image;
}

}  // namespace vz
