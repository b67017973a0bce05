// contactsheet: every picture in resources/bitmaps and resources/cursors on one
// page, each labelled with its name and size, for eyeballing the art.
//
//   contactsheet RESOURCES_DIR OUT.png [--scale N] [--key]
//
// --scale N  draws each picture N times larger (pixel-exact)
// --key      shows pictures as the game does: bottom-left colour transparent
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// The label holds the file's base name and its pixel size, as "name WxH".
struct Item {
    QString label;
    QImage img;
};

QImage keyOut(const QImage& src)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel gives the key colour. Every pixel exactly equal to it after ARGB32
    // conversion becomes fully transparent.
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == key)
                img.setPixel(x, y, 0);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display. It has to be set before
    // QGuiApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    int scale = 1;
    bool key = false;
    // k>0 skips the program name, and a value must follow the flag. A non-numeric value converts
    // to 0 and is clamped to 1. Removing the flags leaves the two positional arguments at indexes
    // 1 and 2 wherever the flags appeared.
    if (int k = int(args.indexOf("--scale")); k > 0 && k + 1 < args.size()) {
        scale = std::max(1, args[k + 1].toInt());
        args.remove(k, 2);
    }
    if (int k = int(args.indexOf("--key")); k > 0) {
        key = true;
        args.remove(k);
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: contactsheet RESOURCES_DIR OUT.png [--scale N] [--key]\n");
        return 2;
    }
    const QString res = args[1], out = args[2];

    std::vector<Item> items;
    // Bitmaps come first, then cursors, each sorted by name. Keying is never applied to cursors.
    for (const char* sub : {"bitmaps", "cursors"}) {
        QDir d(res + "/" + sub);
        for (const QString& f : d.entryList({"*.png"}, QDir::Files, QDir::Name)) {
            QImage img(d.filePath(f));
            // A single unreadable file stops the whole run with status 1.
            if (img.isNull()) {
                std::fprintf(stderr, "contactsheet: cannot read %s\n", qPrintable(d.filePath(f)));
                return 1;
            }
            const bool isCursor = QString(sub) == "cursors";
            if (key && !isCursor)
                img = keyOut(img);
            items.push_back({QString("%1 %2x%3").arg(QFileInfo(f).baseName()).arg(img.width()).arg(img.height()), img});
        }
    }
    if (items.empty()) {
        std::fprintf(stderr, "contactsheet: no pictures under %s\n", qPrintable(res));
        return 1;
    }

    // Shelf packing: left to right, wrapping at a fixed page width.
    QFont font("DejaVu Sans");
    // The font size is 9+scale, clamped to 10 to 13: scale 1 gives 10, and scale 3 gives 12.
    font.setPixelSize(std::clamp(9 + scale, 10, 13));
    const int labelH = font.pixelSize() + 4, pad = 6;
    // The page is at least 900 px wide, or wide enough for a 225·scale picture, and doubles when
    // scale>1. For example, scale 2 gives max(900, 462)·2 = 1800.
    const int pageW = std::max(900, 225 * scale + 2 * pad) * (scale > 1 ? 2 : 1);
    struct Place { int x, y; };
    std::vector<Place> at;
    int x = pad, y = pad, rowH = 0;
    for (const Item& it : items) {
        // Each slot is at least 110 px wide so short pictures still leave room for their label.
        const int w = std::max(it.img.width() * scale, 110), h = it.img.height() * scale + labelH;
        // A row wraps when the next slot would reach past the right padding. The next row starts
        // below the tallest slot of the previous one.
        if (x + w + pad > pageW) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        at.push_back({x, y});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    QImage sheet(pageW, y + rowH + pad, QImage::Format_RGB32);
    sheet.fill(QColor(0xC8, 0xCC, 0xD0));
    QPainter g(&sheet);
    g.setFont(font);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        const QImage big = it.img.scaled(it.img.width() * scale, it.img.height() * scale, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
        // checkerboard under transparent areas
        for (int cy = 0; cy < big.height(); cy += 8)
            for (int cx = 0; cx < big.width(); cx += 8)
                g.fillRect(at[i].x + cx, at[i].y + cy, std::min(8, big.width() - cx), std::min(8, big.height() - cy),
                           ((cx + cy) / 8) % 2 ? QColor(0xF0, 0xF0, 0xF0) : QColor(0xDC, 0xDC, 0xDC));
        g.drawImage(at[i].x, at[i].y, big);
        g.setPen(Qt::black);
        // The label's baseline sits 4 px above the bottom of its strip.
        g.drawText(at[i].x, at[i].y + big.height() + labelH - 4, it.label);
    }
    g.end();
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("contactsheet: %zu pictures -> %s (%dx%d)\n", items.size(), qPrintable(out), sheet.width(), sheet.height());
    return 0;
}
