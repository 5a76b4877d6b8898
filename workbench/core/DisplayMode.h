#pragma once

#include <QHash>
#include <QImage>

// The display modes of the mode list: a gamma over the picture under the
// marks. Modes replace each other rather than stack: a mode chosen while
// the picture is one a mode made applies to the picture that mode started
// from, so "根管" (gamma 1) brings back the picture before any mode. The
// pictures are told apart by their cache keys, which a history step keeps,
// so this holds after undo and redo too. GUI thread.
class DisplayMode
{
public:
    // What mode index makes of picture (a step's picture without its marks):
    // null for an index that is no mode, a null picture or want of memory.
    QImage apply(int index, const QImage &picture) const;
    // result, from apply(index, picture), became a step's picture.
    void applied(int index, const QImage &picture, const QImage &result);
    // The mode that made picture, 0 (no mode) for any other picture.
    int indexOf(const QImage &picture) const;
    // A new image: nothing made so far counts.
    void forget() { made.clear(); }

private:
    struct Made {
        int index = 0;
        QImage from;
    };
    // The picture a mode applies to when chosen over picture.
    QImage source(const QImage &picture) const;

    QHash<qint64, Made> made;
};
