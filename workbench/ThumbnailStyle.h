#pragma once

#include <QProxyStyle>

// The thumbnails' style: as the application's, except that a disabled
// thumbnail is toned in neutral grey. The standard disabled picture runs from
// black through the window colour to white, and the thumbnail column's
// purple would turn the images pink while another window holds the main
// window disabled. GUI thread.
class ThumbnailStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                const QStyleOption *opt) const override;
};
