#include "GenderMark.h"

#include <QRadioButton>

namespace
{

// A blue dot on a white disc while editable, a dark dot on a grey disc when
// the pane only shows the patient.
const char kStyle[] =
    "QRadioButton{color: rgb(255,255,255);}"
    "QRadioButton:disabled{color: rgb(200,200,200);}"
    "QRadioButton::indicator{width: 12px; height: 12px; border-radius: 7px;"
    " border: 1px solid rgb(150,150,150); background-color: rgb(255,255,255);}"
    "QRadioButton::indicator:checked{background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5,"
    " fx:0.5, fy:0.5, stop:0 rgb(0,122,255), stop:0.5 rgb(0,122,255), stop:0.62 rgb(255,255,255),"
    " stop:1 rgb(255,255,255));}"
    "QRadioButton::indicator:disabled{background-color: rgb(200,200,200);}"
    "QRadioButton::indicator:checked:disabled{background-color: qradialgradient(cx:0.5, cy:0.5,"
    " radius:0.5, fx:0.5, fy:0.5, stop:0 rgb(70,70,70), stop:0.5 rgb(70,70,70), stop:0.62 rgb(200,200,200),"
    " stop:1 rgb(200,200,200));}";

} // namespace

void styleGenderChoice(QRadioButton *man, QRadioButton *woman)
{
    for (QRadioButton *button : {man, woman})
        button->setStyleSheet(QString::fromLatin1(kStyle));
}
