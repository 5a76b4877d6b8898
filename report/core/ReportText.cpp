#include "ReportText.h"

#include "ReportLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QTextDocument>
#include <QTextOption>

namespace ReportText
{

QString headerLine(const QString &label, const QString &value)
{
    if (value.isEmpty())
        return label;
    // A full-width colon carries its own space; "Name:" or "الاسم:" would
    // touch the value.
    const bool spaced = label.isEmpty() || label.back().isSpace() || label.back() == QChar(0xFF1A);
    // First-strong isolate: the value takes its own direction and stays one
    // piece beside the label.
    return label + (spaced ? QString() : QStringLiteral(" ")) + QChar(0x2068) + value + QChar(0x2069);
}

void paint(QPainter &painter, const QRectF &area, const QString &text, const QFont &font)
{
    // The editor's own layout engine: a text laid out by the painter would be
    // one paragraph in the interface's direction.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::WordWrap);
    // Without a tab stop a tab would be one space wide.
    option.setTabStopDistance(ReportLayout::TabStopPixels);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(area.width());
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, painter.pen().color());
    context.clip = QRectF(QPointF(0, 0), area.size());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace ReportText
