#include "ToolSession.h"

#include "CellGeometry.h"
#include "Measurement.h"
#include "ToolPainter.h"

using namespace ToolGeometry;

QImage ToolSession::displayCopy(const QImage &image, const QSize &display)
{
    if (image.isNull() || display.width() <= 0 || display.height() <= 0)
        return image;
    return image.scaled(display, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

QSize ToolSession::displayCopySize(const QImage &image, const QSize &display)
{
    if (image.isNull() || display.width() <= 0 || display.height() <= 0)
        return image.size();
    // As QImage::scaled sizes its result.
    return image.size().scaled(display, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1));
}

QColor ToolSession::colour(const char *key) const
{
    return s.colours->value(QString::fromLatin1(key), QColor("#ff0000"));
}

void ToolSession::select(int mode)
{
    *s.toolMode = mode;
    *s.lastIsDistance = false;
}

void ToolSession::endMeasurement(bool clicks)
{
    *s.lastIsDistance = false;
    if (clicks) {
        *s.angleState = 0;
        *s.secondClickPending = false;
        s.freehandPoints->clear();
        setFigure(nullptr);
        pressedSinceStart = false;
    }
}

void ToolSession::resetMeasurement()
{
    *s.lastDistanceRawMm = 0;
    *s.lastDistanceMm = 0;
    *s.lastIsDistance = false;
    *s.mmFactor = 1.0;
}

bool ToolSession::calibrate(double realMm)
{
    const std::optional<double> factor = Measurement::calibrationFactor(realMm, *s.lastDistanceRawMm);
    if (!factor)
        return false;
    *s.lastDistanceMm = realMm;
    *s.mmFactor = *factor;
    return true;
}

bool ToolSession::showImage(const QString &key)
{
    if (key == shownImage)
        return false;
    shownImage = key;
    resetMeasurement();
    return true;
}

ToolSession::Effect ToolSession::press(const Pointer &p, const Frame &f)
{
    Effect e;
    if (p.button == Qt::RightButton) {
        if (!f.showsImage)
            return e;
        *s.rightPressed = true;
        *s.rightPressPos = p.screen;
        *s.contrastAtPress = f.contrast;
        *s.brightnessAtPress = f.brightness;
        if (*s.toolMode == ToolLine)
            s.freehandPoints->clear();
        // The first ray's step stays reachable by redo.
        e.undo = *s.toolMode == ToolAngle && *s.angleState == 2 && f.canUndo;
        *s.toolMode = ToolPan;
        *s.secondClickPending = false;
        setFigure(nullptr);
        e.cursor = Qt::OpenHandCursor;
        e.showStep = true;
        return e;
    }
    if (p.button == Qt::LeftButton)
        pressedSinceStart = true;
    if (p.button != Qt::LeftButton || !f.showsImage || !onImage(p.pos, f.view))
        return e;
    *s.leftPressed = true;
    *s.pressScreenPos = p.screen;
    *s.labelPosAtPress = f.labelPos;
    const QPointF pos = toImage(p.pos, f.view);

    switch (*s.toolMode) {
    case ToolPan:
        e.cursor = Qt::ClosedHandCursor;
        break;
    case ToolText:
        *s.pressPoint = pos;
        // The chosen entry paints through text(). The menu takes the
        // button's release, so the press ends here.
        e.textMenu = true;
        *s.leftPressed = false;
        break;
    case ToolLine:
    case ToolCircle:
    case ToolRect:
        setFigure(nullptr); // a new stroke
        *s.pressPoint = pos;
        break;
    case ToolDistance:
    case ToolImplant:
        *s.pressPoint = pos;
        break;
    case ToolAngle:
        if (*s.angleState == 0) {
            *s.pressPoint = pos;
            *s.angleState = 1;
        } else if (*s.angleState == 1) {
            // The first ray ends where it was clicked.
            *s.angleSecondPoint = pos;
            setFigure([vertex = *s.pressPoint, pos, c = colour("drawArc")](QImage &image, const QSizeF &k) {
                ToolPainter::paintLine(image, QLineF(vertex, pos), c, k);
            });
            commit(f, e);
            *s.angleState = 2;
        } else {
            setFigure([vertex = *s.pressPoint, first = *s.angleSecondPoint, pos,
                       c = colour("drawArc")](QImage &image, const QSizeF &k) {
                ToolPainter::paintAngle(image, vertex, first, pos, c, k);
            });
            commit(f, e);
            *s.angleState = 0;
        }
        break;
    case ToolLoupe:
        *s.loupeDragging = true;
        break;
    default:
        break;
    }
    return e;
}

ToolSession::Effect ToolSession::move(const Pointer &p, const Frame &f)
{
    Effect e;
    const bool on = onImage(p.pos, f.view);
    *s.currentPoint = toImage(p.pos, f.view);
    const int mode = *s.toolMode;
    const QPoint panned = *s.labelPosAtPress + (p.screen - *s.pressScreenPos);

    if (*s.leftPressed && (mode == ToolDistance || mode == ToolImplant))
        return e; // the line waits for the release
    if (mode == ToolLoupe) {
        if (f.showsImage && loupeShown(p.pos, f.view)) {
            QSize display = f.display;
            if ((display.width() == 0 || display.height() == 0) && f.cell.isValid()) {
                display = CellGeometry::displaySize(f.cell);
                e.display = display;
            }
            Frame shown = f;
            shown.display = display;
            previewImage = stepCopy(shown);
            previewIsFigure = false;
            const QImage source = previewImage;
            ToolPainter::paintLoupe(previewImage, source, s.currentPoint->toPoint());
            e.showPreview = !previewImage.isNull();
        }
        if (*s.loupeDragging)
            e.labelPos = panned;
        return e;
    }
    if ((p.buttons & Qt::LeftButton) && *s.leftPressed) {
        const QRect shape = shapeRect(*s.pressPoint, *s.currentPoint);
        if (mode == ToolLine) {
            s.freehandPoints->append(*s.currentPoint);
            showFigure(f, e,
                       [points = *s.freehandPoints, c = colour("line")](QImage &image, const QSizeF &k) {
                           ToolPainter::paintPolyline(image, points, c, k);
                       });
        } else if (mode == ToolPan) {
            if (onCell(p.pos, f.view)) {
                e.labelPos = panned;
                endMeasurement();
            }
        } else if (mode == ToolCircle) {
            showFigure(f, e, [shape, c = colour("drawCircle")](QImage &image, const QSizeF &k) {
                ToolPainter::paintEllipse(image, shape, c, k);
            });
        } else if (mode == ToolRect) {
            showFigure(f, e, [shape, c = colour("drawRect")](QImage &image, const QSizeF &k) {
                ToolPainter::paintRect(image, shape, c, k);
            });
        }
        return e;
    }
    if (on && *s.angleState != 0 && !*s.leftPressed) {
        if (mode != ToolAngle)
            *s.angleState = 0;
        if (*s.angleState != 0)
            anglePreview(f, e);
        return e;
    }
    if (on && *s.secondClickPending && mode == ToolDistance) {
        distancePreview(f, e);
        return e;
    }
    if (on && *s.secondClickPending && mode == ToolImplant) {
        showFigure(f, e,
                   [from = *s.pressPoint, to = *s.currentPoint, c = colour("Implant")](
                       QImage &image, const QSizeF &k) { ToolPainter::paintImplant(image, from, to, c, k); });
        return e;
    }
    if ((p.buttons & Qt::RightButton) && *s.rightPressed && f.showsImage) {
        // Each slider reprocesses and shows the image without a step.
        e.sliders = dragAdjustment(*s.rightPressPos, p.screen, *s.contrastAtPress, *s.brightnessAtPress);
        endMeasurement();
    }
    return e;
}

ToolSession::Effect ToolSession::release(const Pointer &p, const Frame &f)
{
    Effect e;
    if (p.button == Qt::RightButton) {
        if (!*s.rightPressed)
            return e;
        *s.rightPressed = false;
        if (dragMoved(*s.rightPressPos, p.screen) && f.showsImage)
            e.push = Push::Working;
        return e;
    }
    if (p.button != Qt::LeftButton)
        return e;
    // Also a release whose press did not land on the image, but not one whose
    // press came before the image was shown.
    *s.leftPressed = false;
    if (!pressedSinceStart)
        return e;
    switch (*s.toolMode) {
    case ToolPan:
        e.cursor = Qt::OpenHandCursor;
        break;
    case ToolLine:
        s.freehandPoints->clear();
        if (f.showsImage)
            commit(f, e);
        break;
    case ToolText:
    case ToolCircle:
    case ToolRect:
        if (f.showsImage)
            commit(f, e);
        break;
    case ToolDistance:
    case ToolImplant:
        *s.secondClickPending = !*s.secondClickPending;
        if (*s.secondClickPending) {
            setFigure(nullptr);
            // A second click without a move in between measures nothing,
            // not the previous distance.
            if (*s.toolMode == ToolDistance) {
                *s.liveDistanceRawMm = 0;
                *s.lastDistanceLine = QLineF(*s.pressPoint, *s.pressPoint);
            }
            break;
        }
        if (!f.showsImage)
            break;
        commit(f, e);
        if (*s.toolMode == ToolDistance) {
            *s.lastDistanceRawMm = *s.liveDistanceRawMm;
            *s.lastDistanceMm = *s.liveDistanceRawMm * *s.mmFactor;
            e.distanceFinished = true;
        }
        break;
    case ToolLoupe:
        *s.loupeDragging = false;
        break;
    default:
        break;
    }
    return e;
}

std::optional<QSize> ToolSession::wheel(const QPointF &pos, int angleDeltaY, const Frame &f)
{
    if (!f.showsImage || !onImage(pos, f.view))
        return std::nullopt;
    endMeasurement();
    return wheelStep(f.display, angleDeltaY);
}

ToolSession::Effect ToolSession::text(const QString &text, const Frame &f)
{
    Effect e;
    std::optional<QColor> pen;
    if (*s.toolMode == ToolText)
        pen = colour("drawText");
    else if (*s.toolMode == ToolDistance)
        pen = colour("distance");
    else if (*s.toolMode == ToolAngle)
        pen = colour("drawArc");
    const Figure paint = [press = *s.pressPoint, text, pen](QImage &image, const QSizeF &k) {
        ToolPainter::paintText(image, press, text, pen, k);
    };
    if (*s.toolMode == ToolText) {
        setFigure(paint);
        commit(f, e);
    } else {
        // Shown on the picture but not kept.
        showFigure(f, e, paint);
        setFigure(nullptr);
    }
    return e;
}

QImage ToolSession::stepCopy(const Frame &f)
{
    const QSize size = displayCopySize(f.step, f.display);
    if (!f.shown.isNull() && f.shown.size() == size)
        return f.shown.copy();
    const QImage copy = displayCopy(f.step, f.display);
    // scaled() hands back the image itself when the size already fits.
    return copy.cacheKey() == f.step.cacheKey() ? copy.copy() : copy;
}

void ToolSession::showFigure(const Frame &f, Effect &e, Figure paint)
{
    previewImage = stepCopy(f);
    paint(previewImage, QSizeF(1, 1));
    figure = std::move(paint);
    previewSource = sourceKey(f);
    previewIsFigure = !previewImage.isNull();
    e.showPreview = previewIsFigure;
}

void ToolSession::commit(const Frame &f, Effect &e)
{
    Stroke stroke{std::move(figure), displayCopySize(f.step, f.display)};
    // The last preview shows exactly this stroke on this step: it becomes
    // the step's display copy as it is, without another copy.
    const bool previewFits =
        previewIsFigure && previewSource == sourceKey(f) && previewImage.size() == stroke.drawnOn;
    setFigure(nullptr);
    QImage shown = previewFits ? previewImage : stepCopy(f);
    if (shown.isNull()) {
        e.outOfMemory = true;
        return;
    }
    if (!previewFits)
        stroke.paintOn(shown);
    e.stroke = std::move(stroke);
    e.strokeShown = shown;
    e.push = Push::Stroke;
}

qint64 ToolSession::sourceKey(const Frame &f)
{
    return f.shown.isNull() ? f.step.cacheKey() : f.shown.cacheKey();
}

void ToolSession::setFigure(Figure paint)
{
    figure = std::move(paint);
    previewIsFigure = false;
}

void ToolSession::distancePreview(const Frame &f, Effect &e)
{
    const QSize copy = displayCopySize(f.step, f.display);
    const int imageWidth = Measurement::orientedImageWidth(f.original, f.step.size());
    *s.liveDistanceRawMm =
        Measurement::distanceMm(*s.pressPoint, *s.currentPoint, 1.0, imageWidth, copy.width());
    *s.lastDistanceLine = QLineF(*s.pressPoint, *s.currentPoint);
    showFigure(f, e,
               [line = *s.lastDistanceLine,
                text = Measurement::lengthText(*s.liveDistanceRawMm * *s.mmFactor), c = colour("distance")](
                   QImage &image, const QSizeF &k) { ToolPainter::paintDistance(image, line, text, c, k); });
}

void ToolSession::anglePreview(const Frame &f, Effect &e)
{
    if (*s.angleState == 1) {
        showFigure(f, e,
                   [line = QLineF(*s.pressPoint, *s.currentPoint), c = colour("drawArc")](
                       QImage &image, const QSizeF &k) { ToolPainter::paintLine(image, line, c, k); });
        return;
    }
    showFigure(f, e,
               [vertex = *s.pressPoint, first = *s.angleSecondPoint, second = *s.currentPoint,
                c = colour("drawArc")](QImage &image, const QSizeF &k) {
                   ToolPainter::paintAngle(image, vertex, first, second, c, k);
               });
}

Stroke ToolSession::redrawnDistance(const QSize &drawnOn, const QSize &stepSize, const QSize &original) const
{
    const int imageWidth = Measurement::orientedImageWidth(original, stepSize);
    const double mm = Measurement::distanceMm(s.lastDistanceLine->p1(), s.lastDistanceLine->p2(), *s.mmFactor,
                                              imageWidth, drawnOn.width());
    return Stroke{[line = *s.lastDistanceLine, text = Measurement::lengthText(mm),
                   c = colour("distance")](QImage &image, const QSizeF &k) {
                      ToolPainter::paintDistance(image, line, text, c, k);
                  },
                  drawnOn};
}
