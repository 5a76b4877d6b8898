/*
 * Renders the tool's pictures: paintImage gives a drawing callback a transparent, antialiased ARGB
 * image whose painter is scaled so the callback works in dw by dh design units rather than pixels.
 * The other functions are drawing aids for such callbacks: a rounded pen, smooth curves through
 * points, stroke-only letters and digits built as paths, and a filled arrowhead. Text paths carry
 * no fill and are meant to be stroked, for example after strokeWith.
 */
#include "Paint.h"

#include <cmath>

QImage paintImage(int w, int h, qreal dw, qreal dh, const DrawFn &draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Maps design units to pixels, e.g. w 64 with dw 32 gives a factor of 2 on x.
    p.scale(w / dw, h / dh);
    draw(p);
    // The painter must end before the image is returned, so all drawing is finished on it.
    p.end();
    return img;
}

void strokeWith(QPainter &p, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

QPainterPath smoothPath(const QVector<QPointF> &pts, bool closed)
{
    QPainterPath path;
    const int n = pts.size();
    // Fewer than two points gives an empty path.
    if (n < 2)
        return path;
    // For closed paths indices wrap (i = -1 gives n - 1), for open paths they clamp (i = -1 gives
    // 0, i = n gives n - 1), so the end segments reuse the end points as neighbours.
    auto at = [&](int i) {
        if (closed)
            return pts[((i % n) + n) % n];
        return pts[qBound(0, i, n - 1)];
    };
    path.moveTo(pts[0]);
    // A closed path needs one extra segment, from the last point back to pts[0].
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom tangents turned into Bezier control points, so the curve passes through
        // every point with matching slopes on both sides.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

namespace
{

// Glyphs in a box 0.6 wide and 1 high, y downwards.
QPainterPath glyph(QChar c)
{
    QPainterPath g;
    // Each call starts a new subpath at its first point; the list must not be empty.
    auto poly = [&g](std::initializer_list<QPointF> pts) {
        auto it = pts.begin();
        g.moveTo(*it);
        for (++it; it != pts.end(); ++it)
            g.lineTo(*it);
    };
    switch (c.unicode()) {
    case '0':
        g.addEllipse(QRectF(0.04, 0, 0.52, 1));
        break;
    case '1':
        poly({{0.12, 0.2}, {0.34, 0}, {0.34, 1}});
        break;
    case '2':
        g.moveTo(0.05, 0.22);
        g.cubicTo(0.08, -0.05, 0.56, -0.06, 0.55, 0.27);
        g.cubicTo(0.54, 0.46, 0.2, 0.65, 0.04, 1.0);
        g.lineTo(0.58, 1.0);
        break;
    case '3':
        g.moveTo(0.05, 0.12);
        g.cubicTo(0.2, -0.05, 0.56, -0.02, 0.55, 0.24);
        g.cubicTo(0.54, 0.42, 0.36, 0.47, 0.22, 0.47);
        g.cubicTo(0.45, 0.47, 0.6, 0.58, 0.58, 0.74);
        g.cubicTo(0.56, 1.03, 0.16, 1.05, 0.03, 0.86);
        break;
    case '4':
        poly({{0.44, 1}, {0.44, 0}, {0.02, 0.68}, {0.6, 0.68}});
        break;
    case '5':
        poly({{0.54, 0}, {0.13, 0}, {0.08, 0.45}});
        g.cubicTo(0.2, 0.36, 0.58, 0.34, 0.57, 0.68);
        g.cubicTo(0.56, 1.03, 0.15, 1.05, 0.03, 0.87);
        break;
    case '6':
        g.moveTo(0.5, 0.05);
        g.cubicTo(0.25, -0.06, 0.04, 0.12, 0.04, 0.68);
        // The open tail above and this ellipse are separate subpaths that meet at the left side.
        g.addEllipse(QRectF(0.04, 0.4, 0.52, 0.6));
        break;
    case '7':
        poly({{0.02, 0}, {0.58, 0}, {0.22, 1}});
        break;
    case '8':
        g.addEllipse(QRectF(0.08, 0, 0.44, 0.46));
        g.addEllipse(QRectF(0.04, 0.46, 0.52, 0.54));
        break;
    case '9':
        g.moveTo(0.1, 0.95);
        g.cubicTo(0.35, 1.06, 0.56, 0.88, 0.56, 0.32);
        g.addEllipse(QRectF(0.04, 0, 0.52, 0.6));
        break;
    case 'A':
        poly({{0, 1}, {0.3, 0}, {0.6, 1}});
        poly({{0.11, 0.66}, {0.49, 0.66}});
        break;
    case 'D':
        poly({{0.05, 0}, {0.05, 1}, {0.24, 1}});
        g.cubicTo(0.64, 1, 0.64, 0, 0.24, 0);
        g.closeSubpath();
        break;
    case 'E':
        poly({{0.55, 0}, {0.05, 0}, {0.05, 1}, {0.55, 1}});
        poly({{0.05, 0.5}, {0.45, 0.5}});
        break;
    case 'L':
        poly({{0.05, 0}, {0.05, 1}, {0.55, 1}});
        break;
    case 'N':
        poly({{0.05, 1}, {0.05, 0}, {0.55, 1}, {0.55, 0}});
        break;
    case 'R':
        poly({{0.05, 1}, {0.05, 0}, {0.32, 0}});
        g.cubicTo(0.62, 0, 0.62, 0.52, 0.32, 0.52);
        g.lineTo(0.05, 0.52);
        poly({{0.3, 0.52}, {0.57, 1}});
        break;
    case 'T':
        poly({{0, 0}, {0.6, 0}});
        poly({{0.3, 0}, {0.3, 1}});
        break;
    case 'X':
        poly({{0.02, 0}, {0.58, 1}});
        poly({{0.58, 0}, {0.02, 1}});
        break;
    case 'Y':
        poly({{0, 0}, {0.3, 0.5}, {0.6, 0}});
        poly({{0.3, 0.5}, {0.3, 1}});
        break;
    case '-':
        poly({{0.1, 0.55}, {0.5, 0.55}});
        break;
    // Unknown characters give an empty path but still take up a cell in strokeText.
    default:
        break;
    }
    return g;
}

} // namespace

qreal strokeTextWidth(const QString &text, qreal height, qreal gap)
{
    if (text.isEmpty())
        return 0;
    // Matches strokeText's advance: n cells of 0.6 * height plus gaps, minus the trailing gap,
    // e.g. "12" at height 10, gap 2 gives 2 * 8 - 2 = 14.
    return text.size() * (0.6 * height + gap) - gap;
}

QPainterPath strokeText(const QString &text, qreal height, qreal gap)
{
    QPainterPath out;
    qreal x = 0;
    for (QChar c : text) {
        QTransform t;
        t.translate(x, 0);
        // Glyph units are scaled by height first, then shifted right by x.
        t.scale(height, height);
        out.addPath(t.map(glyph(c)));
        x += 0.6 * height + gap;
    }
    return out;
}

void arrowHead(QPainter &p, QPointF tip, QPointF dir, qreal size, const QColor &c)
{
    const qreal len = std::hypot(dir.x(), dir.y());
    // A zero direction draws nothing, which also avoids dividing by zero.
    if (len <= 0)
        return;
    // n is the unit normal, used to spread the wings sideways.
    const QPointF u = dir / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * size + n * size * 0.62);
    // The back point sits at 0.72 of size, short of the wings at full size, giving a notched base.
    head.lineTo(tip - u * size * 0.72);
    head.lineTo(tip - u * size - n * size * 0.62);
    head.closeSubpath();
    p.save();
    // A thin pen in the fill colour rounds the corners; save and restore keep the caller's pen and
    // brush.
    p.setPen(QPen(c, size * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(head);
    p.restore();
}
