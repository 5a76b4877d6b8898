// Slots whose behaviour is not written yet. Each owner deletes its entries
// here as it implements them in its own Reading_*.cpp file.
#include "Reading.h"

#include <QDebug>

#define PENDING() qDebug() << "not available yet:" << Q_FUNC_INFO

// ---- annotation tools and mouse ----
void Reading::mousePressEvent(QMouseEvent *event)
{
    QMainWindow::mousePressEvent(event);
}

void Reading::mouseReleaseEvent(QMouseEvent *event)
{
    QMainWindow::mouseReleaseEvent(event);
}

void Reading::mouseMoveEvent(QMouseEvent *event)
{
    QMainWindow::mouseMoveEvent(event);
}

void Reading::wheelEvent(QWheelEvent *event)
{
    QMainWindow::wheelEvent(event);
}

void Reading::on_hint_line_clicked()
{
    PENDING();
}

void Reading::on_hint_text_clicked()
{
    PENDING();
}

void Reading::on_hint_rectangle_clicked()
{
    PENDING();
}

void Reading::on_hint_circle_clicked()
{
    PENDING();
}

void Reading::on_measure_distance_clicked()
{
    PENDING();
}

void Reading::on_measure_angle_clicked()
{
    PENDING();
}

void Reading::on_insert_implant_clicked()
{
    PENDING();
}

void Reading::on_loupe_clicked()
{
    PENDING();
}

void Reading::setHint(QString)
{
    PENDING();
}

// ---- colours, preset texts, length calibration ----
void Reading::setChoose(int)
{
    PENDING();
}

void Reading::update_hint_Menu()
{
    PENDING();
}

void Reading::init_hint_menu()
{
    PENDING();
}

void Reading::on_hint_text_setting_triggered()
{
    PENDING();
}

void Reading::on_color_setting_triggered()
{
    PENDING();
}

void Reading::on_distance_setting_triggered()
{
    PENDING();
}

void Reading::distancechange(double)
{
    PENDING();
}
