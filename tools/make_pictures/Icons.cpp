/*
 * Draws the program's button and interface pictures in code and returns them as named images. Most
 * glyphs are drawn in one colour on a 48 x 48 grid, with soft fills and holes cut by punch, so
 * they work on any background. buttonGlyphs maps picture base names to glyphs. all() renders each
 * glyph in three button states, then adds single pictures, the logo, the side panel and the star
 * pictures from resources(). resources() builds its own set, which all() reuses only for the
 * stars.
 */
#include "Icons.h"

#include "Teeth.h"

#include <QLinearGradient>
#include <QtMath>

namespace Icons
{

namespace
{

// Glyphs are drawn in a 48 x 48 grid in one colour; fills use that colour
// at lower alpha and holes are punched, so a glyph sits on any background.
using Glyph = std::function<void(QPainter &, const QColor &)>;

QColor soft(const QColor &c, qreal alpha = 0.3)
{
    // Replaces the alpha rather than multiplying it, so the result does not depend on the alpha of
    // c.
    QColor s(c);
    s.setAlphaF(alpha);
    return s;
}

template <typename F> void punch(QPainter &p, F draw)
{
    p.save();
    // DestinationOut erases wherever draw paints, in proportion to the paint's alpha. So callers
    // fill with opaque Qt::black and the colour itself never shows. save/restore keeps the mode
    // from leaking into later drawing.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    draw();
    p.restore();
}

void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.save();
    // No pen, so a fill does not grow by a pen width beyond the path. The painter state is
    // restored afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
    p.restore();
}

QPainterPath polygon(std::initializer_list<QPointF> pts, bool closed = true)
{
    QPainterPath path;
    auto it = pts.begin();
    // pts must not be empty, because begin() is dereferenced. With closed false, the result is an
    // open polyline for strokes.
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it)
        path.lineTo(*it);
    if (closed)
        path.closeSubpath();
    return path;
}

// A tooth outline from the chart shapes, fitted into a box.
QPainterPath toothIn(int fdi, const QRectF &box)
{
    const QPainterPath t = Teeth::silhouette(fdi);
    const QRectF b = t.boundingRect();
    // Scaling by the smaller ratio keeps the tooth's proportions. For example, a 10 x 20
    // silhouette in an 18 x 24 box scales by min(1.8, 1.2) = 1.2. The transforms apply last to
    // first: the silhouette's centre moves to the origin, gets scaled, then moves to the box
    // centre.
    const qreal s = qMin(box.width() / b.width(), box.height() / b.height());
    QTransform m;
    m.translate(box.center().x(), box.center().y());
    m.scale(s, s);
    m.translate(-b.center().x(), -b.center().y());
    return m.map(t);
}

QPainterPath gear(QPointF c, qreal outer, qreal inner)
{
    QPainterPath g;
    // There are eight teeth, 45° apart. Each has its top on the outer radius from base-10° to
    // base+10°, then a valley on the inner radius at base+17° and base+28°. The next top starts at
    // base+35°. Only the very first point is a moveTo.
    for (int k = 0; k < 8; ++k) {
        const qreal base = k * 45.0;
        for (qreal a : {base - 10, base + 10}) {
            const QPointF pt = c + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * outer;
            k == 0 && a < base ? g.moveTo(pt) : g.lineTo(pt);
        }
        for (qreal a : {base + 17, base + 28})
            g.lineTo(c + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * inner);
    }
    g.closeSubpath();
    return g;
}

QPainterPath pagePath(const QRectF &r, qreal fold)
{
    // The top-right corner is cut by fold in both directions, making room for the folded flap.
    return polygon({r.topLeft(),
                    {r.right() - fold, r.top()},
                    {r.right(), r.top() + fold},
                    r.bottomRight(),
                    r.bottomLeft()});
}

void page(QPainter &p, const QColor &fg, const QRectF &r = QRectF(10, 5, 26, 35))
{
    // The fill, outline and open fold triangle each use the same fold of 8. The default rectangle
    // leaves the lower right free for a badge centred at (35, 36).
    fillPath(p, pagePath(r, 8), soft(fg, 0.18));
    strokeWith(p, fg, 2.6);
    p.drawPath(pagePath(r, 8));
    p.drawPath(
        polygon({{r.right() - 8, r.top()}, {r.right() - 8, r.top() + 8}, {r.right(), r.top() + 8}}, false));
}

