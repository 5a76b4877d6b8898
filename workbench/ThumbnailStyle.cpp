/*
 * Tones disabled thumbnails in neutral grey by handing the base style a copy of the option whose
 * disabled window colour is mid grey; other modes and a missing option pass straight through.
 */
#include "ThumbnailStyle.h"

#include <QStyleOption>

QPixmap ThumbnailStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                            const QStyleOption *opt) const
{
    if (iconMode != QIcon::Disabled || !opt)
        return QProxyStyle::generatedIconPixmap(iconMode, pixmap, opt);
    QStyleOption neutral(*opt);
    neutral.palette.setColor(QPalette::Disabled, QPalette::Window, QColor(128, 128, 128));
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, &neutral);
}
