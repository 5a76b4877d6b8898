#pragma once

#include "MainDatabase.h"

#include <QWidget>

namespace Ui
{
class Model;
}

// The main database's data-access object as the windows know it: a widget
// that is never shown, with every operation of MainDatabase. Any class may
// own an instance; all instances share one connection.
class Model : public QWidget, public MainDatabase
{
    Q_OBJECT

public:
    explicit Model(QWidget *parent = nullptr);
    ~Model() override;

private:
    Ui::Model *m_ui = nullptr;
};
