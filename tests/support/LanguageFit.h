#pragma once

// Text-fit checks over the twelve interface languages.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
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

} // namespace LanguageFit
