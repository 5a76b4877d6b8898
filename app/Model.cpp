/*
 * Builds the never-shown widget's form and frees it on destruction.
 */
#include "Model.h"
#include "ui_Model.h"

Model::Model(QWidget *parent) : QWidget(parent), m_ui(new Ui::Model)
{
    m_ui->setupUi(this);
}

Model::~Model()
{
    delete m_ui;
}
