#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Report editor: lays a patient's images and texts out on A4 pages.
// GUI thread only.
class Print_view : public QWidget
{
    Q_OBJECT

public:
    explicit Print_view(QWidget *parent = nullptr);
    ~Print_view() override;

    QString patientId() const { return m_patientId; }

public slots:
    // Shows the header, the thumbnails and the saved reports of the patient
    // whose id text is given.
    void update_patient(QString id);
    // Rebuilds the pages from the chosen template.
    void edit_template_newfunction();

private:
    QString m_patientId;
    QLabel *m_header = nullptr;
};