// A round badge at the lower right with a gap around it.
enum class Mark { Plus, Minus, Gear, Spark };
void badge(QPainter &p, const QColor &fg, Mark mark, QPointF c = QPointF(35, 36))
{
    // A 11.5 disc is punched first, so the mark sits in a gap about 1.5 to 2.5 wide, separated
    // from whatever lies under it.
    punch(p, [&] {
        fillPath(
            p,
            [&] {
                QPainterPath e;
                e.addEllipse(c, 11.5, 11.5);
                return e;
            }(),
            Qt::black);
    });
    if (mark == Mark::Gear) {
        fillPath(p, gear(c, 10, 7), fg);
        punch(p, [&] {
            QPainterPath e;
            e.addEllipse(c, 3.2, 3.2);
            fillPath(p, e, Qt::black);
        });
        return;
    }
    if (mark == Mark::Spark) {
        QPainterPath s;
        const qreal r = 10, k = 2.2;
        // A four-pointed star with tips at radius 10 and waist points at ±2.2 on both axes.
        s = polygon({c + QPointF(0, -r), c + QPointF(k, -k), c + QPointF(r, 0), c + QPointF(k, k),
                     c + QPointF(0, r), c + QPointF(-k, k), c + QPointF(-r, 0), c + QPointF(-k, -k)});
        fillPath(p, s, fg);
        return;
    }
    QPainterPath e;
    e.addEllipse(c, 9, 9);
    fillPath(p, e, fg);
    // Plus and Minus are bars 9 long, cut out of the filled disc rather than drawn on it. The
    // background therefore shows through them.
    punch(p, [&] {
        strokeWith(p, Qt::black, 2.8);
        p.drawLine(c - QPointF(4.5, 0), c + QPointF(4.5, 0));
        if (mark == Mark::Plus)
            p.drawLine(c - QPointF(0, 4.5), c + QPointF(0, 4.5));
    });
}

void mountain(QPainter &p, const QBrush &b, const QRectF &r)
{
    // The proportions give two peaks with a valley between. For example, r = (9, 20, 30, 15) puts
    // the peaks at (18.6, 25.25) and (30, 23.75), with the valley at (24.6, 29.75).
    const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
    fillPath(p,
             polygon({{x, y + h},
                      {x + w * 0.32, y + h * 0.35},
                      {x + w * 0.52, y + h * 0.65},
                      {x + w * 0.7, y + h * 0.25},
                      {x + w, y + h}}),
             b);
}

void undo(QPainter &p, const QColor &fg)
{
    strokeWith(p, fg, 3.6);
    QPainterPath a;
    a.moveTo(15, 18);
    a.lineTo(28, 18);
    a.cubicTo(36.5, 18, 41, 23.5, 41, 29.5);
    a.cubicTo(41, 35.5, 36.5, 40, 28, 40);
    a.lineTo(16, 40);
    p.drawPath(a);
    // The head sits at x = 6, left of the path's start at x = 15, pointing left. "forword" mirrors
    // this whole glyph.
    arrowHead(p, {6, 18}, {-1, 0}, 12, fg);
}

void flip(QPainter &p, const QColor &fg)
{
    p.setPen(QPen(fg, 2, Qt::DashLine, Qt::FlatCap));
    // The dashed axis at x = 24 separates a filled triangle on the left from its outlined mirror
    // image on the right.
    p.drawLine(QPointF(24, 5), QPointF(24, 43));
    fillPath(p, polygon({{20, 11}, {20, 37}, {5, 37}}), fg);
    strokeWith(p, fg, 2.6);
    p.drawPath(polygon({{28, 11}, {28, 37}, {43, 37}}));
}

void loupeGlass(QPainter &p, const QColor &fg, bool plus)
{
    QPainterPath lens;
    lens.addEllipse(QPointF(20, 20), 12.5, 12.5);
    fillPath(p, lens, soft(fg, 0.18));
    strokeWith(p, fg, 3.4);
    p.drawPath(lens);
    strokeWith(p, fg, 6.5);
    p.drawLine(QPointF(30, 30), QPointF(41, 41));
    // plus is true for the loupe button and false for the search icon.
    if (plus) {
        strokeWith(p, fg, 2.8);
        p.drawLine(QPointF(20, 14), QPointF(20, 26));
        p.drawLine(QPointF(14, 20), QPointF(26, 20));
    }
}

void trash(QPainter &p, const QColor &fg)
{
    strokeWith(p, fg, 3.4);
    p.drawLine(QPointF(8, 13), QPointF(40, 13));
    strokeWith(p, fg, 2.8);
    p.drawPath(polygon({{19, 12}, {19, 7.5}, {29, 7.5}, {29, 12}}, false));
    QPainterPath body = polygon({{12, 17}, {14.5, 40}, {33.5, 40}, {36, 17}});
    fillPath(p, body, soft(fg, 0.18));
    strokeWith(p, fg, 3);
    p.drawPath(body);
    strokeWith(p, fg, 2.4);
    for (qreal x : {19.5, 24.0, 28.5})
        p.drawLine(QPointF(x, 22), QPointF(x, 35));
}

void printer(QPainter &p, const QColor &fg)
{
    strokeWith(p, fg, 2.6);
    p.drawRect(QRectF(14, 6, 20, 11));
    QPainterPath body;
    body.addRoundedRect(QRectF(6, 16, 36, 18), 4, 4);
    fillPath(p, body, soft(fg, 0.3));
    strokeWith(p, fg, 3);
    p.drawPath(body);
    // The lower part of the body is cut away before the paper is drawn, so the paper sheet hides
    // the body's outline behind it.
    punch(p, [&] {
        fillPath(
            p,
            [] {
                QPainterPath r;
                r.addRect(12, 25, 24, 19);
                return r;
            }(),
            Qt::black);
    });
    strokeWith(p, fg, 2.6);
    p.drawRect(QRectF(14.5, 27, 19, 15));
    strokeWith(p, fg, 2);
    p.drawLine(QPointF(18.5, 32), QPointF(29.5, 32));
    p.drawLine(QPointF(18.5, 37), QPointF(26, 37));
    QPainterPath dot;
    dot.addEllipse(QPointF(36.5, 21), 1.8, 1.8);
    fillPath(p, dot, fg);
}

