// Tool colours, the preset-text menu and the length calibration of the
// drawing tools.
#include "Reading.h"
#include "ui_Reading.h"

#include "Color_choosedialog.h"
#include "DbActionBudget.h"
#include "DialogSeam.h"
#include "Distancesetting.h"
#include "Hint_Setting.h"
#include "Localconfig.h"
#include "Model.h"
#include "PresetMenuText.h"
#include "ScreenFit.h"
#include "StoreFailure.h"
#include "TextDialog.h"
#include "message.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QTextDocument>
#include <QWindow>

namespace
{
// Colour chooser index -> tool colour key.
const char *const kColorKeys[7] = {"distance", "drawArc",    "line",   "drawText",
                                   "drawRect", "drawCircle", "Implant"};
} // namespace

// ---- colours ----

void Reading::on_color_setting_triggered()
{
    open_tool_window(color_dialog);
}

void Reading::setChoose(int index)
{
    if (index < 0 || index > 6)
        return;
    const QString key = QString::fromLatin1(kColorKeys[index]);
    const QColor picked = DialogSeam::getColor(tool_colors.value(key), this, tr("请选择颜色"));
    if (!picked.isValid())
        return;
    // In use at once; a failed store costs it at the next start, so the
    // user is told.
    tool_colors[key] = picked;
    const DbResult stored = localconfig->updateColor(key, picked.name());
    if (!stored)
        message_dialog->showMessage(StoreFailure::notSavedText(stored.reason()), 3000);
}

// ---- preset texts ----

void Reading::on_hint_text_setting_triggered()
{
    centre_on_window(hint_window);
    open_tool_window(hint_window);
}

void Reading::init_hint_menu()
{
    hint_menu = new QMenu(this);
    custom_hint_action = new QAction(tr("自定义"), this);
    for (QAction *&action : hint_actions)
        action = new QAction(QString(), this);
    // Told when the menu is opened, not while the window is built.
    if (!refresh_hint_menu())
        qDebug() << "preset menu: not read, read again when opened";
    // The panel itself is dark too: the platform style would paint it light
    // behind the white texts.
    hint_menu->setStyleSheet("QMenu{background:#000000;border:0px;}"
                             "QMenu::item{color:white;background:#000000;}"
                             "QMenu::item:selected{background-color:#36223f;}"
                             "QMenu::separator{background:grey;height:2px;}");
    // A shortened preset is read whole in its tip.
    hint_menu->setToolTipsVisible(true);
    hint_menu->addAction(custom_hint_action);
    hint_menu->addSeparator();
    for (QAction *action : hint_actions)
        hint_menu->addAction(action);

    connect(hint_menu, &QMenu::aboutToShow, this, [this] {
        if (hint_menu_unread)
            update_hint_Menu();
    });
    connect(custom_hint_action, &QAction::triggered, this, [this] { open_tool_window(text_dialog); });
    for (QAction *action : hint_actions)
        connect(action, &QAction::triggered, this,
                [this, action] { draw_hint_text(action->data().toString()); });
}

void Reading::update_hint_Menu()
{
    const DbResult read = refresh_hint_menu();
    if (!read)
        message_dialog->showMessage(StoreFailure::notReadText(read.reason()), 3000);
}

DbResult Reading::refresh_hint_menu()
{
    // Presets that could not be read are not shown as none: the menu keeps
    // what it had and reads again when it is next opened.
    const DbActionBudget budget;
    QStringList texts;
    for (int i = 0; i < 7; ++i) {
        const DbRead<QString> read = model->getHintText(i + 1);
        const std::optional<QString> text = read.ifRead();
        hint_menu_unread = !text;
        if (!text)
            return read.result;
        texts << *text;
    }
    // A preset may be of any length: the menu shows its start, the image
    // gets all of it.
    const QFontMetrics metrics(hint_menu->font());
    for (int i = 0; i < 7; ++i) {
        const QString &text = texts.at(i);
        const QString shown = PresetMenuText::shown(text, metrics, kHintMenuTextWidth);
        hint_actions[i]->setData(text);
        hint_actions[i]->setText(shown);
        // Always rich text, so a preset that looks like markup reads as
        // typed; wrapped at spaces, so a long one stays on the screen.
        hint_actions[i]->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
        hint_actions[i]->setVisible(!shown.isEmpty());
    }
    return DbResult();
}

void Reading::centre_on_window(QWidget *window)
{
    if (window && window->isHidden())
        window->move(ScreenFit::centred(window->size(), frameGeometry()));
}

void Reading::show_in_front(QWidget *window)
{
    // Without a window manager nothing gives a new window the keyboard, and
    // Esc is the only way some of them close there.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void Reading::open_tool_window(QWidget *window)
{
    // A dialog tied to this window stays above it, so that a click here does
    // not bury it; a window still open behind comes forward again. Window
    // managers keep only dialogs and tool windows above their owner.
    if (!window->parentWidget()) {
        if (window->windowType() != Qt::Dialog)
            window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window->winId();
        if (QWindow *handle = window->windowHandle())
            handle->setTransientParent(windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- length calibration ----

void Reading::on_distance_setting_triggered()
{
    emit setvalue(last_distance_mm);
    distance_window->move(x() + ui->picturewidget->width() + ui->widget_show->width() * 3 / 4,
                          y() + ui->widget_menu_2->height() + ui->widget_show->height() / 2);
    open_tool_window(distance_window);
}

void Reading::distancechange(double i)
{
    // Without a measured length (another image was chosen meanwhile) there is
    // nothing to scale against.
    const ToolSession::Calibration before = tools.calibration();
    const bool taken = tools.calibrate(i);
    if (!taken) {
        distance_window->calibrationTaken(false);
        qDebug() << "calibration ignored: no measured length";
        return;
    }
    // A scale whose length cannot be drawn again would measure otherwise than
    // the picture reads: without the redraw nothing is taken.
    if (last_is_distance && !redraw_distance_measure()) {
        tools.restore(before);
        distance_window->calibrationRefused(tr("内存不足，未校正"));
        return;
    }
    distance_window->calibrationTaken(true);
    qDebug() << i << "      " << mm_factor;
}
