// The pictures the forms name must exist where the forms look for them: the
// compiled-in ones in the program, the others in the working directory.

#include <QDir>
#include <QImage>
#include <QtTest>

// Each case loads a picture with `QImage` and fails with the path as its message when the image
// comes back null.
class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void compiledIn_data();
    void compiledIn();
    void workingDirectory_data();
    void workingDirectory();
    void toothLooksDiffer();
};

// The paths start with `:`, so these icons are read from the program's compiled-in resources and
// not from disk.
void tst_Pictures::compiledIn_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name :
         {"device_disconnect", "down-arrow", "star_filled", "star_empty", "delete_gray", "delete_black"})
        QTest::newRow(name) << QString(":/icon/images/icon/%1.png").arg(name);
}

void tst_Pictures::compiledIn()
{
    QFETCH(QString, path);
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

void tst_Pictures::workingDirectory_data()
{
    QTest::addColumn<QString>("path");
    const QStringList buttons{"back",
                              "forword",
                              "tooth-solid",
                              "photo_save",
                              "rotate_clockwize",
                              "horizontal_flip",
                              "vertical_flip",
                              "fullscreen",
                              "measure",
                              "angle_notation",
                              "text",
                              "line",
                              "rectangle",
                              "circle",
                              "insert_implant",
                              "loupe",
                              "dele_photo",
                              "adult_tooth",
                              "children_tooth",
                              "print",
                              "sharpen",
                              "denoise",
                              "revert_color",
                              "newreport",
                              "addpage",
                              "remove_page",
                              "add_img_label",
                              "add_text_label",
                              "print1",
                              "set_page",
                              "vertical_adjust",
                              "horizontal_adjust"};
    // Each button picture exists in three numbered states, so the 32 names give 96 rows, for
    // example `back_1`, `back_2` and `back_3`.
    for (const QString &b : buttons)
        for (const char *state : {"_1", "_2", "_3"})
            QTest::newRow(qPrintable(b + state)) << "images/icon/" + b + state + ".png";
    for (const char *single : {"manager_1", "warning", "background-image", "contrast", "luminance", "gama",
                               "div1", "div2", "div4", "show_type_arrow", "scroll-up-arrow",
                               "scroll-down-arrow", "search_icon", "star_filled", "star_empty"})
        QTest::newRow(single) << QString("images/icon/%1.png").arg(single);
    // Gives the highest `t` for each `q`: 8 for `q` 1 to 4 and 5 for `q` 5 to 8, so 32 + 20 = 52
    // names, each in three looks, or 156 rows.
    const int last[] = {8, 8, 8, 8, 5, 5, 5, 5};
    for (int q = 1; q <= 8; ++q)
        for (int t = 1; t <= last[q - 1]; ++t)
            for (const char *look : {"", "-1", "-2"}) {
                // Joins `q`, `t` and the look suffix, so `q` = 3 and `t` = 6 give `36.png`,
                // `36-1.png` and `36-2.png`.
                const QString name = QString("%1%2%3").arg(q).arg(t).arg(look);
                QTest::newRow(qPrintable("tooth " + name)) << "images/tooth/" + name + ".png";
            }
}

void tst_Pictures::workingDirectory()
{
    QFETCH(QString, path);
    // Paths are resolved against `TEST_RUN_DIR`, and each picture there must carry an alpha
    // channel as well as load.
    const QImage img(QDir(TEST_RUN_DIR).filePath(path));
    QVERIFY2(!img.isNull(), qPrintable(path));
    QVERIFY(img.hasAlphaChannel());
}

void tst_Pictures::toothLooksDiffer()
{
    // Normal, under the mouse and chosen must be told apart at a glance.
    const QDir dir(QDir(TEST_RUN_DIR).filePath("images/tooth"));
    const QImage normal(dir.filePath("36.png")), hover(dir.filePath("36-1.png")),
        chosen(dir.filePath("36-2.png"));
    // `QImage` comparison looks at the image contents, so each pair of looks must actually differ.
    QVERIFY(normal != hover);
    QVERIFY(normal != chosen);
    QVERIFY(hover != chosen);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
