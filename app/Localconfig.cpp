/*
 * Neither the constructor nor the destructor adds anything to the bases.
 */
#include "Localconfig.h"

Localconfig::Localconfig(QWidget *parent) : QWidget(parent) {}

Localconfig::~Localconfig() = default;
