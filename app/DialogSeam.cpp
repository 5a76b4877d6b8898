/*
 * Routes each file and colour chooser through a replaceable hook. Four function-local statics each
 * hold a std::function, and a setter moves a new function into one of them. Each chooser call uses
 * its hook when one is set, else the matching QFileDialog or QColorDialog static. A hook stays in
 * force until a setter replaces it.
 */
#include "DialogSeam.h"

#include <QColorDialog>
#include <QFileDialog>

namespace
{
// A function-local static is built on its first use, so a hook set before any chooser runs is
// already there when the chooser asks for it.
DialogSeam::OpenFile &openHook()
{
    static DialogSeam::OpenFile hook;
    return hook;
}
DialogSeam::OpenFiles &openManyHook()
{
    static DialogSeam::OpenFiles hook;
    return hook;
}
DialogSeam::SaveFile &saveHook()
{
    static DialogSeam::SaveFile hook;
    return hook;
}
DialogSeam::PickColor &colorHook()
{
    static DialogSeam::PickColor hook;
    return hook;
}
} // namespace

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    // An empty std::function tests false, so setting an empty hook sends the call back to the
    // standard dialog.
    if (openHook())
        return openHook()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList DialogSeam::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    if (openManyHook())
        return openManyHook()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter)
{
    if (saveHook())
        return saveHook()(parent, caption, dir, filter, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
}

void DialogSeam::setOpenFile(OpenFile hook)
{
    // The move leaves the caller's copy empty; the previous hook is destroyed here.
    openHook() = std::move(hook);
}

void DialogSeam::setOpenFiles(OpenFiles hook)
{
    openManyHook() = std::move(hook);
}

void DialogSeam::setSaveFile(SaveFile hook)
{
    saveHook() = std::move(hook);
}

QColor DialogSeam::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (colorHook())
        return colorHook()(initial, parent, title);
    return QColorDialog::getColor(initial, parent, title);
}

void DialogSeam::setPickColor(PickColor hook)
{
    colorHook() = std::move(hook);
}
