#pragma once

#include <QString>
#include <functional>

class QWidget;

// The modal choosers of the workbench go through here so tests can answer
// them; the program always gets the standard dialogs. GUI thread.
class DialogSeam
{
public:
    using OpenFile = std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter)>;
    // selectedFilter receives the filter the user picked.
    using SaveFile = std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter, QString *selectedFilter)>;

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter, QString *selectedFilter);

    // Test hooks; an empty function restores the standard dialog.
    static void setOpenFile(OpenFile hook);
    static void setSaveFile(SaveFile hook);
};
