/*
 * Turns mouse presses, moves, releases, wheel steps and chosen menu texts into Effect values for
 * the main window, keeping each tool's progress in st. A figure is a callable that paints onto an
 * image at a scale. showFigure previews it on a copy of the current step, and commit turns it into
 * a Stroke together with the display size it was drawn on, so it can later be painted at another
 * scale. Distance and implant take two releases, and an angle takes three left presses. The
 * calibration factor and last distance last until showImage sees a new image.
 */
#include "ToolSession.h"

#include "CellGeometry.h"
#include "Measurement.h"
#include "ToolPainter.h"

using namespace ToolGeometry;

QImage ToolSession::displayCopy(const QImage &image, const QSize &display)
{
    if (image.isNull() || display.width() <= 0 || display.height() <= 0)
        return image;
    // KeepAspectRatioByExpanding makes the copy cover the whole display box: a 1000 x 500 image in
    // a 600 x 600 box becomes 1200 x 600.
    return image.scaled(display, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

// Gives the size displayCopy would produce without scaling anything; a null image or an empty box
// keeps the image's own size.
QSize ToolSession::displayCopySize(const QImage &image, const QSize &display)
{
    if (image.isNull() || display.width() <= 0 || display.height() <= 0)
        return image.size();
    // As QImage::scaled sizes its result.
    return image.size().scaled(display, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1));
}

QColor ToolSession::colour(const Frame &f, const char *key)
{
    // A tool colour missing from the frame's table falls back to red.
    return f.colours.value(QString::fromLatin1(key), QColor("#ff0000"));
}

void ToolSession::select(int mode)
{
    st.toolMode = mode;
    st.lastIsDistance = false;
}

// With clicks set it also drops a half-done angle, a pending second click, the freehand points and
// the figure. Clearing pressedSinceStart makes a later left release do nothing until a new left
// press.
void ToolSession::endMeasurement(bool clicks)
{
    st.lastIsDistance = false;
    if (clicks) {
        st.angleState = 0;
        st.secondClickPending = false;
        st.freehandPoints.clear();
        setFigure(nullptr);
        pressedSinceStart = false;
    }
}

void ToolSession::resetMeasurement()
{
    // Runs whenever showImage sees a new key, so an earlier picture's calibration never scales a
    // new one.
    st.lastDistanceRawMm = 0;
    st.lastDistanceMm = 0;
    st.lastIsDistance = false;
    st.mmFactor = 1.0;
}

ToolSession::Calibration ToolSession::calibration() const
{
    return {st.mmFactor, st.lastDistanceMm};
}

void ToolSession::restore(const Calibration &c)
{
    st.mmFactor = c.factor;
    st.lastDistanceMm = c.lengthMm;
}

bool ToolSession::calibrate(double realMm)
{
    // Uses the raw length of the last finished distance. When no factor comes back, the state is
    // left as it was and false is returned.
    const std::optional<double> factor = Measurement::calibrationFactor(realMm, st.lastDistanceRawMm);
    if (!factor)
        return false;
    st.lastDistanceMm = realMm;
    st.mmFactor = *factor;
    return true;
}

bool ToolSession::showImage(const QString &key)
{
    // Returns true only for a key that differs from the one shown before.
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
        // Keeps the screen position and the slider values at the press, because move works out the
        // sliders from these as offsets.
        st.rightPressed = true;
        st.rightPressPos = p.screen;
        st.contrastAtPress = f.contrast;
        st.brightnessAtPress = f.brightness;
        if (st.toolMode == ToolLine)
            st.freehandPoints.clear();
        // The first ray's step stays reachable by redo.
        e.undo = st.toolMode == ToolAngle && st.angleState == 2 && f.canUndo;
        // A right press always leaves the session in pan mode and throws away a pending second
        // click and the figure.
        st.toolMode = ToolPan;
        st.secondClickPending = false;
        setFigure(nullptr);
        e.cursor = Qt::OpenHandCursor;
        e.showStep = true;
        return e;
    }
    // Any left press counts, even one off the image, so that release can tell that a press came
    // after endMeasurement.
    if (p.button == Qt::LeftButton)
        pressedSinceStart = true;
    if (p.button != Qt::LeftButton || !f.showsImage || !onImage(p.pos, f.view))
        return e;
    st.leftPressed = true;
    st.pressScreenPos = p.screen;
    st.labelPosAtPress = f.labelPos;
    // The press in display-copy pixels, the units that every figure is painted in.
    const QPointF pos = toImage(p.pos, f.view);

    switch (st.toolMode) {
    case ToolPan:
        e.cursor = Qt::ClosedHandCursor;
        break;
    case ToolText:
        st.pressPoint = pos;
        // The chosen entry paints through text(). The menu takes the
        // button's release, so the press ends here.
        e.textMenu = true;
        st.leftPressed = false;
        break;
    case ToolLine:
    case ToolCircle:
    case ToolRect:
        // Drops the previous figure, so a commit never picks up an earlier stroke's preview.
        setFigure(nullptr); // a new stroke
        st.pressPoint = pos;
        break;
    case ToolDistance:
    case ToolImplant:
        st.pressPoint = pos;
        break;
    case ToolAngle:
        // The angle takes three clicks: state 0 sets the vertex, state 1 commits the first ray and
        // state 2 commits the second ray, arc and degrees, then starts over.
        if (st.angleState == 0) {
            st.pressPoint = pos;
            st.angleState = 1;
        } else if (st.angleState == 1) {
            // The first ray ends where it was clicked.
            st.angleSecondPoint = pos;
            setFigure(
                [vertex = st.pressPoint, pos, c = colour(f, "drawArc")](QImage &image, const QSizeF &k) {
                    ToolPainter::paintLine(image, QLineF(vertex, pos), c, k);
                });
            commit(f, e);
            st.angleState = 2;
        } else {
            setFigure([vertex = st.pressPoint, first = st.angleSecondPoint, pos,
                       c = colour(f, "drawArc")](QImage &image, const QSizeF &k) {
                ToolPainter::paintAngle(image, vertex, first, pos, c, k);
            });
            commit(f, e);
            st.angleState = 0;
        }
        break;
    case ToolLoupe:
        // While this is set, move pans the label just as ToolPan does.
        st.loupeDragging = true;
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
    st.currentPoint = toImage(p.pos, f.view);
    const int mode = st.toolMode;
    // The label position at press plus the screen offset: a label at (10, 20) pressed at (300,
    // 300) and moved to (330, 290) goes to (40, 10).
    const QPoint panned = st.labelPosAtPress + (p.screen - st.pressScreenPos);

    if (st.leftPressed && (mode == ToolDistance || mode == ToolImplant))
        return e; // the line waits for the release
    if (mode == ToolLoupe) {
        if (f.showsImage && loupeShown(p.pos, f.view)) {
            QSize display = f.display;
            // A display size of zero is derived from the cell and reported back through e.display,
            // so the window can adopt it.
            if ((display.width() == 0 || display.height() == 0) && f.cell.isValid()) {
                display = CellGeometry::displaySize(f.cell);
                e.display = display;
            }
            Frame shown = f;
            shown.display = display;
            previewImage = stepCopy(shown);
            // Marks the preview as a loupe image, so commit never takes it for a figure.
            previewIsFigure = false;
            // The loupe magnifies this snapshot, taken before the circle is painted onto
            // previewImage.
            const QImage source = previewImage;
            ToolPainter::paintLoupe(previewImage, source, st.currentPoint.toPoint());
            e.showPreview = !previewImage.isNull();
        }
        if (st.loupeDragging)
            e.labelPos = panned;
        return e;
    }
    if ((p.buttons & Qt::LeftButton) && st.leftPressed) {
        const QRect shape = shapeRect(st.pressPoint, st.currentPoint);
        if (mode == ToolLine) {
            st.freehandPoints.append(st.currentPoint);
            showFigure(f, e,
                       [points = st.freehandPoints, c = colour(f, "line")](QImage &image, const QSizeF &k) {
                           ToolPainter::paintPolyline(image, points, c, k);
                       });
        } else if (mode == ToolPan) {
            // Panning follows the mouse only while it is over the cell, and it ends any
            // measurement in progress.
            if (onCell(p.pos, f.view)) {
                e.labelPos = panned;
                endMeasurement();
            }
        } else if (mode == ToolCircle) {
            showFigure(f, e, [shape, c = colour(f, "drawCircle")](QImage &image, const QSizeF &k) {
                ToolPainter::paintEllipse(image, shape, c, k);
            });
        } else if (mode == ToolRect) {
            showFigure(f, e, [shape, c = colour(f, "drawRect")](QImage &image, const QSizeF &k) {
                ToolPainter::paintRect(image, shape, c, k);
            });
        }
        return e;
    }
    if (on && st.angleState != 0 && !st.leftPressed) {
        // Moving over the image with another tool selected drops a half-done angle.
        if (mode != ToolAngle)
            st.angleState = 0;
        if (st.angleState != 0)
            anglePreview(f, e);
        return e;
    }
    if (on && st.secondClickPending && mode == ToolDistance) {
        distancePreview(f, e);
        return e;
    }
    if (on && st.secondClickPending && mode == ToolImplant) {
        showFigure(f, e,
                   [from = st.pressPoint, to = st.currentPoint, c = colour(f, "Implant")](
                       QImage &image, const QSizeF &k) { ToolPainter::paintImplant(image, from, to, c, k); });
        return e;
    }
    if ((p.buttons & Qt::RightButton) && st.rightPressed && f.showsImage) {
        // Each slider reprocesses and shows the image without a step.
        e.sliders = dragAdjustment(st.rightPressPos, p.screen, st.contrastAtPress, st.brightnessAtPress);
        // Adjusting the sliders also ends any measurement in progress.
        endMeasurement();
    }
    return e;
}

ToolSession::Effect ToolSession::release(const Pointer &p, const Frame &f)
{
    Effect e;
    if (p.button == Qt::RightButton) {
        if (!st.rightPressed)
            return e;
        st.rightPressed = false;
        // Only a drag of more than 9 px becomes a history step, so a plain right click adds none.
        if (dragMoved(st.rightPressPos, p.screen) && f.showsImage)
            e.push = Push::Working;
        return e;
    }
    if (p.button != Qt::LeftButton)
        return e;
    // Also a release whose press did not land on the image, but not one whose
    // press came before the image was shown.
    st.leftPressed = false;
    if (!pressedSinceStart)
        return e;
    switch (st.toolMode) {
    case ToolPan:
        e.cursor = Qt::OpenHandCursor;
        break;
    case ToolLine:
        st.freehandPoints.clear();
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
        // The first release starts the line and waits for a second click; the second release
        // commits it.
        st.secondClickPending = !st.secondClickPending;
        if (st.secondClickPending) {
            setFigure(nullptr);
            // A second click without a move in between measures nothing,
            // not the previous distance.
            if (st.toolMode == ToolDistance) {
                st.liveDistanceRawMm = 0;
                st.lastDistanceLine = QLineF(st.pressPoint, st.pressPoint);
            }
            break;
        }
        if (!f.showsImage)
            break;
        commit(f, e);
        if (st.toolMode == ToolDistance) {
            // Keeps the raw length for calibrate, and the length in millimetres after the current
            // factor.
            st.lastDistanceRawMm = st.liveDistanceRawMm;
            st.lastDistanceMm = st.liveDistanceRawMm * st.mmFactor;
            e.distanceFinished = true;
        }
        break;
    case ToolLoupe:
        st.loupeDragging = false;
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
    // Only a wheel over the shown image resizes it, and the step ends any measurement.
    return wheelStep(f.display, angleDeltaY);
}

ToolSession::Effect ToolSession::text(const QString &text, const Frame &f)
{
    Effect e;
    // Modes other than text, distance and angle leave pen empty, so the painter's default pen is
    // used.
    std::optional<QColor> pen;
    if (st.toolMode == ToolText)
        pen = colour(f, "drawText");
    else if (st.toolMode == ToolDistance)
        pen = colour(f, "distance");
    else if (st.toolMode == ToolAngle)
        pen = colour(f, "drawArc");
    const Figure paint = [press = st.pressPoint, text, pen](QImage &image, const QSizeF &k) {
        ToolPainter::paintText(image, press, text, pen, k);
    };
    if (st.toolMode == ToolText) {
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
    // A shown copy of the right size is reused; it is copied so that painting never changes
    // f.shown.
    if (!f.shown.isNull() && f.shown.size() == size)
        return f.shown.copy();
    const QImage copy = displayCopy(f.step, f.display);
    // scaled() hands back the image itself when the size already fits.
    return copy.cacheKey() == f.step.cacheKey() ? copy.copy() : copy;
}

// The figure is painted at scale 1 because the preview is the display copy itself. The figure and
// the image it was painted on are kept so commit can reuse the preview.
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
    // drawnOn is the size of the display copy, so a later repaint onto the full image can work out
    // the scale.
    Stroke stroke{std::move(figure), displayCopySize(f.step, f.display)};
    // The last preview shows exactly this stroke on this step: it becomes
    // the step's display copy as it is, without another copy.
    const bool previewFits =
        previewIsFigure && previewSource == sourceKey(f) && previewImage.size() == stroke.drawnOn;
    setFigure(nullptr);
    QImage shown = previewFits ? previewImage : stepCopy(f);
    // A null copy is reported through outOfMemory, and nothing is pushed.
    if (shown.isNull()) {
        e.outOfMemory = true;
        return;
    }
    // Without a fitting preview, the stroke is painted onto the new copy here.
    if (!previewFits)
        stroke.paintOn(shown);
    e.stroke = std::move(stroke);
    e.strokeShown = shown;
    e.push = Push::Stroke;
}

qint64 ToolSession::sourceKey(const Frame &f)
{
    // Identifies the image a preview came from; commit reuses the preview only while this key is
    // unchanged.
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
    // Measured with factor 1.0 so the raw length is kept for calibration; the factor is applied
    // only to the text.
    st.liveDistanceRawMm =
        Measurement::distanceMm(st.pressPoint, st.currentPoint, 1.0, imageWidth, copy.width());
    st.lastDistanceLine = QLineF(st.pressPoint, st.currentPoint);
    showFigure(f, e,
               [line = st.lastDistanceLine,
                text = Measurement::lengthText(st.liveDistanceRawMm * st.mmFactor),
                c = colour(f, "distance")](QImage &image, const QSizeF &k) {
                   ToolPainter::paintDistance(image, line, text, c, k);
               });
}

void ToolSession::anglePreview(const Frame &f, Effect &e)
{
    if (st.angleState == 1) {
        showFigure(f, e,
                   [line = QLineF(st.pressPoint, st.currentPoint), c = colour(f, "drawArc")](
                       QImage &image, const QSizeF &k) { ToolPainter::paintLine(image, line, c, k); });
        return;
    }
    showFigure(f, e,
               [vertex = st.pressPoint, first = st.angleSecondPoint, second = st.currentPoint,
                c = colour(f, "drawArc")](QImage &image, const QSizeF &k) {
                   ToolPainter::paintAngle(image, vertex, first, second, c, k);
               });
}

// Measures the last distance line again for a copy of size drawnOn, this time applying the factor
// inside distanceMm, and returns it as a stroke that draws that line with the new text.
Stroke ToolSession::redrawnDistance(const Frame &f, const QSize &drawnOn) const
{
    const int imageWidth = Measurement::orientedImageWidth(f.original, f.step.size());
    const double mm = Measurement::distanceMm(st.lastDistanceLine.p1(), st.lastDistanceLine.p2(), st.mmFactor,
                                              imageWidth, drawnOn.width());
    return Stroke{[line = st.lastDistanceLine, text = Measurement::lengthText(mm),
                   c = colour(f, "distance")](QImage &image, const QSizeF &k) {
                      ToolPainter::paintDistance(image, line, text, c, k);
                  },
                  drawnOn};
}