void textT(QPainter &p, const QBrush &b, const QRectF &r)
{
    // Serif capital T scaled into r (designed in a 28 x 33 box).
    QTransform m;
    m.translate(r.left(), r.top());
    m.scale(r.width() / 28, r.height() / 33);
    QPainterPath t;
    // WindingFill makes overlapping rectangles merge. Under odd-even fill, their overlaps would
    // come out as holes.
    t.setFillRule(Qt::WindingFill);
    t.addRoundedRect(QRectF(0, 0, 28, 6.5), 1.2, 1.2);
    t.addRoundedRect(QRectF(0, 0, 4.2, 11), 1.2, 1.2);
    t.addRoundedRect(QRectF(23.8, 0, 4.2, 11), 1.2, 1.2);
    t.addRect(QRectF(10.75, 4, 6.5, 26));
    t.addRoundedRect(QRectF(6, 28.5, 16, 4.5), 1.2, 1.2);
    fillPath(p, m.map(t), b);
}

void dashedFrame(QPainter &p, const QColor &fg, const QRectF &r)
{
    p.setPen(QPen(fg, 2.4, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin));
    QPen pen = p.pen();
    // Qt dash lengths are in pen widths. With a width of 2.4, the dashes are about 5.3 grid units
    // and the gaps about 3.4.
    pen.setDashPattern({2.2, 1.4});
    p.setPen(pen);
    p.setBrush(soft(fg, 0.12));
    p.drawRect(r);
}

void doubleArrow(QPainter &p, const QColor &fg, bool vertical)
{
    p.save();
    // The glyph is designed vertical. For horizontal, it is rotated 90° about the grid centre (24,
    // 24) before anything is drawn.
    if (!vertical) {
        p.translate(24, 24);
        p.rotate(90);
        p.translate(-24, -24);
    }
    fillPath(
        p,
        [] {
            QPainterPath r;
            r.addRect(12, 9, 24, 30);
            return r;
        }(),
        soft(fg, 0.18));
    strokeWith(p, fg, 3.2);
    p.drawLine(QPointF(9, 5), QPointF(39, 5));
    p.drawLine(QPointF(9, 43), QPointF(39, 43));
    p.drawLine(QPointF(24, 15), QPointF(24, 33));
    arrowHead(p, {24, 9}, {0, -1}, 9, fg);
    arrowHead(p, {24, 39}, {0, 1}, 9, fg);
    p.restore();
}

