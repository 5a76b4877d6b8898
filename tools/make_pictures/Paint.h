#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>
#include <functional>

// One generated file: its name below the output folder and its pixels.
struct Picture {
    QString name;
    QImage image;
};

using DrawFn = std::function<void(QPainter &)>;

// A transparent w x h image painted in a design grid of dw x dh units, so a
// drawing can be rendered at any pixel size without touching its numbers.
QImage paintImage(int w, int h, qreal dw, qreal dh, const DrawFn &draw);

// Round-capped pen; no brush.
void strokeWith(QPainter &p, const QColor &c, qreal width);

// Smooth closed (or open) curve through the points (Catmull-Rom as cubics).
QPainterPath smoothPath(const QVector<QPointF> &pts, bool closed);

// Digits and the few capitals the pictures use, as open strokes of the given
// cap height starting at (0, 0). Drawn by hand so no installed font can change
// the bytes of a picture.
QPainterPath strokeText(const QString &text, qreal height, qreal gap);
qreal strokeTextWidth(const QString &text, qreal height, qreal gap);

// Filled arrow head with its tip at `tip`, pointing along `dir`.
void arrowHead(QPainter &p, QPointF tip, QPointF dir, qreal size, const QColor &c);
