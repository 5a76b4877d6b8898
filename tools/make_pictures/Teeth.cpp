/*
 * Draws one chart picture per tooth, chosen by its FDI number. shapeOf turns a number into a Shape
 * that holds the crown and root sizes. crownPath, bodyPath and pulpPath turn that Shape into
 * outlines through smoothPath, and drawTooth fills them in a fixed layer order, using colours
 * picked by Look. picture places the tooth in a 48 x 64 unit grid, mirrored by quadrant, and adds
 * the stroked number. all pairs every number from numbers with each Look and gives it a file name,
 * and silhouette returns the bare outline in tooth units.
 */
#include "Teeth.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace Teeth
{

namespace
{

// Selects which point list crownPath uses for the biting edge.
enum class Crown { Incisor, Canine, Premolar, Molar };

struct Root {
    qreal x; // centre at the neck, mesial positive
    // Zero means the root takes the crown's neck width (see rootEdge); single-rooted teeth use
    // that.
    qreal w; // width at the neck
    // Measured from the neck line; rootEdge starts 2 units above it, inside the crown, so root and
    // crown overlap.
    qreal len;
    qreal tilt;          // apex offset, distal negative
    bool behind = false; // the palatal root of upper molars, seen through the others
};

// Sizes in units of about a third of a millimetre, crown up, mesial to the right.
struct Shape {
    Crown crown;
    qreal w;     // widest crown width
    qreal neck;  // crown width at the neck
    qreal h;     // crown height
    int cusps;   // cheek-side cusps of a molar
    // bodyPath puts the furcation at h + trunk, and pulpPath ends a multi-rooted chamber at h +
    // 0.55 * trunk.
    qreal trunk; // root trunk depth before multi-rooted teeth split
    QVector<Root> roots;
};

// Quadrants 1, 2, 5 and 6 are upper, and any quadrant from 5 up is primary. Positions above the
// listed cases (8 for adults, 4 or 5 for primary) fall to default, and any quadrant other than 1,
// 2, 5 or 6 takes a lower table.
Shape shapeOf(int fdi)
{
    const int quadrant = fdi / 10, pos = fdi % 10;
    const bool upper = quadrant == 1 || quadrant == 2 || quadrant == 5 || quadrant == 6;
    const bool child = quadrant >= 5;
    using C = Crown;
    if (!child && upper) {
        switch (pos) {
        case 1:
            return {C::Incisor, 19, 12.5, 20, 0, 0, {{0, 0, 27, -0.5}}};
        case 2:
            return {C::Incisor, 15, 10, 18, 0, 0, {{0, 0, 26, -1.5}}};
        case 3:
            return {C::Canine, 18, 12, 21, 0, 0, {{0, 0, 34, -1}}};
        case 4:
            // Among the premolars, only the upper first has two roots, which split 14 units below
            // the neck.
            return {C::Premolar, 19, 13, 19, 0, 14, {{2.6, 7.5, 26, 0.6}, {-2.6, 7.5, 25, -2.8}}};
        case 5:
            return {C::Premolar, 18, 12.5, 19, 0, 0, {{0, 0, 28, -1.5}}};
        case 6:
            return {
                C::Molar, 30, 23, 19, 2, 5, {{7.5, 8, 24, -2.5}, {-7.5, 7.5, 22, -3}, {0, 9, 26, 0, true}}};
        case 7:
            return {C::Molar,
                    27,
                    21,
                    18,
                    2,
                    6,
                    {{6.5, 7.5, 22, -3}, {-6.5, 7, 20, -3.5}, {0, 8.5, 23, -1, true}}};
        default:
            return {C::Molar, 24, 19, 17, 2, 9, {{3.8, 8, 18, -2.5}, {-3.8, 8, 17, -3}}};
        }
    }
    if (!child) {
        switch (pos) {
        case 1:
            return {C::Incisor, 12, 8, 18, 0, 0, {{0, 0, 25, 0}}};
        case 2:
            return {C::Incisor, 13, 8.5, 19, 0, 0, {{0, 0, 26, -1}}};
        case 3:
            return {C::Canine, 17, 11.5, 22, 0, 0, {{0, 0, 31, -1.5}}};
        case 4:
            return {C::Premolar, 17, 11, 19, 0, 0, {{0, 0, 28, -1.5}}};
        case 5:
            return {C::Premolar, 18, 12, 18, 0, 0, {{0, 0, 28, -2}}};
        case 6:
            return {C::Molar, 32, 24, 18, 3, 4, {{8, 9, 25, -3}, {-8.5, 8.5, 23, -2}}};
        case 7:
            return {C::Molar, 29, 22, 18, 2, 5, {{7, 8.5, 23, -3.5}, {-7, 8, 21, -3.5}}};
        default:
            return {C::Molar, 26, 20, 17, 2, 8, {{4.5, 8.5, 19, -3}, {-4.5, 8.5, 18, -3.5}}};
        }
    }
    // Primary teeth: short roots, molar roots thin and flared to make room for
    // the successor below them.
    if (upper) {
        switch (pos) {
        case 1:
            return {C::Incisor, 17, 12, 15, 0, 0, {{0, 0, 20, -1}}};
        case 2:
            return {C::Incisor, 13, 9, 14, 0, 0, {{0, 0, 19, -1.5}}};
        case 3:
            return {C::Canine, 16, 10.5, 16, 0, 0, {{0, 0, 24, -1}}};
        case 4:
            return {
                C::Molar, 20, 14, 14, 2, 2, {{5, 4.5, 15, 4.5}, {-5, 4.5, 14, -4.5}, {0, 5, 16, 0, true}}};
        default:
            return {
                C::Molar, 24, 17, 15, 2, 2.5, {{6.5, 5, 17, 5}, {-6.5, 5, 16, -5}, {0, 5.5, 18, 0, true}}};
        }
    }
    switch (pos) {
    case 1:
        return {C::Incisor, 10, 7, 14, 0, 0, {{0, 0, 18, 0}}};
    case 2:
        return {C::Incisor, 11, 7.5, 15, 0, 0, {{0, 0, 19, -0.5}}};
    case 3:
        return {C::Canine, 14, 9.5, 16, 0, 0, {{0, 0, 22, -1}}};
    case 4:
        return {C::Molar, 21, 14, 14, 2, 2, {{5.5, 4.5, 15, 4}, {-5.5, 4.5, 14, -4}}};
    default:
        return {C::Molar, 24, 17, 15, 3, 2, {{7, 5, 17, 4.5}, {-7, 5, 16, -4.5}}};
    }
}

// The points run from the mesial neck (n, h), over the biting edge near y = 0, to the distal neck
// (-n, h). y grows towards the root.
QPainterPath crownPath(const Shape &s)
{
    const qreal w = s.w / 2, n = s.neck / 2, h = s.h;
    QVector<QPointF> pts{{n, h}, {w * 0.95, h * 0.6}, {w, h * 0.3}};
    switch (s.crown) {
    case Crown::Incisor: // straight biting edge, sharp mesial and rounded distal corner
        pts = {{n, h},           {w * 0.93, h * 0.55}, {w, h * 0.2},   {w - 0.9, 0.5},       {w * 0.2, 0},
               {-w * 0.45, 0.3}, {-w + 1.8, 1.4},      {-w, h * 0.32}, {-w * 0.93, h * 0.6}, {-n, h}};
        break;
    case Crown::Canine: // one pointed cusp, the shorter slope mesial
        pts = {{n, h},       {w * 0.95, h * 0.55},  {w, h * 0.3},   {w * 0.5, h * 0.12},
               {w * 0.1, 0}, {-w * 0.45, h * 0.17}, {-w, h * 0.42}, {-w * 0.93, h * 0.68},
               {-n, h}};
        break;
    case Crown::Premolar: // one broad cheek cusp
        pts = {{n, h},        {w * 0.97, h * 0.55},  {w, h * 0.3},   {w * 0.62, h * 0.07},
               {w * 0.08, 0}, {-w * 0.55, h * 0.09}, {-w, h * 0.34}, {-w * 0.95, h * 0.62},
               {-n, h}};
        break;
    case Crown::Molar: {
        pts = {{n, h}, {w * 0.97, h * 0.62}, {w, h * 0.32}, {w - 1.8, h * 0.07}};
        // Cusps share the edge between 2.4 units inside each side. Upper first molar, w = 15: left
        // = 12.6, span = 25.2; tips at x 6.3 and -6.3, a groove at x 0, y 0.15h. Each later tip
        // sits 2% of h lower.
        const qreal left = w - 2.4, span = 2 * w - 4.8;
        for (int i = 0; i < s.cusps; ++i) {
            const qreal tip = left - (i + 0.5) * span / s.cusps;
            if (i > 0)
                pts.append({left - i * span / s.cusps, h * 0.15});
            pts.append({tip, i * 0.02 * h});
        }
        pts.append({-w + 1.8, h * 0.09});
        pts.append({-w, h * 0.36});
        pts.append({-w * 0.96, h * 0.64});
        pts.append({-n, h});
        break;
    }
    }
    // The curve stays open, and closeSubpath joins the two neck points with a straight segment.
    QPainterPath path = smoothPath(pts, false);
    path.closeSubpath();
    return path;
}

// Points along a root from its neck (f = 0) to its apex (f = 1): the root
// bends distally towards the apex and narrows fastest near it.
QPointF rootEdge(const Shape &s, const Root &r, qreal f, int side)
{
    const qreal half = (r.w > 0 ? r.w : s.neck) / 2;
    // The tilt grows with f^1.5: at f = 0.4 it is about a quarter of the full offset, and at the
    // apex it is the whole of it.
    const qreal centre = r.x + r.tilt * std::pow(f, 1.5);
    // At f = 1 the half-width is 0.28 of its neck value.
    const qreal width = half * (1 - 0.72 * f * f);
    // y runs from s.h - 2 at f = 0 to s.h + r.len at f = 1.
    return {centre + side * width, s.h - 2 + f * (r.len + 2)};
}

QPointF rootApex(const Shape &s, const Root &r)
{
    // Sits 0.6 beyond the f = 1 edge points, so the curve rounds over the tip.
    return {r.x + r.tilt, s.h + r.len + 0.6};
}

// Outline of one root alone, for the palatal root seen behind the others.
QPainterPath rootPath(const Shape &s, const Root &r)
{
    QPainterPath path =
        smoothPath({rootEdge(s, r, 0, 1), rootEdge(s, r, 0.4, 1), rootEdge(s, r, 0.85, 1), rootApex(s, r),
                    rootEdge(s, r, 0.85, -1), rootEdge(s, r, 0.4, -1), rootEdge(s, r, 0, -1)},
                   false);
    path.closeSubpath();
    return path;
}

QVector<Root> visibleRoots(const Shape &s)
{
    QVector<Root> roots;
    for (const Root &r : s.roots)
        if (!r.behind)
            roots.append(r);
    // Sorted mesial first (largest x), the order bodyPath walks from the mesial neck to the distal
    // one.
    std::sort(roots.begin(), roots.end(), [](const Root &a, const Root &b) { return a.x > b.x; });
    return roots;
}

// Crown and roots as one smooth outline: down the mesial root, up into each
// furcation and down the next root, then back along the neck.
QPainterPath bodyPath(const Shape &s)
{
    const QVector<Root> roots = visibleRoots(s);
    const qreal n = s.neck / 2, furcation = s.h + s.trunk;
    QVector<QPointF> pts{{n, s.h - 2}};
    for (int i = 0; i < roots.size(); ++i) {
        const Root &r = roots[i];
        const bool first = i == 0, last = i == roots.size() - 1;
        // Between roots, the f = 0.5 edge point is used only if it lies more than 2.5 units below
        // the furcation. Upper first premolar: furcation 19 + 14 = 33, and the distal root's f =
        // 0.5 point is at 17 + 0.5 * 27 = 30.5, so it is skipped. Lower first molar: furcation 22,
        // point at 29.5 > 24.5, so it is kept.
        auto inner = [&](qreal f) { return rootEdge(s, r, f, 1).y() > furcation + 2.5; };
        if (first)
            pts << rootEdge(s, r, 0.4, 1);
        else if (inner(0.5))
            pts << rootEdge(s, r, 0.5, 1);
        pts << rootEdge(s, r, 0.85, 1) << rootApex(s, r) << rootEdge(s, r, 0.85, -1);
        if (last) {
            pts << rootEdge(s, r, 0.4, -1);
        } else {
            if (inner(0.5))
                pts << rootEdge(s, r, 0.5, -1);
            // The furcation point lies midway between the facing sides of the two neighbouring
            // roots at f = 0.3.
            const QPointF a = rootEdge(s, r, 0.3, -1), b = rootEdge(s, roots[i + 1], 0.3, 1);
            pts << QPointF((a.x() + b.x()) / 2, furcation);
        }
    }
    pts << QPointF(-n, s.h - 2);
    QPainterPath roots_ = smoothPath(pts, false);
    roots_.closeSubpath();
    // Roots start 2 units inside the crown, so the union merges them into one outline, and
    // simplified removes the overlap.
    return crownPath(s).united(roots_).simplified();
}

// Pulp chamber under the crown and a canal down each root.
QPainterPath pulpPath(const Shape &s)
{
    const QVector<Root> roots = visibleRoots(s);
    const bool multi = roots.size() > 1;
    // Multi-rooted teeth get a wider chamber (0.42 of the neck) that starts higher (half the crown
    // height) and reaches into the root trunk.
    const qreal cw = s.neck * (multi ? 0.42 : 0.3), top = s.h * (multi ? 0.5 : 0.4);
    const qreal bottom = multi ? s.h + s.trunk * 0.55 : s.h + 2;
    QPainterPath pulp = smoothPath({{cw / 2, bottom},
                                    {cw / 2, top + 2},
                                    {cw * 0.32, top - 1},
                                    {0, top + 1.5},
                                    {-cw * 0.32, top - 1},
                                    {-cw / 2, top + 2},
                                    {-cw / 2, bottom}},
                                   false);
    pulp.closeSubpath();
    for (const Root &r : roots) {
        // Each canal starts at its root's x, clamped to 0.6 inside the chamber sides, just above
        // the chamber floor.
        const QPointF from(qBound(-cw / 2 + 0.6, r.x, cw / 2 - 0.6), bottom - 0.5);
        const QPointF mid = (rootEdge(s, r, 0.5, 1) + rootEdge(s, r, 0.5, -1)) / 2;
        // Each canal ends at 93% of the root length, short of the apex.
        const QPointF end = (rootEdge(s, r, 0.93, 1) + rootEdge(s, r, 0.93, -1)) / 2;
        QPainterPath canal(from);
        canal.quadTo(mid, end);
        QPainterPathStroker stroker;
        stroker.setWidth(multi ? 1.3 : 1.5);
        stroker.setCapStyle(Qt::RoundCap);
        pulp = pulp.united(stroker.createStroke(canal));
    }
    return pulp.simplified();
}

struct Colours {
    QColor outline, crownTop, crownNeck, root, canal, number;
};

// Field order: outline, crownTop, crownNeck, root, canal, number. Any look other than Hover and
// Chosen gets the Normal colours.
Colours coloursFor(Look look)
{
    // Opaque fills, so the palatal root behind never shows through.
    switch (look) {
    case Hover:
        return {"#ffffff", "#f3eddd", "#d2c9b0", "#aaa18b", "#6f6754", "#ffffff"};
    case Chosen:
        return {"#fff1cc", "#ffd75a", "#f9a634", "#e07414", "#9a4608", "#ffb347"};
    default:
        return {"#e3d8bd", "#57503f", "#353027", "#29251f", "#121110", "#8f8f8f"};
    }
}

// The layers go from back to front: the dashed palatal roots, the body in root colour, the crown
// over it, the pulp, and last the outline, so the outline is drawn over every fill.
void drawTooth(QPainter &p, const Shape &s, Look look)
{
    const Colours c = coloursFor(look);
    const QPen outline(c.outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    for (const Root &r : s.roots) {
        if (!r.behind)
            continue;
        p.setPen(QPen(c.outline, 0.9, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c.root);
        p.drawPath(rootPath(s, r));
    }

    const QPainterPath body = bodyPath(s);
    p.setPen(Qt::NoPen);
    p.setBrush(c.root);
    p.drawPath(body);

    // The gradient runs from the biting edge (y = 0) to the neck (y = s.h).
    QLinearGradient enamel(0, 0, 0, s.h);
    enamel.setColorAt(0, c.crownTop);
    enamel.setColorAt(1, c.crownNeck);
    p.setBrush(enamel);
    p.drawPath(crownPath(s));

    // The pulp: what an X-ray shows darkest inside a tooth.
    p.setPen(Qt::NoPen);
    p.setBrush(c.canal);
    p.drawPath(pulpPath(s));

    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

} // namespace

// Quadrants 1 to 4 have positions 1 to 8 and quadrants 5 to 8 have 1 to 5, which gives 32 + 20 =
// 52 numbers.
QList<int> numbers()
{
    QList<int> out;
    for (int q = 1; q <= 8; ++q)
        for (int pos = 1; pos <= (q <= 4 ? 8 : 5); ++pos)
            out.append(q * 10 + pos);
    return out;
}

QImage picture(int fdi, Look look)
{
    const int quadrant = fdi / 10;
    const bool upper = quadrant == 1 || quadrant == 2 || quadrant == 5 || quadrant == 6;
    const bool leftSide = quadrant == 2 || quadrant == 3 || quadrant == 6 || quadrant == 7;
    // Adult upper canines are the longest teeth (55 units), primary ones 40;
    // the longest fills the 51 units left beside the number.
    const qreal scale = quadrant <= 4 ? 51.0 / 56 : 51.0 / 42;
    const Shape shape = shapeOf(fdi);

    // 96 x 128 pixels for a 48 x 64 grid, so each grid unit is 2 pixels.
    return paintImage(96, 128, 48, 64, [&](QPainter &p) {
        p.save();
        // Bite line 2 units from the edge that faces the other jaw.
        p.translate(24, upper ? 62 : 2);
        // A negative y scale turns upper crowns downwards, and a negative x scale turns left-side
        // teeth so their mesial side faces the chart middle.
        p.scale(leftSide ? -scale : scale, upper ? -scale : scale);
        drawTooth(p, shape, look);
        p.restore();

        const QString label = QString::number(fdi);
        const qreal th = 7.5, gap = 1.8;
        const qreal tw = strokeTextWidth(label, th, gap);
        p.save();
        // The number sits at the root end, 1.5 units from the top for upper teeth and from the
        // bottom for lower teeth.
        p.translate(24 - tw / 2, upper ? 1.5 : 64 - 1.5 - th);
        // The number's stroke is thicker in the Hover and Chosen looks.
        strokeWith(p, coloursFor(look).number, look == Normal ? 1.2 : 1.5);
        p.drawPath(strokeText(label, th, gap));
        p.restore();
    });
}

QVector<Picture> all()
{
    // Indexed by the Look value, so Normal = 0, Hover = 1 and Chosen = 2 must stay in this order.
    static const char *const suffix[] = {".png", "-1.png", "-2.png"};
    QVector<Picture> out;
    for (int fdi : numbers())
        for (int look = Normal; look <= Chosen; ++look)
            out.append({QString::number(fdi) + suffix[look], picture(fdi, Look(look))});
    return out;
}

QPainterPath silhouette(int fdi)
{
    // Not transformed: crown up, mesial towards +x, in Shape units.
    return bodyPath(shapeOf(fdi));
}

} // namespace Teeth
