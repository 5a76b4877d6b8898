#pragma once

// Text-fit checks over the twelve interface languages.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace LanguageFit
{

// One row per language: the compiled translation, empty for the source texts.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("source") << QString();
    for (const char *f : {"EN", "Spain", "French", "Arabic", "Portuguese", "Persian", "Russian", "Vietnamese",
                          "Thai", "Turkish", "Japanese"})
        QTest::newRow(f) << QStringLiteral(TEST_RUN_DIR "/language/Language_%1.qm").arg(f);
}

// Installs the row's translation until the returned object goes; null when
// it could not be loaded.
inline std::shared_ptr<QTranslator> install(const QString &translation)
{
    auto translator = std::make_shared<QTranslator>();
    if (translation.isEmpty())
        return translator;
    if (!translator->load(translation))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return std::shared_ptr<QTranslator>(
        translator.get(), [translator](QTranslator *t) { QCoreApplication::removeTranslator(t); });
}

// The application font at the size desktops give widgets (the offscreen
// platform gives 12 points), until this goes.
class DesktopFont
{
public:
    static constexpr int PointSize = 9;

    explicit DesktopFont(int pointSize = PointSize) : m_platform(QApplication::font())
    {
        QFont desktop = m_platform;
        desktop.setPointSize(pointSize);
        QApplication::setFont(desktop);
    }
    ~DesktopFont() { QApplication::setFont(m_platform); }
    DesktopFont(const DesktopFont &) = delete;
    DesktopFont &operator=(const DesktopFont &) = delete;

private:
    const QFont m_platform;
};

// Empty when the button's text fits its contents area on one line, else why not.
inline QString buttonOverflow(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(button->text());
    if (needed <= area.width())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3 of %4")
        .arg(button->objectName(), button->text())
        .arg(needed)
        .arg(area.width());
}

// Empty when the label's text, wrapped as the label wraps it, fits its contents.
inline QString labelOverflow(const QLabel *label)
{
    const QRect area = label->contentsRect();
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(area, int(label->alignment()) | wrap, label->text());
    if (needed.width() <= area.width() && needed.height() <= area.height())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3x%4 of %5x%6")
        .arg(label->objectName(), label->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(area.width())
        .arg(area.height());
}

// Empty when nothing paint paints (given where its text may go) falls
// outside that area, else how far it spills. Painted on a wide white sheet,
// text unclipped, so what a widget's own clipping cuts off shows: shaping
// split at a shortcut mark or a glyph hanging past its advance can paint
// wider than any measurement says.
template <typename Paint> QString paintedSpill(const QString &what, const QSize &area, Paint paint)
{
    const int margin = area.height() + 40;
    QImage sheet(area + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    const QRect inside(QPoint(margin, margin), area);
    {
        QPainter painter(&sheet);
        paint(painter, inside);
    }
    int left = inside.left(), right = inside.right();
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    if (left >= inside.left() && right <= inside.right())
        return QString();
    return QStringLiteral("%1 paints %2 px past its start or end")
        .arg(what)
        .arg(qMax(inside.left() - left, right - inside.right()));
}

// Empty when the label's one line of text, painted as the label paints it
// (shortcut mark underlined where it has a buddy), stays in its contents.
inline QString paintedLabelSpill(const QLabel *label)
{
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) | Qt::TextDontClip;
    flags |= label->buddy() ? int(Qt::TextShowMnemonic) : 0;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    return paintedSpill(QStringLiteral("label \"%1\"").arg(label->text()), label->contentsRect().size(),
                        [&](QPainter &painter, const QRect &area) {
                            painter.setFont(label->font());
                            painter.setLayoutDirection(label->layoutDirection());
                            label->style()->drawItemText(&painter, area, flags, palette, true, label->text(),
                                                         QPalette::WindowText);
                        });
}

// A style as named that paints its item texts unclipped.
class UnclippedTextStyle : public QProxyStyle
{
public:
    explicit UnclippedTextStyle(const QString &name) : QProxyStyle(QStyleFactory::create(name)) {}
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text, role);
    }
};

// Empty when the push button's text and icon, painted as the application's
// style paints them, stay in the button's contents area.
inline QString paintedButtonSpill(const QAbstractButton *button)
{
    UnclippedTextStyle style(QApplication::style()->objectName());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    const QRect contents = style.subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return paintedSpill(QStringLiteral("button \"%1\"").arg(button->text()), contents.size(),
                        [&](QPainter &painter, const QRect &area) {
                            option.rect = area;
                            painter.setFont(button->font());
                            painter.setLayoutDirection(button->layoutDirection());
                            style.drawControl(QStyle::CE_PushButtonLabel, &option, &painter, button);
                        });
}

} // namespace LanguageFit
