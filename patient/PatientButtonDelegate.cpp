/*
 * Paints the patient list's cells and handles clicks on its button columns. Text cells are cut by
 * hand so the "…" sits at the value's own end. Button cells get the ordinary row background, then
 * a centred picture from four pixmaps loaded once in the constructor. editorEvent consumes presses
 * on the button columns and turns a left release inside the delete cell into deleteClicked.
 */
#include "PatientButtonDelegate.h"

#include "ElidedField.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace
{
// Buttons keep 3 px above and below their picture.
constexpr int kButtonPadding = 3;
// Upper bound only: a cell shorter than this plus padding gets a smaller picture, never a larger
// one.
constexpr int kPictureSize = 16;
} // namespace

PatientButtonDelegate::PatientButtonDelegate(int starColumn, int deleteColumn, QObject *parent)
    : QStyledItemDelegate(parent), m_starColumn(starColumn), m_deleteColumn(deleteColumn),
      m_starFilled(picture(QStringLiteral("star_filled.png"))),
      m_starEmpty(picture(QStringLiteral("star_empty.png"))),
      m_deleteGray(picture(QStringLiteral("delete_gray.png"))),
      m_deleteBlack(picture(QStringLiteral("delete_black.png")))
{
}

QIcon PatientButtonDelegate::starIcon(bool starred)
{
    // Loads the file on each call, so it works without any delegate instance.
    return QIcon(picture(starred ? QStringLiteral("star_filled.png") : QStringLiteral("star_empty.png")));
}

QPixmap PatientButtonDelegate::picture(const QString &fileName)
{
    const QString compiled = QStringLiteral(":/icon/images/icon/") + fileName;
    // When neither the resource nor the relative file exists, the pixmap is null and paint draws
    // only the background.
    return QPixmap(QFile::exists(compiled) ? compiled : QStringLiteral("images/icon/") + fileName);
}

bool PatientButtonDelegate::isButtonColumn(int column) const
{
    return column == m_starColumn || column == m_deleteColumn;
}

void PatientButtonDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // Cut here rather than by the style, so that "…" ends the value in the
    // value's own direction whatever the list's: the style's mark takes the
    // list's side.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The room is the text rectangle less the focus margin plus one on each side; for example, a
    // 120 px rectangle with a metric of 2 leaves 114 px.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).width() - 2 * margin;
    opt.text = ElidedField::shown(opt.text, opt.fontMetrics, room);
    // Already cut above, so the style must not cut it a second time with its own mark.
    opt.textElideMode = Qt::ElideNone;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

void PatientButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    if (!isButtonColumn(index.column())) {
        paintText(painter, option, index);
        return;
    }
    // Row background (alternate colour, selection) as for any cell, then
    // the button's picture on it: the button itself is transparent.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Text and icon are cleared so that drawControl paints only the background and selection.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QPixmap *pix;
    if (index.column() == m_starColumn)
        pix = index.data(StarRole).toInt() == 1 ? &m_starFilled : &m_starEmpty;
    else
        pix = (option.state & QStyle::State_MouseOver) ? &m_deleteBlack : &m_deleteGray;
    if (pix->isNull())
        return;
    const QRect area = option.rect.adjusted(0, kButtonPadding, 0, -kButtonPadding);
    // For example, a 30 px high cell gives a 24 px area and a 16 px picture, while an 18 px cell
    // gives a 12 px picture.
    const int side = qMin(kPictureSize, qMin(area.width(), area.height()));
    QRect target(0, 0, side, side);
    target.moveCenter(area.center());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, *pix);
    painter->restore();
}

bool PatientButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                        const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!isButtonColumn(index.column()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Consuming the press keeps the view from selecting the row.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *me = static_cast<QMouseEvent *>(event);
        // The release must fall inside this cell, so a press dragged out of it deletes nothing.
        if (index.column() == m_deleteColumn && me->button() == Qt::LeftButton &&
            option.rect.contains(me->pos()))
            emit deleteClicked(index);
        // A release on the star cell is consumed as well and emits nothing.
        return true;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}