// The button glyphs by picture base name.
const QVector<QPair<QString, Glyph>> &buttonGlyphs()
{
    // A function-local static, built on first use and shared by every later call. all() appends _1
    // to _3 to each name.
    static const QVector<QPair<QString, Glyph>> glyphs{
        {"back", undo},
        {"forword",
         [](QPainter &p, const QColor &fg) {
             // Translating by 48 and then scaling x by -1 maps x to 48 - x, mirroring undo across
             // the centre line.
             p.translate(48, 0);
             p.scale(-1, 1);
             undo(p, fg);
         }},
        {"tooth-solid", // back to the untouched exposure
         [](QPainter &p, const QColor &fg) {
             fillPath(p, toothIn(36, QRectF(15, 13, 18, 24)), fg);
             strokeWith(p, fg, 2.8);
             QPainterPath arc;
             const QRectF ring(5, 5, 38, 38);
             arc.arcMoveTo(ring, 110);
             // Qt arcs run counter-clockwise for positive sweeps. This one goes from 110° round to
             // 400° (40°). The head is placed near the arc's 40° end, on radius 19 about (24, 24),
             // which is (38.6, 11.8) before the (-3, -4) nudge.
             arc.arcTo(ring, 110, 290);
             p.drawPath(arc);
             const qreal a = qDegreesToRadians(40.0);
             arrowHead(p, QPointF(24 + 19 * qCos(a), 24 - 19 * qSin(a)) + QPointF(-3, -4), {-0.6, -0.8}, 9,
                       fg);
         }},
        {"photo_save",
         [](QPainter &p, const QColor &fg) {
             const QPainterPath disk = polygon({{8, 7}, {33, 7}, {41, 15}, {41, 41}, {8, 41}});
             fillPath(p, disk, soft(fg, 0.18));
             strokeWith(p, fg, 3);
             p.drawPath(disk);
             strokeWith(p, fg, 2.4);
             p.drawRect(QRectF(15, 7, 15, 10));
             fillPath(
                 p,
                 [] {
                     QPainterPath r;
                     r.addRect(24.5, 9.5, 3, 5);
                     return r;
                 }(),
                 fg);
             QPainterPath label;
             label.addRoundedRect(QRectF(14, 25, 21, 16), 1.5, 1.5);
             fillPath(p, label, fg);
             punch(p, [&] {
                 strokeWith(p, Qt::black, 1.8);
                 p.drawLine(QPointF(18, 30.5), QPointF(31, 30.5));
                 p.drawLine(QPointF(18, 35.5), QPointF(28, 35.5));
             });
         }},
        {"rotate_clockwize",
         [](QPainter &p, const QColor &fg) {
             fillPath(
                 p,
                 [] {
                     QPainterPath r;
                     r.addRoundedRect(17, 19, 14, 14, 1.5, 1.5);
                     return r;
                 }(),
                 soft(fg, 0.5));
             const QRectF ring(8, 10, 32, 32);
             QPainterPath arc;
             arc.arcMoveTo(ring, 215);
             // A negative sweep runs clockwise, from 215° round to -10°.
             arc.arcTo(ring, 215, -225);
             strokeWith(p, fg, 3.6);
             p.drawPath(arc);
             // The head continues the circle past the end of the arc.
             auto onRing = [](qreal deg) {
                 const qreal a = qDegreesToRadians(deg);
                 return QPointF(24 + 16 * qCos(a), 26 - 16 * qSin(a));
             };
             // The head points along the direction from -5° to -40° on the same circle, centre
             // (24, 26) and radius 16, which matches ring.
             arrowHead(p, onRing(-40), onRing(-40) - onRing(-5), 13, fg);
         }},
        {"horizontal_flip", flip},
        {"vertical_flip",
         [](QPainter &p, const QColor &fg) {
             p.translate(24, 24);
             p.rotate(90);
             p.translate(-24, -24);
             flip(p, fg);
         }},
        {"fullscreen",
         [](QPainter &p, const QColor &fg) {
             strokeWith(p, fg, 3.6);
             // One corner bracket with its diagonal is drawn four times, each rotated 90° about
             // the centre.
             for (int i = 0; i < 4; ++i) {
                 p.save();
                 p.translate(24, 24);
                 p.rotate(90 * i);
                 p.drawPath(polygon({{-16, -5}, {-16, -16}, {-5, -16}}, false));
                 p.drawLine(QPointF(-15, -15), QPointF(-8, -8));
                 p.restore();
             }
         }},
        {"measure",
         [](QPainter &p, const QColor &fg) {
             p.translate(24, 24);
             p.rotate(-40);
             QPainterPath ruler;
             ruler.addRoundedRect(QRectF(-21, -7, 42, 14), 2, 2);
             fillPath(p, ruler, soft(fg, 0.25));
             strokeWith(p, fg, 2.8);
             p.drawPath(ruler);
             strokeWith(p, fg, 2);
             for (int i = 0; i < 9; ++i) {
                 const qreal x = -16 + i * 4;
                 // Ticks run from x = -16 to 16 every 4 units. Even ones are 7.5 long and odd ones
                 // 4.
                 p.drawLine(QPointF(x, -7), QPointF(x, -7 + (i % 2 ? 4 : 7.5)));
             }
         }},
        {"angle_notation",
         [](QPainter &p, const QColor &fg) {
             strokeWith(p, fg, 3.4);
             p.drawPath(polygon({{42, 39}, {8, 39}, {31, 8}}, false));
             QPainterPath sector;
             const QRectF r(-9, 22, 34, 34);
             sector.moveTo(8, 39);
             // The sector is centred on the vertex (8, 39) with radius 17. A 53.5° sweep is close
             // to the slope of the line to (31, 8), since atan(31 / 23) ≈ 53.4°.
             sector.arcTo(r, 0, 53.5);
             sector.closeSubpath();
             fillPath(p, sector, soft(fg, 0.35));
             QPainterPath arc;
             arc.arcMoveTo(r, 0);
             arc.arcTo(r, 0, 53.5);
             strokeWith(p, fg, 2.4);
             p.drawPath(arc);
         }},
        {"text", [](QPainter &p, const QColor &fg) { textT(p, fg, QRectF(10, 7, 28, 34)); }},
        {"line", // freehand pen
         [](QPainter &p, const QColor &fg) {
             strokeWith(p, fg, 2.6);
             QPainterPath wave;
             wave.moveTo(6, 42);
             wave.cubicTo(14, 34, 18, 46, 26, 40);
             wave.cubicTo(31, 36.5, 36, 40, 42, 38);
             p.drawPath(wave);
             // The pen body is drawn about its own origin, rotated -45° around (27, 20). Its tip
             // points down-left toward the wave.
             p.translate(27, 20);
             p.rotate(-45);
             QPainterPath body;
             body.addRect(QRectF(-8, -5, 21, 10));
             fillPath(p, body, soft(fg, 0.3));
             strokeWith(p, fg, 2.6);
             p.drawPath(body);
             p.drawPath(polygon({{-8, -5}, {-18, 0}, {-8, 5}}));
             fillPath(p, polygon({{-18, 0}, {-14.5, -1.9}, {-14.5, 1.9}}), fg);
             fillPath(
                 p,
                 [] {
                     QPainterPath r;
                     r.addRoundedRect(13, -5, 6, 10, 1.5, 1.5);
                     return r;
                 }(),
                 fg);
         }},
        {"rectangle",
         [](QPainter &p, const QColor &fg) {
             strokeWith(p, fg, 3);
             p.drawRect(QRectF(9, 12, 30, 24));
             // Square handles of 6.4 sit centred on each corner of the rectangle outline.
             for (QPointF c : {QPointF(9, 12), QPointF(39, 12), QPointF(9, 36), QPointF(39, 36)})
                 fillPath(
                     p,
                     [&] {
                         QPainterPath r;
                         r.addRect(QRectF(c - QPointF(3.2, 3.2), QSizeF(6.4, 6.4)));
                         return r;
                     }(),
                     fg);
         }},
        {"circle",
         [](QPainter &p, const QColor &fg) {
             strokeWith(p, fg, 3);
             p.drawEllipse(QPointF(24, 24), 16, 16);
             for (QPointF c : {QPointF(8, 24), QPointF(40, 24)})
                 fillPath(
                     p,
                     [&] {
                         QPainterPath r;
                         r.addRect(QRectF(c - QPointF(3.2, 3.2), QSizeF(6.4, 6.4)));
                         return r;
                     }(),
                     fg);
         }},
        {"insert_implant", // crown on a threaded root screw
         [](QPainter &p, const QColor &fg) {
             QPainterPath crown =
                 smoothPath({{15, 15}, {13.5, 8}, {18, 4.5}, {24, 6}, {30, 4.5}, {34.5, 8}, {33, 15}}, false);
             crown.closeSubpath();
             fillPath(p, crown, soft(fg, 0.35));
             strokeWith(p, fg, 2.4);
             p.drawPath(crown);
             fillPath(
                 p,
                 [] {
                     QPainterPath r;
                     r.addRect(20, 15, 8, 4.5);
                     return r;
                 }(),
                 fg);
             const QPainterPath body = smoothPath(
                 {{16, 20}, {17, 32}, {20.5, 41}, {24, 43}, {27.5, 41}, {31, 32}, {32, 20}}, false);
             fillPath(p, body, soft(fg, 0.25));
             strokeWith(p, fg, 2.6);
             p.drawPath(body);
             p.drawLine(QPointF(16, 20), QPointF(32, 20));
             strokeWith(p, fg, 2.2);
             for (qreal y : {25.0, 30.0, 35.0}) {
                 // The inset grows 0.2 per unit down, so the thread lines follow the narrowing
                 // root. For example, y = 30 gives inset 2 and a line from (18.5, 32) to (29.5,
                 // 28).
                 const qreal inset = (y - 20) * 0.2;
                 p.drawLine(QPointF(16.5 + inset, y + 2), QPointF(31.5 - inset, y - 2));
             }
         }},
        {"loupe", [](QPainter &p, const QColor &fg) { loupeGlass(p, fg, true); }},
        {"dele_photo", trash},
        {"adult_tooth",
         [](QPainter &p, const QColor &fg) {
             const QPainterPath t = toothIn(36, QRectF(8, 4, 32, 40));
             fillPath(p, t, soft(fg, 0.3));
             strokeWith(p, fg, 2.6);
             p.drawPath(t);
         }},
        {"children_tooth", // two small milk teeth
         [](QPainter &p, const QColor &fg) {
             for (const QRectF &box : {QRectF(4, 14, 19, 24), QRectF(25, 14, 19, 24)}) {
                 // The left box gets tooth 84 and the right box tooth 74.
                 const QPainterPath t = toothIn(box.left() < 10 ? 84 : 74, box);
                 fillPath(p, t, soft(fg, 0.3));
                 strokeWith(p, fg, 2.4);
                 p.drawPath(t);
             }
         }},
        {"print", printer},
        {"sharpen",
         [](QPainter &p, const QColor &fg) {
             const QPainterPath tri = polygon({{24, 6}, {42, 40}, {6, 40}});
             // The solid left half is drawn before the soft full triangle and the outline, which
             // go over it.
             fillPath(p, polygon({{24, 6}, {24, 40}, {6, 40}}), fg);
             fillPath(p, tri, soft(fg, 0.15));
             strokeWith(p, fg, 3);
             p.drawPath(tri);
         }},
        {"denoise", // grain on one side of the frame, smooth on the other
         [](QPainter &p, const QColor &fg) {
             QPainterPath frame;
             frame.addRoundedRect(QRectF(7, 7, 34, 34), 6, 6);
             p.save();
             p.setClipPath(frame);
             fillPath(p, polygon({{41, 7}, {41, 41}, {7, 41}}), soft(fg, 0.45));
             // The fixed offsets make the grain look irregular yet identical on every run. x and y
             // read the table at phases k and k + 4.
             static const qreal jitter[] = {0.6, -0.8, 0.3, -0.4, 0.9, -0.2, 0.1, -0.7, 0.5};
             int k = 0;
             for (qreal y = 10.5; y < 40; y += 5)
                 for (qreal x = 10.5; x < 40; x += 5) {
                     const QPointF c(x + jitter[k % 9], y + jitter[(k + 4) % 9]);
                     ++k;
                     // The frame's diagonal runs along x + y = 48. Keeping dot centres at x + y ≤
                     // 44 leaves room for the dot radius of 1.5 and keeps the grain off the solid
                     // lower-right side.
                     if (c.x() + c.y() > 44)
                         continue;
                     QPainterPath d;
                     d.addEllipse(c, 1.5, 1.5);
                     fillPath(p, d, fg);
                 }
             p.restore();
             strokeWith(p, fg, 3);
             p.drawPath(frame);
             strokeWith(p, fg, 2);
             p.drawLine(QPointF(39, 9), QPointF(9, 39));
         }},
        {"revert_color", // a negative: half the picture dark on light
         [](QPainter &p, const QColor &fg) {
             QPainterPath frame;
             frame.addRoundedRect(QRectF(6, 9, 36, 30), 4, 4);
             p.save();
             // The left half is a filled frame with the mountain and sun cut out. The right half
             // draws only the mountain on a clear background, so the two halves read as negative
             // and positive.
             p.setClipRect(QRectF(0, 0, 24, 48));
             fillPath(p, frame, fg);
             punch(p, [&] {
                 mountain(p, Qt::black, QRectF(9, 20, 30, 15));
                 QPainterPath sun;
                 sun.addEllipse(QPointF(15, 16), 3.2, 3.2);
                 fillPath(p, sun, Qt::black);
             });
             p.setClipRect(QRectF(24, 0, 24, 48));
             mountain(p, fg, QRectF(9, 20, 30, 15));
             p.restore();
             strokeWith(p, fg, 2.8);
             p.drawPath(frame);
         }},
        // Report editor strip
        {"newreport",
         [](QPainter &p, const QColor &fg) {
             page(p, fg);
             strokeWith(p, fg, 2);
             p.drawLine(QPointF(15, 15), QPointF(25, 15));
             p.drawLine(QPointF(15, 21), QPointF(31, 21));
             p.drawLine(QPointF(15, 27), QPointF(24, 27));
             badge(p, fg, Mark::Spark);
         }},
        {"addpage",
         [](QPainter &p, const QColor &fg) {
             page(p, fg);
             badge(p, fg, Mark::Plus);
         }},
        {"remove_page",
         [](QPainter &p, const QColor &fg) {
             page(p, fg);
             badge(p, fg, Mark::Minus);
         }},
        {"add_img_label",
         [](QPainter &p, const QColor &fg) {
             dashedFrame(p, fg, QRectF(5, 8, 32, 26));
             mountain(p, fg, QRectF(8, 17, 26, 14));
             QPainterPath sun;
             sun.addEllipse(QPointF(14, 15), 2.6, 2.6);
             fillPath(p, sun, fg);
             badge(p, fg, Mark::Plus);
         }},
        {"add_text_label",
         [](QPainter &p, const QColor &fg) {
             dashedFrame(p, fg, QRectF(5, 8, 32, 26));
             textT(p, fg, QRectF(12, 12, 17, 19));
             badge(p, fg, Mark::Plus);
         }},
        {"print1", printer},
        {"set_page",
         [](QPainter &p, const QColor &fg) {
             page(p, fg);
             badge(p, fg, Mark::Gear);
         }},
        {"vertical_adjust", [](QPainter &p, const QColor &fg) { doubleArrow(p, fg, true); }},
        {"horizontal_adjust", [](QPainter &p, const QColor &fg) { doubleArrow(p, fg, false); }},
    };
    return glyphs;
}

