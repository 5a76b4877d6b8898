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

void ToolSession::showImage(const QString &key)
{
    if (key == shownImage)
        return;
    shownImage = key;
    resetMeasurement();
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
        e.cursor = Qt::OpenHandCursor;
        e.showStep = true;
        return e;
    }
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
        *s.working = displayCopy(f.step, f.display);
        *s.pressPoint = pos;
        // The chosen entry paints through text(). The menu takes the
        // button's release, so the press ends here.
        e.textMenu = true;
        *s.leftPressed = false;
        break;
    case ToolCircle:
    case ToolRect:
    case ToolDistance:
    case ToolImplant:
        *s.pressPoint = pos;
        break;
    case ToolAngle:
        if (*s.angleState == 0) {
            *s.pressPoint = pos;
            *s.angleState = 1;
        } else if (*s.angleState == 1) {
            *s.angleSecondPoint = pos;
            e.push = Push::WorkingDisplayCopy;
            *s.angleState = 2;
        } else {
            e.push = Push::WorkingDisplayCopy;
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
            *s.working = displayCopy(f.step, f.display);
            if ((f.display.width() == 0 || f.display.height() == 0) && f.cell.isValid())
                e.display = CellGeometry::displaySize(f.cell);
            const QImage source = *s.working;
            ToolPainter::paintLoupe(*s.working, source, s.currentPoint->toPoint());
            e.showWorking = true;
        }
        if (*s.loupeDragging)
            e.labelPos = panned;
        return e;
    }
    if ((p.buttons & Qt::LeftButton) && *s.leftPressed) {
        *s.working = displayCopy(f.step, f.display);
        const QPointF d = *s.currentPoint - *s.pressPoint;
        const QRect shape = shapeRect(*s.pressPoint, *s.pressPoint + QPointF(d.x(), d.y()));
        if (mode == ToolLine) {
            s.freehandPoints->append(*s.currentPoint);
            ToolPainter::paintPolyline(*s.working, *s.freehandPoints, colour("line"));
            e.showWorking = true;
        } else if (mode == ToolPan) {
            if (onCell(p.pos, f.view)) {
                e.labelPos = panned;
                endMeasurement();
            }
        } else if (mode == ToolCircle) {
            ToolPainter::paintEllipse(*s.working, shape, colour("drawCircle"));
            e.showWorking = true;
        } else if (mode == ToolRect) {
            ToolPainter::paintRect(*s.working, shape, colour("drawRect"));
            e.showWorking = true;
        }
        return e;
    }
    if (on && *s.angleState != 0 && !*s.leftPressed) {
        if (mode != ToolAngle)
            *s.angleState = 0;
        if (*s.angleState != 0)
            anglePreview(f, e);
        else
            *s.working = displayCopy(f.step, f.display);
        return e;
    }
    if (on && *s.secondClickPending && mode == ToolDistance) {
        distancePreview(f, e);
        return e;
    }
    if (on && *s.secondClickPending && mode == ToolImplant) {
        *s.working = displayCopy(f.step, f.display);
        ToolPainter::paintImplant(*s.working, *s.pressPoint, *s.currentPoint, colour("Implant"));
        e.showWorking = true;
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
    // Also a release whose press did not land on the image.
    *s.leftPressed = false;
    switch (*s.toolMode) {
    case ToolPan:
        e.cursor = Qt::OpenHandCursor;
        break;
    case ToolLine:
        s.freehandPoints->clear();
        if (f.showsImage)
            e.push = Push::Working;
        break;
    case ToolText:
    case ToolCircle:
    case ToolRect:
        if (f.showsImage)
            e.push = Push::Working;
        break;
    case ToolDistance:
    case ToolImplant:
        *s.secondClickPending = !*s.secondClickPending;
        if (*s.secondClickPending) {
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
        e.push = Push::Working;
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

ToolSession::Effect ToolSession::text(const QString &text)
{
    Effect e;
    std::optional<QColor> pen;
    if (*s.toolMode == ToolText)
        pen = colour("drawText");
    else if (*s.toolMode == ToolDistance)
        pen = colour("distance");
    else if (*s.toolMode == ToolAngle)
        pen = colour("drawArc");
    ToolPainter::paintText(*s.working, *s.pressPoint, text, pen);
    e.showWorking = true;
    if (*s.toolMode == ToolText)
        e.push = Push::Working;
    return e;
}

// Each preview paints on a fresh display copy and shows it once.
void ToolSession::distancePreview(const Frame &f, Effect &e)
{
    *s.working = displayCopy(f.step, f.display);
    const QColor pen = colour("distance");
    const int imageWidth = Measurement::orientedImageWidth(f.original, f.step.size());
    *s.liveDistanceRawMm =
        Measurement::distanceMm(*s.pressPoint, *s.currentPoint, 1.0, imageWidth, s.working->width());
    *s.lastDistanceLine = QLineF(*s.pressPoint, *s.currentPoint);
    ToolPainter::paintLine(*s.working, *s.lastDistanceLine, pen);
    ToolPainter::paintText(*s.working, *s.pressPoint,
                           Measurement::lengthText(*s.liveDistanceRawMm * *s.mmFactor), pen);
    e.showWorking = true;
}

void ToolSession::anglePreview(const Frame &f, Effect &e)
{
    *s.working = displayCopy(f.step, f.display);
    if (*s.angleState == 1)
        ToolPainter::paintLine(*s.working, QLineF(*s.pressPoint, *s.currentPoint), colour("drawArc"));
    else
        ToolPainter::paintAngle(*s.working, *s.pressPoint, *s.angleSecondPoint, *s.currentPoint,
                                colour("drawArc"));
    e.showWorking = true;
}

QImage ToolSession::redrawnDistance(const QImage &previousStep, const QSize &display,
                                    const QSize &original) const
{
    QImage image = displayCopy(previousStep, display);
    const int imageWidth = Measurement::orientedImageWidth(original, image.size());
    const double mm = Measurement::distanceMm(s.lastDistanceLine->p1(), s.lastDistanceLine->p2(), *s.mmFactor,
                                              imageWidth, image.width());
    ToolPainter::paintDistanceLabel(image, *s.lastDistanceLine, Measurement::lengthText(mm),
                                    colour("distance"));
    return image;
}
