/*
 * Builds a fixed-size, always-on-top window in code: a centred version label above a right-aligned
 * confirm button. Any way of closing it reaches closeEvent, which sends sPageEnable(true) so the
 * owner can enable its page again.
 */
#include "about.h"

#include "ProgramVersion.h"
#include "WindowOpening.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

about::about(QWidget *parent) : QWidget(parent)
{
    setObjectName("about");
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    WindowOpening::closeOnEscape(this);
    // Equal minimum and maximum sizes pin the window at 300 x 100, so it cannot be resized.
    resize(300, 100);
    setMinimumSize(300, 100);
    setMaximumSize(300, 100);
    setStyleSheet("background-color:  rgb(26,26,26);");

    auto *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    auto *version = new QLabel(this);
    version->setObjectName("version");
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet("font: 14px \"微软雅黑\";\ncolor:white;");
    version->setText(QString("Velquin (%1)").arg(kProgramVersion));
    grid->addWidget(version, 0, 0);

    auto *row = new QWidget(this);
    row->setObjectName("widget");
    auto *h = new QHBoxLayout(row);
    h->setObjectName("horizontalLayout");
    h->addStretch(1);
    auto *confirm = new QPushButton(row);
    // connectSlotsByName matches this object name against on_confirm_clicked; renaming either one
    // breaks the button.
    confirm->setObjectName("confirm");
    confirm->setText(tr("确定"));
    confirm->setMinimumSize(80, 26);
    confirm->setMaximumHeight(26);
    QFont f = confirm->font();
    f.setFamily("Arial");
    confirm->setFont(f);
    confirm->setCursor(Qt::PointingHandCursor);
    confirm->setStyleSheet("background-color:rgb(54,34,63);\ncolor:white;\nborder-radius:5px;");
    h->addWidget(confirm);
    grid->addWidget(row, 1, 0);

    setWindowTitle(tr("关于"));
    // This must run after every child has its object name, because it connects slots by name;
    // there is no generated form to make the call here.
    QMetaObject::connectSlotsByName(this);
}

about::~about() = default;

void about::on_confirm_clicked()
{
    close();
}

void about::closeEvent(QCloseEvent *event)
{
    emit sPageEnable(true);
    event->accept();
}