// Normal: light grey glyph; under the mouse: white on a lit purple tile;
// pressed: orange on a dark tile with an orange rim.
QImage buttonImage(const Glyph &g, int state)
{
    // state indexes this table, so it must be 0, 1 or 2.
    static const QColor fg[] = {"#d2d4da", "#ffffff", "#ffb347"};
    // The glyph is painted on its own image because its punch steps would otherwise cut holes
    // through the tile drawn behind it.
    const QImage glyph = paintImage(96, 96, 48, 48, [&](QPainter &p) { g(p, fg[state]); });
    return paintImage(96, 96, 48, 48, [&](QPainter &p) {
        QPainterPath tile;
        tile.addRoundedRect(QRectF(1.5, 1.5, 45, 45), 9, 9);
        if (state == 1)
            fillPath(p, tile, QColor("#4b2e5a"));
        if (state == 2) {
            p.setPen(QPen(QColor("#f4821b"), 1.6));
            p.setBrush(QColor("#21142a"));
            p.drawPath(tile);
        }
        // The transform is reset so the separately painted glyph image is placed by its own pixel
        // size rather than scaled again.
        p.resetTransform();
        p.drawImage(0, 0, glyph);
    });
}

QImage single(int px, const Glyph &g, const QColor &fg)
{
    return paintImage(px, px, 48, 48, [&](QPainter &p) { g(p, fg); });
}

