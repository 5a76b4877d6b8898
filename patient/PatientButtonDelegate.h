#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the star and delete buttons of the patient list in place of one
// widget per row, so long lists stay cheap. The cells behave like flat
// buttons: a press on them never selects the row; releasing over the delete
// cell reports deleteClicked, the star cell does nothing.
class PatientButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Star state (int 0/1) of the star column's item.
    static constexpr int StarRole = Qt::UserRole + 1;

    PatientButtonDelegate(int starColumn, int deleteColumn, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    bool isButtonColumn(int column) const;

    // A picture of "images/icon/": the compiled-in copy when there is one,
    // else the installed file of the working directory.
    static QPixmap picture(const QString &fileName);
    // The star button's icon: filled when starred.
    static QIcon starIcon(bool starred);

signals:
    void deleteClicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // A text cell, cut to its room with the mark at the value's own end.
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    int m_starColumn;
    int m_deleteColumn;
    QPixmap m_starFilled;
    QPixmap m_starEmpty;
    QPixmap m_deleteGray;
    QPixmap m_deleteBlack;
};
