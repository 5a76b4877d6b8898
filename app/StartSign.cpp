#include "StartSign.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QScreen>

StartSign::StartSign()
{
    setObjectName(QStringLiteral("startSign"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setText(tr("正在启动…"));
    setAlignment(Qt::AlignCenter);
    setMargin(24);
    setStyleSheet(QStringLiteral("QLabel { background: white; color: #333333; border: 1px solid #999999; }"));
    QFont big = font();
    big.setPointSize(big.pointSize() + 3);
    setFont(big);
    adjustSize();
}

void StartSign::showNow()
{
    if (const QScreen *where = QGuiApplication::primaryScreen())
        move(ScreenFit::centred(size(), where->availableGeometry()));
    show();
    raise();
    // The work that follows blocks the event loop: the sign is painted now,
    // and the window system told, or nothing would be seen until it ends.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