QPainterPath star(QPointF c, qreal outer, qreal inner)
{
    QPainterPath s;
    // Ten points alternate between outer and inner radius, 36° apart, starting straight up at
    // -90°.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90 + i * 36.0), r = i % 2 ? inner : outer;
        const QPointF pt = c + QPointF(qCos(a), qSin(a)) * r;
        i == 0 ? s.moveTo(pt) : s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

void chevron(QPainter &p, const QColor &fg, qreal width)
{
    strokeWith(p, fg, width);
    p.drawPath(polygon({{12, 18}, {24, 30}, {36, 18}}, false));
}

void layoutCells(QPainter &p, const QColor &fg, int cols, int rows)
{
    const QRectF area(5, 9, 38, 30);
    // For example, two columns give width (38 - 3) / 2 = 17.5, and two rows give height (30 - 3) /
    // 2 = 13.5.
    const qreal gap = 3, w = (area.width() - gap * (cols - 1)) / cols,
                h = (area.height() - gap * (rows - 1)) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            QPainterPath cell;
            cell.addRoundedRect(QRectF(area.left() + c * (w + gap), area.top() + r * (h + gap), w, h), 2, 2);
            fillPath(p, cell, soft(fg, 0.25));
            strokeWith(p, fg, 2.4);
            p.drawPath(cell);
        }
}

