#pragma once

#include "ConfigDatabase.h"

#include <QWidget>

// The configuration database's data-access object as the windows know it: a
// widget that is never shown, with every operation of ConfigDatabase.
class Localconfig : public QWidget, public ConfigDatabase
{
    Q_OBJECT

public:
    explicit Localconfig(QWidget *parent = nullptr);
    ~Localconfig() override;
};
