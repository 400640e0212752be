// Draws the program's icon, once described, as the scalable SVG and as the
// PNG sizes of the desktop's icon theme:
//
//   velmora-icon FOLDER SIZE...   writes FOLDER/velmora.svg and FOLDER/SIZE/velmora.png
//
// A red tile with a white "V" and a yellow dot, the spot the order goes to.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <cstdio>

namespace {

// Every shape is drawn on a 256-unit square. `png` scales that square by size / 256, so size 48
// uses a factor of 0.1875.
constexpr double kCanvas = 256;
const QColor kTile(0xc6, 0x28, 0x28);
const QColor kLetter(0xff, 0xff, 0xff);
const QColor kDot(0xff, 0xc1, 0x07);
// The tile is inset 16 units on each side: 16 + 224 ends at 240.
const QRectF kTileRect(16, 16, 224, 224);
constexpr double kTileRadius = 48;
// Seven points: the two top ends of the arms (60 to 100 and 156 to 196 at y = 70), the inner notch
// at (128, 156) and the flat bottom from 108 to 148 at y = 200.
const QPolygonF kV{{{60, 70}, {100, 70}, {128, 156}, {156, 70}, {196, 70}, {148, 200}, {108, 200}}};
// The dot sits over the lower right of the tile, and its outline of 8 units in the tile colour
// sets it apart from the letter.
const QPointF kDotCentre(194, 194);
constexpr double kDotRadius = 22;

// The points are joined as "x,y " and trimmed of the last space. Each placeholder receives the
// next `arg` in number order, so %1 is filled everywhere with the canvas size, and %7, the tile
// colour, also serves as the circle's stroke.
QString svg()
{
    QString points;
    for (const QPointF &p : kV)
        points += QStringLiteral("%1,%2 ").arg(p.x()).arg(p.y());
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
               "  <rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" rx=\"%6\" fill=\"%7\"/>\n"
               "  <polygon points=\"%8\" fill=\"%9\"/>\n"
               "  <circle cx=\"%10\" cy=\"%11\" r=\"%12\" fill=\"%13\" stroke=\"%7\" stroke-width=\"8\"/>\n"
               "</svg>\n")
        .arg(kCanvas)
        .arg(kTileRect.x())
        .arg(kTileRect.y())
        .arg(kTileRect.width())
        .arg(kTileRect.height())
        .arg(kTileRadius)
        .arg(kTile.name())
        .arg(points.trimmed())
        .arg(kLetter.name())
        .arg(kDotCentre.x())
        .arg(kDotCentre.y())
        .arg(kDotRadius)
        .arg(kDot.name());
}

QImage png(int size)
{
    // Premultiplied ARGB filled with transparency, so the corners outside the rounded tile stay
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kCanvas, size / kCanvas);
    p.setPen(Qt::NoPen);
    p.setBrush(kTile);
    p.drawRoundedRect(kTileRect, kTileRadius, kTileRadius);
    p.setBrush(kLetter);
    p.drawPolygon(kV);
    // The pen is set only now: the tile and the V are drawn with no outline, and only the dot gets
    // the 8-unit outline in the tile colour that the SVG gives it with stroke-width 8.
    p.setPen(QPen(kTile, 8));
    p.setBrush(kDot);
    p.drawEllipse(kDotCentre, kDotRadius, kDotRadius);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // A folder and at least one size are required; otherwise the usage line is printed and the
    // status is 2.
    if (argc < 3) {
        std::fputs("uso: velmora-icon PASTA TAMANHO...\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // `mkpath(".")` creates the folder itself when it does not exist yet.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QFile file(folder.filePath(QStringLiteral("velmora.svg")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // The SVG is written before any PNG. The temporary stream flushes into the file when it is
    // destroyed at the end of the statement.
    QTextStream(&file) << svg();
    for (int i = 2; i < argc; ++i) {
        // `toInt` yields 0 for text that is not a number, and the size <= 0 test then ends with
        // status 1. A folder or save failure also stops at once, leaving the files already written
        // in place.
        const int size = QByteArray(argv[i]).toInt();
        const QString sub = QString::number(size);
        if (size <= 0 || !folder.mkpath(sub) || !png(size).save(folder.filePath(sub + QStringLiteral("/velmora.png"))))
            return 1;
    }
    return 0;
}
