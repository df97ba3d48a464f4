#pragma once

#include <QLabel>

// A one-line label that shows a long text (a path) with its middle elided to
// the label's width. It keeps the full text and elides from it at every
// resize, so growing the label shows more again. Set the text through this
// class (not through a QLabel pointer). GUI thread only.
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString fullText READ fullText)
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString fullText() const { return m_fullText; }

    // Wide enough for the full text, but it may shrink to nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
