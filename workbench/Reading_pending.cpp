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

// ---- language, manuals, update, report page ----
void Reading::sLanguage_CH()
{
    PENDING();
}

void Reading::sLanguage_EN()
{
    PENDING();
}

void Reading::sLanguage_Spain()
{
    PENDING();
}

void Reading::sLanguage_French()
{
    PENDING();
}

void Reading::sLanguage_Arabic()
{
    PENDING();
}

void Reading::sLanguage_Portuguese()
{
    PENDING();
}

void Reading::sLanguage_Persian()
{
    PENDING();
}

void Reading::sLanguage_Russian()
{
    PENDING();
}

void Reading::sLanguage_Vietnamese()
{
    PENDING();
}

void Reading::sLanguage_Thai()
{
    PENDING();
}

void Reading::sLanguage_Turkish()
{
    PENDING();
}

void Reading::sLanguage_Japanese()
{
    PENDING();
}

void Reading::on_language_en_triggered()
{
    PENDING();
}

void Reading::on_language_ch_triggered()
{
    PENDING();
}

void Reading::on_language_spain_triggered()
{
    PENDING();
}

void Reading::on_language_french_triggered()
{
    PENDING();
}

void Reading::on_language_Arabic_triggered()
{
    PENDING();
}

void Reading::on_language_Portuguese_triggered()
{
    PENDING();
}

void Reading::on_language_Persian_triggered()
{
    PENDING();
}

void Reading::on_language_Russian_triggered()
{
    PENDING();
}

void Reading::on_language_Vietnamese_triggered()
{
    PENDING();
}

void Reading::on_language_Thai_triggered()
{
    PENDING();
}

void Reading::on_language_Turkish_triggered()
{
    PENDING();
}

void Reading::on_language_Japanese_triggered()
{
    PENDING();
}

void Reading::on_update_software_triggered()
{
    PENDING();
}

void Reading::sUpdateSoftware()
{
    PENDING();
}

void Reading::on_manual_triggered()
{
    PENDING();
}

void Reading::sManualOpen()
{
    PENDING();
}

void Reading::Preview(QPrinter *)
{
    PENDING();
}
