#pragma once

#include "widgets/toolkit/LatchingButton.h"

// A filter button of the transfer pane: a pill that latches, showing its
// caption and, in bold, how many rows it stands for ("Queued: 3"). Its
// corners are half its height round, whatever height the layout gives it.
// GUI thread only.
class FilterButton : public LatchingButton
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int count READ count WRITE setCount)
public:
    explicit FilterButton(QWidget* parent = nullptr);
    FilterButton(const QString& text, int count, QWidget* parent = nullptr);

    // The caption without the count.
    QString text() const { return m_text; }
    void setText(const QString& text);
    int count() const { return m_count; }

    static QString _makeText(const QString& text, int count);

public slots:
    void setCount(int count);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _init();
    void _updateStyles();

    QString m_text;
    int m_count = 0;
};