QImage logo()
{
    return paintImage(400, 220, 200, 110, [](QPainter &p) {
        QPainterPath tile;
        tile.addRoundedRect(QRectF(70, 4, 60, 60), 14, 14);
        QLinearGradient g(70, 4, 130, 64);
        g.setColorAt(0, QColor("#8d55a0"));
        g.setColorAt(1, QColor("#3a2346"));
        fillPath(p, tile, g);
        fillPath(p, toothIn(36, QRectF(84, 12, 32, 44)), QColor("#f7f2e6"));
        QLinearGradient beam(110, 0, 145, 40);
        beam.setColorAt(0, QColor("#ffcc33"));
        beam.setColorAt(1, QColor("#f4821b"));
        p.setPen(QPen(QBrush(beam), 3, Qt::SolidLine, Qt::RoundCap));
        for (qreal r : {38.0, 45.0}) {
            const QRectF ring(100 - r, 34 - r, 2 * r, 2 * r);
            // drawArc takes 1/16 degrees. Each beam spans 20° to 70° on circles about (100, 34).
            p.drawArc(ring, 20 * 16, 50 * 16);
        }
        const QString name = "DENTAL X-RAY";
        const qreal th = 15, gap = 3.6, tw = strokeTextWidth(name, th, gap);
        p.save();
        // Shifting left by half the text width centres the text on x = 100, the same centre as the
        // tile and tooth.
        p.translate(100 - tw / 2, 74);
        strokeWith(p, QColor("#ffffff"), 2.6);
        p.drawPath(strokeText(name, th, gap));
        p.restore();
        p.setPen(QPen(QBrush(beam), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(100 - tw / 2, 100), QPointF(100 + tw / 2, 100));
    });
}

QImage sidePanel()
{
    return paintImage(538, 930, 269, 465, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 465);
        g.setColorAt(0, QColor("#4a2c58"));
        g.setColorAt(0.45, QColor("#36223f"));
        g.setColorAt(1, QColor("#140c18"));
        p.fillRect(QRectF(0, 0, 269, 465), g);
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 6; ++i) {
            // Alpha falls from 16 to 6 as the rings grow from 60 to 360 around the bottom-right
            // corner.
            p.setPen(QPen(QColor(255, 255, 255, 18 - 2 * i), 1.2));
            const qreal r = 60.0 * i;
            p.drawEllipse(QPointF(269, 465), r, r);
        }
        const QPainterPath t = toothIn(16, QRectF(64, 190, 140, 210));
        fillPath(p, t, QColor(255, 255, 255, 10));
        p.setPen(QPen(QColor(255, 255, 255, 38), 2));
        p.drawPath(t);
        QLinearGradient beam(0, 0, 269, 0);
        beam.setColorAt(0, QColor(244, 130, 27, 0));
        beam.setColorAt(0.5, QColor(244, 130, 27, 150));
        beam.setColorAt(1, QColor(244, 130, 27, 0));
        p.fillRect(QRectF(30, 430, 209, 1.5), beam);
    });
}

