#pragma once

#include <QHeaderView>

// The transfer table's column header: section 0 holds a check-all box, and
// only the columns the table model marks sortable react to clicks. The
// check signal is posted, so receivers run after the click has returned.
// GUI thread only.
class CheckBoxHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit CheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool checked() const { return m_checked; }
    // Posts sigChecked also when the flag stays the same.
    void setChecked(bool checked);

signals:
    void sigChecked(bool checked);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool sortableAt(const QMouseEvent* event) const;
    void postChecked();

    bool m_checked = false;
};
