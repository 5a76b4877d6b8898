#include "Color_choosedialog.h"
#include "ui_Color_choosedialog.h"

#include "FixedLayoutMirror.h"

#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace
{
// Room beside the title for the window manager's icon and buttons.
constexpr int kTitleReserve = 130;
constexpr int kMargin = 10;
} // namespace

Color_choosedialog::Color_choosedialog(QWidget *parent) : QDialog(parent), m_ui(new Ui::Color_choosedialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("请选择修改颜色的功能"));
    fitToTexts();
    FixedLayoutMirror::install(this);
}

void Color_choosedialog::fitToTexts()
{
    // The form's sizes suit the Chinese texts; other languages widen the
    // tool list to its longest entry and the window to the list and title.
    QComboBox *box = m_ui->comboBox;
    box->ensurePolished(); // the style sheet's font size
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int chrome = box->width() - field.width();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    const int boxWidth = std::max(box->width(), widest + chrome + kMargin);
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleReserve;
    const int windowWidth = std::max({width(), boxWidth + 2 * m_ui->pushButton->x(), titleWidth});
    setFixedSize(windowWidth, height());
    box->setGeometry((windowWidth - boxWidth) / 2, box->y(), boxWidth, box->height());
    QPushButton *cancel = m_ui->pushButton_2;
    cancel->move(windowWidth - m_ui->pushButton->x() - cancel->width(), cancel->y());
}

Color_choosedialog::~Color_choosedialog()
{
    delete m_ui;
}

void Color_choosedialog::on_pushButton_clicked()
{
    emit setChoose(m_ui->comboBox->currentIndex());
    close();
}

void Color_choosedialog::on_pushButton_2_clicked()
{
    close();
}