void warning(QPainter &p, const QColor &)
{
    QPainterPath tri = polygon({{24, 6}, {44, 41}, {4, 41}});
    p.setPen(QPen(QColor("#f5a623"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#f5a623"));
    p.drawPath(tri);
    strokeWith(p, QColor("#1d1d1d"), 4.4);
    p.drawLine(QPointF(24, 18), QPointF(24, 29.5));
    QPainterPath dot;
    dot.addEllipse(QPointF(24, 35.5), 2.5, 2.5);
    fillPath(p, dot, QColor("#1d1d1d"));
}

void deviceDisconnected(QPainter &p, const QColor &fg)
{
    // A plug pulled out, with a red cross badge.
    QPainterPath plug;
    plug.addRoundedRect(QRectF(9, 9, 18, 22), 4, 4);
    fillPath(p, plug, fg);
    strokeWith(p, fg, 4);
    p.drawLine(QPointF(27, 14.5), QPointF(38, 14.5));
    p.drawLine(QPointF(27, 25.5), QPointF(38, 25.5));
    strokeWith(p, fg, 4.4);
    QPainterPath cable;
    cable.moveTo(12, 31);
    cable.cubicTo(12, 40, 6, 42, 3, 45);
    p.drawPath(cable);
    const QPointF c(36, 37);
    // The 12.5 punch leaves a 2.5 gap between the plug drawing and the 10-radius red disc.
    punch(p, [&] {
        QPainterPath e;
        e.addEllipse(c, 12.5, 12.5);
        fillPath(p, e, Qt::black);
    });
    QPainterPath disc;
    disc.addEllipse(c, 10, 10);
    fillPath(p, disc, QColor("#ff4d4d"));
    strokeWith(p, QColor("#ffffff"), 3);
    p.drawLine(c + QPointF(-4.2, -4.2), c + QPointF(4.2, 4.2));
    p.drawLine(c + QPointF(4.2, -4.2), c + QPointF(-4.2, 4.2));
}

} // namespace

QVector<Picture> all()
{
    QVector<Picture> out;
    // Names get suffix state + 1: for example back_1.png, back_2.png and back_3.png for normal,
    // under the mouse and pressed.
    for (const auto &g : buttonGlyphs())
        for (int state = 0; state < 3; ++state)
            out.append({g.first + "_" + QString::number(state + 1) + ".png", buttonImage(g.second, state)});

    const QColor grey("#d2d4da"), white("#ffffff");
    out.append({"contrast.png", single(
                                    60,
                                    [](QPainter &p, const QColor &fg) {
                                        QPainterPath half;
                                        half.moveTo(24, 24);
                                        half.arcTo(QRectF(8, 8, 32, 32), 90, 180);
                                        fillPath(p, half, fg);
                                        strokeWith(p, fg, 3);
                                        p.drawEllipse(QPointF(24, 24), 16, 16);
                                    },
                                    white)});
    out.append({"luminance.png", single(
                                     60,
                                     [](QPainter &p, const QColor &fg) {
                                         QPainterPath sun;
                                         sun.addEllipse(QPointF(24, 24), 8, 8);
                                         fillPath(p, sun, fg);
                                         strokeWith(p, fg, 3.4);
                                         for (int i = 0; i < 8; ++i) {
                                             const qreal a = qDegreesToRadians(i * 45.0);
                                             const QPointF u(qCos(a), qSin(a));
                                             p.drawLine(QPointF(24, 24) + u * 13, QPointF(24, 24) + u * 19);
                                         }
                                     },
                                     white)});
    out.append({"gama.png", single(
                                60,
                                [](QPainter &p, const QColor &fg) {
                                    strokeWith(p, fg, 2.6);
                                    p.drawPath(polygon({{7, 6}, {7, 41}, {42, 41}}, false));
                                    p.setPen(QPen(soft(fg, 0.6), 1.6, Qt::DashLine));
                                    p.drawLine(QPointF(7, 41), QPointF(41, 7));
                                    strokeWith(p, fg, 3.4);
                                    QPainterPath curve;
                                    curve.moveTo(7, 41);
                                    curve.cubicTo(10, 22, 20, 10, 41, 8);
                                    p.drawPath(curve);
                                },
                                white)});
    out.append({"div1.png", single(
                                48, [](QPainter &p, const QColor &fg) { layoutCells(p, fg, 1, 1); }, grey)});
    out.append({"div2.png", single(
                                48, [](QPainter &p, const QColor &fg) { layoutCells(p, fg, 2, 1); }, grey)});
    out.append({"div4.png", single(
                                48, [](QPainter &p, const QColor &fg) { layoutCells(p, fg, 2, 2); }, grey)});
    out.append(
        {"show_type_arrow.png", single(
                                    40, [](QPainter &p, const QColor &fg) { chevron(p, fg, 4.5); }, white)});
    out.append({"scroll-up-arrow.png", single(
                                           20,
                                           [](QPainter &p, const QColor &fg) {
                                               fillPath(p, polygon({{8, 33}, {24, 14}, {40, 33}}), fg);
                                           },
                                           QColor("#c8c8c8"))});
    out.append({"scroll-down-arrow.png", single(
                                             20,
                                             [](QPainter &p, const QColor &fg) {
                                                 fillPath(p, polygon({{8, 15}, {24, 34}, {40, 15}}), fg);
                                             },
                                             QColor("#c8c8c8"))});
    out.append(
        {"search_icon.png", single(
                                48, [](QPainter &p, const QColor &fg) { loupeGlass(p, fg, false); }, white)});
    out.append({"warning.png", single(50, warning, white)});
    out.append({"manager_1.png", logo()});
    out.append({"background-image.png", sidePanel()});
    // The new-patient form reads its star from the working directory too.
    for (const Picture &r : resources())
        if (r.name.startsWith("star_"))
            out.append(r);
    return out;
}

QVector<Picture> resources()
{
    QVector<Picture> out;
    out.append({"device_disconnect.png", single(46, deviceDisconnected, QColor("#ffa726"))});
    out.append({"down-arrow.png",
                single(
                    32, [](QPainter &p, const QColor &fg) { chevron(p, fg, 5); }, QColor("#ffffff"))});
    out.append({"star_filled.png", single(
                                       32,
                                       [](QPainter &p, const QColor &) {
                                           p.setPen(QPen(QColor("#d99a00"), 2, Qt::SolidLine, Qt::RoundCap,
                                                         Qt::RoundJoin));
                                           p.setBrush(QColor("#ffc93c"));
                                           p.drawPath(star(QPointF(24, 26), 20, 8.5));
                                       },
                                       QColor())});
    out.append({"star_empty.png", single(
                                      32,
                                      [](QPainter &p, const QColor &fg) {
                                          strokeWith(p, fg, 2.8);
                                          p.drawPath(star(QPointF(24, 26), 19, 8));
                                      },
                                      QColor("#a0a0a0"))});
    out.append({"delete_gray.png", single(32, trash, QColor("#8e8e8e"))});
    out.append({"delete_black.png", single(
                                        32,
                                        [](QPainter &p, const QColor &) {
                                            // Dark glyph on a light disc: rows of the list are near black.
                                            QPainterPath disc;
                                            disc.addEllipse(QPointF(24, 24), 23, 23);
                                            fillPath(p, disc, QColor("#dcdcdc"));
                                            // Scaling about the centre shrinks the trash glyph to
                                            // 78%, so it fits inside the 23-radius disc.
                                            p.translate(24, 24);
                                            p.scale(0.78, 0.78);
                                            p.translate(-24, -24);
                                            trash(p, QColor("#141414"));
                                        },
                                        QColor())});
    return out;
}

} // namespace Icons
