#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every modal chooser (files, colours) of the program goes through here, so
// tests can answer them; the program always gets the standard dialogs. GUI
// thread.
class DialogSeam
{
public:
    using OpenFile = std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter)>;
    using OpenFiles = std::function<QStringList(QWidget *parent, const QString &caption, const QString &dir,
                                                const QString &filter)>;
    // selectedFilter receives the filter the user picked.
    using SaveFile = std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter, QString *selectedFilter)>;

    using PickColor = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title)>;

    // An empty text (empty list) when the user cancels.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, QString *selectedFilter = nullptr);

    // An invalid colour when the user cancels.
    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title);

    // Test hooks; an empty function restores the standard dialog.
    static void setOpenFile(OpenFile hook);
    static void setOpenFiles(OpenFiles hook);
    static void setSaveFile(SaveFile hook);
    static void setPickColor(PickColor hook);
};
