#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>

#include <climits>

// A paint device that keeps the texts drawn on it with where they stand, so a
// test reads what a widget shows rather than what its model holds.
class TextRecorder : public QPaintDevice
{
public:
    struct Run {
        QPointF at; // baseline start, device coordinates
        QString text;
    };

    explicit TextRecorder(QSize size) : m_size(size) {}
    ~TextRecorder() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QVector<Run> &runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawRects(const QRectF *, int) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            runs.append({painter()->transform().map(p), item.text()});
        }
        Type type() const override { return User; }
        QVector<Run> runs;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// What runs drawn of one value show: its letters in drawing order (without
// the joiners and isolates Qt keeps) and whether it is cut with "…", the
// mark at the value's end in the value's own direction: last in its run, or
// in a run of its own on the side where the value ends.
struct CutView {
    QString letters;
    bool cut = false;
    bool markAtEnd = true;
};

inline CutView cutView(const QVector<TextRecorder::Run> &runs, const QString &value)
{
    const QChar ellipsis(0x2026);
    CutView view;
    qreal lettersLeft = 1e9, lettersRight = -1e9;
    QVector<qreal> ownMarks;
    for (const TextRecorder::Run &run : runs) {
        QString text = run.text;
        text.remove(QChar(0x200D)).remove(QChar(0x2068)).remove(QChar(0x2069));
        if (text.isEmpty())
            continue;
        if (text.trimmed() == QString(ellipsis)) {
            view.cut = true;
            ownMarks << run.at.x();
            continue;
        }
        if (text.contains(ellipsis)) {
            view.cut = true;
            view.markAtEnd = view.markAtEnd && text.trimmed().endsWith(ellipsis);
        }
        view.letters += text.remove(ellipsis);
        lettersLeft = std::min(lettersLeft, run.at.x());
        lettersRight = std::max(lettersRight, run.at.x());
    }
    for (qreal mark : ownMarks)
        view.markAtEnd = view.markAtEnd && (value.isRightToLeft() ? mark < lettersLeft : mark > lettersRight);
    view.letters = view.letters.trimmed();
    return view;
}
